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

// The logical size of a picture held in image: its pixels divided by its
// devicePixelRatio.
QSize logicalSize(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    if (ratio == 1.0 || !(ratio > 0))
        return image.size();
    return {qRound(image.width() / ratio), qRound(image.height() / ratio)};
}

// Calls visit(pixel, sx, sy) for every device pixel of destination inside
// the device block of the logical rectangle target, with the pixel (sx, sy)
// of the source block that lands on it by nearest neighbour. At scale 1 with
// a source block of target's size this is pixel for pixel.
template <typename Visit>
void forEachMapped(Surface& destination, const Rect& target, const Rect& source, Visit visit)
{
    const Rect d = destination.toDevice(target);
    if (d.isEmpty() || source.isEmpty())
        return;
    // Only the part of the target on the surface is visited: a picture size
    // far larger than the surface costs no more than the surface itself.
    const int firstRow = std::max(0, -d.top);
    const int endRow = std::min(d.height(), destination.image().height() - d.top);
    const int firstColumn = std::max(0, -d.left);
    const int endColumn = std::min(d.width(), destination.image().width() - d.left);
    for (int j = firstRow; j < endRow; ++j) {
        const int sy = source.top + int(std::int64_t(j) * source.height() / d.height());
        auto* line = reinterpret_cast<QRgb*>(destination.image().scanLine(d.top + j));
        for (int i = firstColumn; i < endColumn; ++i)
            visit(line[d.left + i], source.left + int(std::int64_t(i) * source.width() / d.width()), sy);
    }
}

template <typename IsInk>
void drawInk(Surface& destination, int x, int y, const QImage& image, QSize size, IsInk isInk, StateStyle style,
             const StateColours& colours)
{
    auto paintInk = [&](int offset, Colour colour) {
        const std::uint32_t value = destination.storedValue(colour);
        const Rect target{x + offset, y + offset, x + offset + size.width(), y + offset + size.height()};
        forEachMapped(destination, target, {0, 0, image.width(), image.height()}, [&](QRgb& out, int sx, int sy) {
            if (isInk(reinterpret_cast<const QRgb*>(image.constScanLine(sy))[sx]))
                out = value;
        });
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

// Blends the source block of argb (an ARGB32 image) into the logical
// rectangle target.
void blendMapped(Surface& destination, const Rect& target, const QImage& argb, const Rect& source)
{
    forEachMapped(destination, target, source, [&](QRgb& out, int sx, int sy) {
        if (sx < 0 || sy < 0 || sx >= argb.width() || sy >= argb.height())
            return;
        const QRgb over = reinterpret_cast<const QRgb*>(argb.constScanLine(sy))[sx];
        if (qAlpha(over) != 0)
            out = destination.storedValue(Colour::fromQRgb(blend(over, out)));
    });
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
    drawInk(destination, x, y, pixels, QSize(bitmap.width(), bitmap.height()), isBitmapInk, style, colours);
}

void drawStateIcon(Surface& destination, int x, int y, const QImage& icon, StateStyle style,
                   const StateColours& colours)
{
    if (destination.isNull() || icon.isNull())
        return;
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    if (style == StateStyle::Normal) {
        const QSize size = logicalSize(icon);
        blendMapped(destination, {x, y, x + size.width(), y + size.height()}, argb,
                    {0, 0, argb.width(), argb.height()});
        return;
    }
    drawInk(
        destination, x, y, argb, logicalSize(icon), [](QRgb p) { return qAlpha(p) != 0; }, style, colours);
}

void drawImageScaled(Surface& destination, const Rect& target, const QImage& image, const Rect& source)
{
    if (destination.isNull() || image.isNull() || target.isEmpty() || source.isEmpty())
        return;
    blendMapped(destination, target, image.convertToFormat(QImage::Format_ARGB32), source);
}

} // namespace raster
