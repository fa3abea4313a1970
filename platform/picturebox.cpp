/*
 * Paints the pixmap unscaled at the contents' top-left corner, leaving QLabel's own painting for a
 * box without one.
 */
#include "picturebox.h"

#include <QPainter>

void PictureBox::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture);
}
