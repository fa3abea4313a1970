#include "pointerprobe.h"

#include <utility>

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace {

// Qt only knows its own windows: a window of another program that covers the
// control is not seen here, and the pointer then still counts as over the
// control until it reaches one of our windows or the bare screen.
class CursorPointerProbe final : public PointerProbe
{
public:
    QWidget* widgetUnderPointer() const override
    {
        return QApplication::widgetAt(QCursor::pos());
    }
};

PointerProbe* replacement = nullptr;

} // namespace

bool PointerProbe::isOver(const QWidget* control) const
{
    const QWidget* under = widgetUnderPointer();
    return under && control && (under == control || control->isAncestorOf(under));
}

PointerProbe& PointerProbe::instance()
{
    static CursorPointerProbe defaultProbe;
    if (replacement)
        return *replacement;
    return defaultProbe;
}

PointerProbe* PointerProbe::setInstance(PointerProbe* probe)
{
    return std::exchange(replacement, probe);
}
