#include "pointerprobe.h"

#include <utility>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

bool isControlOrPart(const QWidget* widget, const QWidget* control)
{
    return widget && control && (widget == control || control->isAncestorOf(widget));
}

// Qt keeps, from the window system's enter and leave notices, which widgets
// the pointer is over (QWidget::underMouse()). While a mouse button is held,
// Qt holds the enter and leave events back until the release and sends every
// move to the widget that took the press; the probe then judges from the
// position of the last mouse event, seen through an event filter on the
// application. Neither way asks the window system anything.
//
// The window system's notices also cover windows of other programs: a window
// that comes between the pointer and the control counts as elsewhere.
//
// A window that is not the active one may miss its leave (a window that
// opens under the pointer and takes the activation sends none on some
// systems, Wine among them), so for it the probe asks the window system
// where the pointer is: one question each tick, only while a control of an
// inactive window looks hovered.
class EventPointerProbe final : public QObject, public PointerProbe {
public:
    EventPointerProbe()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

    // Asks the window system where the pointer is; the hover timer does not
    // use it.
    QWidget* widgetUnderPointer() const override { return QApplication::widgetAt(QCursor::pos()); }

    bool isOver(const QWidget* control) const override
    {
        if (!control || !control->isVisible())
            return false;
        if (!control->isActiveWindow())
            return PointerProbe::isOver(control);
        if (QGuiApplication::mouseButtons() == Qt::NoButton || !hasPosition_)
            return control->underMouse();
        QWidget* window = control->window();
        const QPoint local = window->mapFromGlobal(lastPosition_);
        if (!window->rect().contains(local))
            return false;
        return isControlOrPart(window->childAt(local), control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            lastPosition_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            hasPosition_ = true;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPoint lastPosition_;
    bool hasPosition_ = false;
};

PointerProbe* replacement = nullptr;

} // namespace

bool PointerProbe::isOver(const QWidget* control) const
{
    return isControlOrPart(widgetUnderPointer(), control);
}

PointerProbe& PointerProbe::instance()
{
    if (replacement)
        return *replacement;
    static EventPointerProbe defaultProbe;
    return defaultProbe;
}

PointerProbe* PointerProbe::setInstance(PointerProbe* probe)
{
    return std::exchange(replacement, probe);
}
