#include "classicframe.h"

#include "raster.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>

ClassicFrame::ClassicFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
}

QRect ClassicFrame::captionRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    return {CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding, metrics.height()};
}

// The groove is two one-pixel rings: the outer one sunken (midlight at the
// top and left, a lighter midlight at the bottom and right), the inner one
// raised (the same two colours swapped). The top and left edges are drawn
// last, so they own the top-right and bottom-left corners. The caption's box
// is cut out of the groove.
void ClassicFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = captionRect();

    painter.save();
    painter.setClipRegion(QRegion(rect()) - QRegion(caption));
    const QColor dark = palette().color(QPalette::Midlight);
    const QColor light = dark.lighter();
    const QRect outer = rect().adjusted(0, GrooveTop, 0, 0);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const auto ring = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        raster::fillAligned(painter, QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        raster::fillAligned(painter, QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        raster::fillAligned(painter, QRect(r.left(), r.top(), r.width(), 1), topLeft);
        raster::fillAligned(painter, QRect(r.left(), r.top(), 1, r.height()), topLeft);
    };
    ring(outer, dark, light);
    ring(inner, light, dark);
    painter.restore();

    if (!caption.isEmpty())
        style()->drawItemText(&painter, caption.adjusted(CaptionPadding, 0, -CaptionPadding, 0),
                              Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                              QPalette::WindowText);
}
