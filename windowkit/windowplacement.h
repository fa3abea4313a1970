#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window frame of the given size goes: centred on the available area,
// but never with its top-left corner (and so the title bar and the menu) off
// it. A window larger than the area hangs off the right and bottom edges.
QPoint centredTopLeft(const QSize& frame, const QRect& available);

// Places `window` at centredTopLeft on its screen before it first shows,
// and again when it first shows if its frame or screen has changed the
// centre by then; afterwards it keeps the place it has (the user may move
// it). Call it once the window has its size or the layout that fixes it.
void centreOnFirstShow(QWidget* window);
