#include "windowplacement.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

void moveToCentre(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        const QPoint topLeft = centredTopLeft(window->frameGeometry().size(), screen->availableGeometry());
        if (topLeft != window->pos())
            window->move(topLeft);
    }
}

// Watches one window for its first show event, before the window's own
// showEvent runs, then goes away. By then the window system may know the
// frame around the window, and the window moves only if the frame changes
// where the centre is: a window that is not moved after its native window
// exists costs no geometry round trip with the window system.
class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            moveToCentre(window);
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

QPoint centredTopLeft(const QSize& frame, const QRect& available)
{
    const QPoint centred = available.center() - QRect(QPoint(), frame).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void centreOnFirstShow(QWidget* window)
{
    // Placed now, while it has no native window, the window is created where
    // it goes. A layout that fixes the window's size sets it when activated.
    if (QLayout* layout = window->layout())
        layout->activate();
    moveToCentre(window);
    new FirstShowCentring(window);
}
