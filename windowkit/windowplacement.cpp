#include "windowplacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Watches one window for its first show event, before the window's own
// showEvent runs, then goes away.
class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (const QScreen* screen = window->screen())
                window->move(centredTopLeft(window->frameGeometry().size(), screen->availableGeometry()));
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
    new FirstShowCentring(window);
}
