/*
 * Answers size and resolution queries as a fixed 96 dpi surface. Through its engine it records
 * each drawn text item with its x, its text and the colour of the last pen set; other drawing
 * leaves no trace.
 */
#include "textrecorder.h"

#include <QPainter>

#include <climits>

TextRecorder::TextRecorder(QSize size) : size_(size.expandedTo(QSize(1, 1)))
{
}

// A plain 96 dpi surface of the given size at ratio 1.
int TextRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // At 96 dpi a pixel is 25.4/96 mm, so 1000 pixels give 254000/960, which is 264 after integer
    // division.
    case PdmWidthMM: return size_.width() * 254 / 960;
    case PdmHeightMM: return size_.height() * 254 / 960;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
}

void TextRecorder::Engine::updateState(const QPaintEngineState& state)
{
    if (state.state() & DirtyPen)
        pen_ = state.pen();
}

void TextRecorder::Engine::drawTextItem(const QPointF& p, const QTextItem& item)
{
    texts.append({qRound(p.x() + painter()->transform().dx()), item.text(), pen_.color()});
}
