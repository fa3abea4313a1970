#include "picturebox.h"

#include <QPainter>

void PictureBox::setSparsePicture(const SparsePicture& picture)
{
    sparse_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (!sparse_.isNull()) {
        QPainter painter(this);
        sparse_.draw(painter, contentsRect().topLeft());
        return;
    }
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), picture);
}
