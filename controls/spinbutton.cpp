#include "spinbutton.h"

#include "raster.h"
#include "spinbutton_accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Delays of a held arrow, close to the classic control's: a pause, then a
// steady repeat.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 60;

} // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(SideLength, SideLength);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, &SpinButton::repeatStep);
}

void SpinButton::setRange(int minimum, int maximum)
{
    if (minimum > maximum)
        return;
    min_ = minimum;
    max_ = maximum;
    setValue(std::clamp(value_, min_, max_));
}

void SpinButton::setStep(int step)
{
    if (step > 0)
        step_ = step;
}

bool SpinButton::setValue(int value)
{
    if (value < min_ || value > max_)
        return false;
    if (value == value_)
        return true;
    value_ = value;
    emit Change();
    return true;
}

void SpinButton::stepBy(int direction)
{
    const long long wanted = static_cast<long long>(value_) + static_cast<long long>(direction) * step_;
    setValue(static_cast<int>(std::clamp<long long>(wanted, min_, max_)));
}

QRect SpinButton::arrowRect(Arrow arrow) const
{
    const int upHeight = height() / 2;
    if (arrow == Arrow::Up)
        return {0, 0, width(), upHeight};
    return {0, upHeight, width(), height() - upHeight};
}

SpinButton::Arrow SpinButton::arrowAt(const QPoint& pos) const
{
    if (arrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintArrowButton(painter, Arrow::Up);
    paintArrowButton(painter, Arrow::Down);
}

// The classic 3-D push look: white top and left edges, black bottom and right
// edges with a grey line inside them; pressed, a flat grey edge and the glyph
// one pixel down and right.
void SpinButton::paintArrowButton(QPainter& painter, Arrow arrow) const
{
    const QRect r = arrowRect(arrow);
    const bool sunken = held_ == arrow && pointerOnHeld_;
    const QPalette& pal = palette();
    // Every line is a one-pixel rectangle, so that it lands on whole device
    // pixels at any display scale.
    const auto line = [&painter](int x1, int y1, int x2, int y2, const QColor& colour) {
        raster::fillAligned(painter, QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
    };
    raster::fillAligned(painter, r, pal.color(QPalette::Button));
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    if (sunken) {
        const QColor dark = pal.color(QPalette::Dark);
        line(l, t, rr, t, dark);
        line(l, b, rr, b, dark);
        line(l, t, l, b, dark);
        line(rr, t, rr, b, dark);
    } else {
        line(l, t, rr - 1, t, pal.color(QPalette::Light));
        line(l, t, l, b - 1, pal.color(QPalette::Light));
        line(l, b, rr, b, pal.color(QPalette::Shadow));
        line(rr, t, rr, b, pal.color(QPalette::Shadow));
        line(l + 1, b - 1, rr - 1, b - 1, pal.color(QPalette::Dark));
        line(rr - 1, t + 1, rr - 1, b - 1, pal.color(QPalette::Dark));
    }

    // A 5-pixel-wide triangle of three rows, centred; at other display scales
    // a whole triangle of that size in device pixels.
    const int shift = sunken ? 1 : 0;
    const int cx = r.center().x() + shift;
    const int cy = t + (r.height() - 3) / 2 + shift;
    const auto glyph = [&](int dx, int dy, const QColor& colour) {
        raster::fillArrowGlyph(painter, QRect(cx - 2 + dx, cy + dy, 5, 3), arrow == Arrow::Up, colour);
    };
    if (isEnabled()) {
        // The control has no room for a focus rectangle; the arrows take the
        // highlight colour instead, so that the keyboard user sees where they are.
        glyph(0, 0, pal.color(hasFocus() ? QPalette::Highlight : QPalette::ButtonText));
    } else {
        glyph(1, 1, pal.color(QPalette::Light));
        glyph(0, 0, pal.color(QPalette::Dark));
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    held_ = arrowAt(event->position().toPoint());
    pointerOnHeld_ = held_ != Arrow::None;
    if (held_ == Arrow::None)
        return;
    update();
    repeatStep();
    repeat_.start(FirstRepeatMs);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (held_ == Arrow::None)
        return;
    const bool on = arrowAt(event->position().toPoint()) == held_;
    if (on != pointerOnHeld_) {
        pointerOnHeld_ = on;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        stopRepeat();
}

void SpinButton::repeatStep()
{
    if (repeat_.interval() != RepeatMs && repeat_.isActive())
        repeat_.setInterval(RepeatMs);
    if (!pointerOnHeld_)
        return;
    stepBy(held_ == Arrow::Up ? 1 : -1);
}

void SpinButton::stopRepeat()
{
    repeat_.stop();
    held_ = Arrow::None;
    pointerOnHeld_ = false;
    update();
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: stepBy(1); break;
    case Qt::Key_Down: stepBy(-1); break;
    default: QWidget::keyPressEvent(event);
    }
}

void SpinButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeat();
    QWidget::changeEvent(event);
}

Q_COREAPP_STARTUP_FUNCTION(installSpinButtonAccessibility)
