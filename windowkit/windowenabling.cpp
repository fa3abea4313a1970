#include "windowenabling.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <QGuiApplication>

#include <windows.h>
#endif

void setWindowEnabled(QWidget* window, bool enabled)
{
    window->setEnabled(enabled);
#ifdef Q_OS_WIN
    // Only a native window the windows platform made (not the offscreen one
    // of the tests), and only one that exists: a window not yet shown gets
    // its state from Qt when it is created.
    if (QGuiApplication::platformName() == QLatin1String("windows") && window->isWindow() && window->internalWinId())
        EnableWindow(reinterpret_cast<HWND>(window->internalWinId()), enabled);
#endif
}
