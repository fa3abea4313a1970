#pragma once

class QPainter;
class QRect;

// The main window's background: a white panel with a raised bevel three
// pixels wide, light on the left and top, dark on the bottom and right,
// drawn over the whole of rect.
void drawBevelledPanel(QPainter& painter, const QRect& rect);
