#include "panelbevel.h"

#include "raster.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <array>

void drawBevelledPanel(QPainter& painter, const QRect& rect)
{
    // Outermost ring first. In each ring the light lines own the bottom-left
    // and top-right corners, the dark ones only the bottom-right.
    constexpr std::array<int, 3> Light{196, 228, 244};
    constexpr std::array<int, 3> Dark{112, 150, 196};
    raster::fillAligned(painter, rect, Qt::white);
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    for (int i = 0; i < 3; ++i) {
        const QColor light(Light[i], Light[i], Light[i]);
        const QColor dark(Dark[i], Dark[i], Dark[i]);
        raster::fillAligned(painter, QRect(QPoint(left + i, top + i), QPoint(left + i, bottom - i)), light);
        raster::fillAligned(painter, QRect(QPoint(left + i, top + i), QPoint(right - i, top + i)), light);
        raster::fillAligned(painter, QRect(QPoint(left + i + 1, bottom - i), QPoint(right - i, bottom - i)), dark);
        raster::fillAligned(painter, QRect(QPoint(right - i, top + i + 1), QPoint(right - i, bottom - i)), dark);
    }
}
