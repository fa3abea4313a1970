// Pictures drawn with DrawState semantics, and alpha-blended images.
#include "raster.h"

#include <algorithm>

namespace raster {

namespace {

// A monochrome bitmap's ink is its 0 (black) pixels; a colour bitmap's is
// everything that is not the white background. Both are the same test on
// the stored word.
bool isBitmapInk(QRgb p)
{
    return (p & 0x00FFFFFFu) != 0x00FFFFFFu;
}

// Calls plot(x, y) for every ink pixel of the image, in picture coordinates.
template <typename IsInk, typename Plot>
void forEachInk(const QImage& image, IsInk isInk, Plot plot)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (isInk(line[x]))
                plot(x, y);
    }
}

template <typename IsInk>
void drawInk(Surface& destination, int x, int y, const QImage& image, IsInk isInk, StateStyle style,
             const StateColours& colours)
{
    auto paintInk = [&](int offset, ColorRef colour) {
        forEachInk(image, isInk,
                   [&](int px, int py) { setPixel(destination, x + px + offset, y + py + offset, colour); });
    };
    if (style == StateStyle::Mono) {
        paintInk(0, colours.brush);
    } else {
        paintInk(1, colours.highlight);
        paintInk(0, colours.shadow);
    }
}

// Straight-alpha blend of an ARGB pixel over an opaque destination pixel.
QRgb blend(QRgb over, QRgb under)
{
    const int a = qAlpha(over);
    if (a == 255)
        return over | 0xFF000000u;
    auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
}

void blendPixel(Surface& destination, int x, int y, QRgb over)
{
    if (qAlpha(over) == 0 || x < 0 || y < 0 || x >= destination.width() || y >= destination.height())
        return;
    auto* line = reinterpret_cast<QRgb*>(destination.image().scanLine(y));
    line[x] = destination.storedValue(fromQRgb(blend(over, line[x])));
}

} // namespace

void drawStateBitmap(Surface& destination, int x, int y, const Surface& bitmap, StateStyle style,
                     const StateColours& colours)
{
    if (destination.isNull() || bitmap.isNull())
        return;
    if (style == StateStyle::Normal) {
        bitBlt(destination, x, y, bitmap.width(), bitmap.height(), bitmap, 0, 0, Rop::SrcCopy);
        return;
    }
    // Read from a snapshot in case the bitmap is the destination itself.
    const QImage pixels = bitmap.image();
    drawInk(destination, x, y, pixels, isBitmapInk, style, colours);
}

void drawStateIcon(Surface& destination, int x, int y, const QImage& icon, StateStyle style,
                   const StateColours& colours)
{
    if (destination.isNull() || icon.isNull())
        return;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    if (style == StateStyle::Normal) {
        for (int py = 0; py < argb.height(); ++py) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(py));
            for (int px = 0; px < argb.width(); ++px)
                blendPixel(destination, x + px, y + py, line[px]);
        }
        return;
    }
    drawInk(
        destination, x, y, argb, [](QRgb p) { return qAlpha(p) != 0; }, style, colours);
}

void drawImageScaled(Surface& destination, const Rect& target, const QImage& image, const Rect& source)
{
    if (destination.isNull() || image.isNull() || target.isEmpty() || source.isEmpty())
        return;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Only the part of the target on the surface is visited: a picture size
    // far larger than the button costs no more than the button itself.
    const int firstRow = std::max(0, -target.top);
    const int endRow = std::min(target.height(), destination.height() - target.top);
    const int firstColumn = std::max(0, -target.left);
    const int endColumn = std::min(target.width(), destination.width() - target.left);
    for (int j = firstRow; j < endRow; ++j) {
        const int sy = source.top + int(std::int64_t(j) * source.height() / target.height());
        if (sy < 0 || sy >= argb.height())
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(sy));
        for (int i = firstColumn; i < endColumn; ++i) {
            const int sx = source.left + int(std::int64_t(i) * source.width() / target.width());
            if (sx >= 0 && sx < argb.width())
                blendPixel(destination, target.left + i, target.top + j, line[sx]);
        }
    }
}

} // namespace raster
