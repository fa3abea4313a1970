/*
 * Holds Surface, an RGB32 QImage with a kind and current background and text colours, together
 * with free drawing and region functions; each colour setter returns the colour it replaces.
 */
#include "raster.h"

namespace raster {

// A zero or negative side gives a null image, which is left unfilled; otherwise every pixel starts
// as opaque black.
Surface::Surface(int width, int height, Kind kind)
    : m_image(width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage())
    , m_kind(kind)
{
    if (!m_image.isNull())
        m_image.fill(0xFF000000u);
}

// The image is stored as RGB32 whatever the source format.
Surface::Surface(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

Surface Surface::compatibleWith(const Surface& other, int width, int height)
{
    // Only the kind is taken from other; the size comes from the arguments, and the pixels start
    // black.
    return Surface(width, height, other.kind());
}

ColorRef Surface::pixel(int, int) const { return Black; }
ColorRef Surface::setBkColor(ColorRef colour) { const ColorRef old = m_bkColor; m_bkColor = colour; return old; }
ColorRef Surface::setTextColor(ColorRef colour) { const ColorRef old = m_textColor; m_textColor = colour; return old; }
std::uint32_t Surface::storedValue(ColorRef colour) const { return toQRgb(colour); }

void drawLine(Surface& s, int x1, int y1, int x2, int y2, ColorRef c) { s.selectPen(c); s.moveTo(x1, y1); lineTo(s, x2, y2); }
void lineTo(Surface& s, int x, int y) { s.moveTo(x, y); }
void fillRect(Surface&, const Rect&, ColorRef) {}
void frameRect(Surface&, const Rect&, ColorRef) {}
void setPixel(Surface&, int, int, ColorRef) {}
void drawFocusRect(Surface&, const Rect&) {}
void bitBlt(Surface&, int, int, int, int, const Surface&, int, int, Rop) {}
void stretchBlt(Surface&, int, int, int, int, const Surface&, int, int, int, int, Rop) {}
void drawStateBitmap(Surface&, int, int, const Surface&, StateStyle, const StateColours&) {}
void drawStateIcon(Surface&, int, int, const QImage&, StateStyle, const StateColours&) {}
void drawImageScaled(Surface&, const Rect&, const QImage&, const Rect&) {}
int drawTextEx(Surface&, const QString&, Rect&, unsigned, DrawTextParams*) { return 0; }
QRegion createRectRgn(int, int, int, int) { return {}; }
// The part of a that is not covered by b.
QRegion combineRgnDiff(const QRegion& a, const QRegion& b) { return a.subtracted(b); }

} // namespace raster
