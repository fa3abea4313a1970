#include "button_xp.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

// Placeholder input handling: focus only. The pointer, keys, hover timer,
// sound, link and access key follow.

void Button_XP::GoToURL()
{
}

void Button_XP::SetAccessKey()
{
}

void Button_XP::OverTimer_Timer()
{
}

void Button_XP::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void Button_XP::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void Button_XP::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void Button_XP::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void Button_XP::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void Button_XP::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}

void Button_XP::focusInEvent(QFocusEvent*)
{
    HasFocus = true;
    Refresh();
}

void Button_XP::focusOutEvent(QFocusEvent*)
{
    HasFocus = false;
    IsPressed = false;
    Refresh();
}
