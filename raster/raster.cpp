/*
 * Carries out the drawing primitives on a Surface, whose QImage holds opaque RGB32 words at a
 * device scale. Logical coordinates pass through scaled() into device pixels, and each write is
 * clipped there. storedValue() turns a Colour into the surface's word: opaque RGB on a colour
 * surface, pure black or white by luminance on a monochrome one. Block transfers clip in logical
 * space and map both blocks to device rectangles. transferDevice() then combines the pixels
 * through a raster operation and a kind conversion, both chosen outside the pixel loops. The
 * QPainter helpers snap fills and arrow glyphs to whole device pixels, and the region helpers wrap
 * QRegion.
 */
#include "raster.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace raster {

namespace {

// Every stored word keeps alpha 255; operations that invert or XOR a whole word clear the top
// byte, and OR-ing this sets it back.
constexpr std::uint32_t Opaque = 0xFF000000u;
// A monochrome surface holds only these two words, and toColour() tests for MonoWhite exactly.
constexpr std::uint32_t MonoBlack = 0xFF000000u;
constexpr std::uint32_t MonoWhite = 0xFFFFFFFFu;

// The non-const scanLine() detaches a shared image before the write, so a snapshot taken earlier
// keeps the old pixels.
std::uint32_t* row(Surface& s, int y)
{
    return reinterpret_cast<std::uint32_t*>(s.image().scanLine(y));
}

const std::uint32_t* row(const Surface& s, int y)
{
    return reinterpret_cast<const std::uint32_t*>(s.image().constScanLine(y));
}

// A device rectangle clipped to the surface's image; empty when nothing of
// it is inside.
Rect clippedDevice(const Surface& s, const Rect& d)
{
    // Right and bottom are exclusive. A rectangle wholly outside comes out with left >= right or
    // top >= bottom, which isEmpty() catches. For example {-3, 2, 5, 10} on a 4 x 4 image becomes
    // {0, 2, 4, 4}.
    return {std::max(d.left, 0), std::max(d.top, 0), std::min(d.right, s.image().width()),
            std::min(d.bottom, s.image().height())};
}

void fillDevice(Surface& s, const Rect& d, std::uint32_t value)
{
    const Rect c = clippedDevice(s, d);
    if (c.isEmpty())
        return;
    for (int y = c.top; y < c.bottom; ++y)
        std::fill_n(row(s, y) + c.left, c.width(), value);
}

// Fills the device pixels of the logical rectangle r.
void fillValue(Surface& s, const Rect& r, std::uint32_t value)
{
    fillDevice(s, s.toDevice(r), value);
}

void putValue(Surface& s, int x, int y, std::uint32_t value)
{
    // At scale 1 a logical pixel is one device pixel, written after a bounds check. Otherwise it
    // is the block between the scaled edges: at 1.5, logical 0, 1, 2 scale to 0, 2, 3, so pixel 0
    // covers two device columns and pixel 1 covers one.
    if (s.scale() == 1.0) {
        if (x >= 0 && y >= 0 && x < s.image().width() && y < s.image().height())
            row(s, y)[x] = value;
        return;
    }
    fillValue(s, {x, y, x + 1, y + 1}, value);
}

bool validScale(qreal scale)
{
    // NaN, infinities, zero and negatives are refused, and the callers fall back to a scale of
    // 1.0.
    return std::isfinite(scale) && scale > 0;
}

int scaled(int v, qreal scale)
{
    // Scale 1 is exact. Otherwise the value is rounded half up: scaled(3, 1.5) = floor(5.0) = 5
    // and scaled(-3, 1.5) = floor(-4.0) = -4. The clamp keeps the conversion to int in range.
    if (scale == 1.0)
        return v;
    // Coordinates far off any surface stay far off without overflowing.
    constexpr double Limit = 1 << 30;
    return int(std::clamp(std::floor(v * scale + 0.5), -Limit, Limit));
}

// The source pixel as the destination's kind stores it (the block-transfer
// conversions documented in the header).
class KindConverter {
public:
    // The mode is fixed once, from the two kinds: colour to mono, mono to colour, or the same
    // kind, where words pass through unchanged.
    KindConverter(const Surface& destination, const Surface& source)
        : mode_(!source.isMonochrome() && destination.isMonochrome()   ? Mode::ToMono
                : source.isMonochrome() && !destination.isMonochrome() ? Mode::ToColour
                                                                       : Mode::Same),
          sourceBk_(source.bkColor().toQRgb()), zero_(destination.textColor().toQRgb()),
          one_(destination.bkColor().toQRgb())
    {
    }

    enum class Mode { Same, ToMono, ToColour };
    Mode mode() const { return mode_; }

    // A colour pixel equal to the source's background colour becomes white, and any other pixel
    // black. The OR matches the alpha 255 that toQRgb() gives.
    std::uint32_t toMono(std::uint32_t p) const { return (p | Opaque) == sourceBk_ ? MonoWhite : MonoBlack; }
    // White takes the destination's background colour; black, or any other word, takes its text
    // colour.
    std::uint32_t toColour(std::uint32_t p) const { return p == MonoWhite ? one_ : zero_; }

    // The stretched path calls this once per pixel; the same-size path calls toMono() or
    // toColour() directly.
    std::uint32_t operator()(std::uint32_t p) const
    {
        switch (mode_) {
        case Mode::ToMono: return toMono(p);
        case Mode::ToColour: return toColour(p);
        case Mode::Same: break;
        }
        return p;
    }

private:
    Mode mode_;
    std::uint32_t sourceBk_;
    std::uint32_t zero_;
    std::uint32_t one_;
};

// The raster operations, the one table of them: calls f with the operation's
// combination of destination and source pixel, as a function the pixel loops
// take outside the loop.
template <typename F>
void withRop(Rop rop, F f)
{
    // A rop value outside these four cases never calls f, so the transfer writes nothing.
    switch (rop) {
    case Rop::SrcCopy: f([](std::uint32_t, std::uint32_t s) { return s; }); break;
    // Inverting or XOR-ing clears the alpha byte, and Opaque sets it back. AND of two opaque words
    // is already opaque.
    case Rop::NotSrcCopy: f([](std::uint32_t, std::uint32_t s) { return ~s | Opaque; }); break;
    case Rop::SrcAnd: f([](std::uint32_t d, std::uint32_t s) { return d & s; }); break;
    case Rop::SrcInvert: f([](std::uint32_t d, std::uint32_t s) { return (d ^ s) | Opaque; }); break;
    }
}

// The rows of a clipped block transfer, with the raster operation and the
// kind conversion resolved outside the pixel loop.
template <typename Convert>
void blitRows(Surface& destination, int dx, int dy, const QImage& from, int sx, int sy, int w, int h, Rop rop,
              Convert convert)
{
    // The generic lambda is built once for each combine, so the inner loop calls no switch.
    auto run = [&](auto combine) {
        for (int y = 0; y < h; ++y) {
            // There are no bounds checks here; the caller has clipped both blocks with
            // clipTogether().
            const auto* in = reinterpret_cast<const std::uint32_t*>(from.constScanLine(sy + y)) + sx;
            std::uint32_t* out = row(destination, dy + y) + dx;
            for (int x = 0; x < w; ++x)
                out[x] = combine(out[x], convert(in[x]));
        }
    };
    withRop(rop, run);
}

void hline(Surface& s, int xFrom, int xTo, int y, std::uint32_t value) // [xFrom, xTo)
{
    fillValue(s, {xFrom, y, xTo, y + 1}, value);
}

void vline(Surface& s, int x, int yFrom, int yTo, std::uint32_t value) // [yFrom, yTo)
{
    fillValue(s, {x, yFrom, x + 1, yTo}, value);
}

} // namespace

// ---- Surface ------------------------------------------------------------

Surface::Surface(int width, int height, Kind kind, qreal scale) : kind_(kind), scale_(validScale(scale) ? scale : 1.0)
{
    // A non-positive size gives 0 and so a null image. For example, 100 x 50 at scale 1.25 gives
    // 125 x floor(62.5 + 0.5) = 63 device pixels.
    const qint64 deviceWidth = width > 0 ? scaled(width, scale_) : 0;
    const qint64 deviceHeight = height > 0 ? scaled(height, scale_) : 0;
    // The product is taken in 64 bits so that it cannot overflow before the MaxPixels check.
    if (deviceWidth <= 0 || deviceHeight <= 0 || deviceWidth * deviceHeight > MaxPixels)
        return;
    image_ = QImage(int(deviceWidth), int(deviceHeight), QImage::Format_RGB32);
    // A failed allocation also leaves the image null, and the logical size stays at its default.
    if (image_.isNull())
        return;
    // The ratio lets a QPainter on image() work in logical coordinates.
    image_.setDevicePixelRatio(scale_);
    image_.fill(MonoBlack);
    width_ = width;
    height_ = height;
}

// The logical size is the device size divided by the ratio and rounded, so it may not scale back
// exactly to the device size.
Surface::Surface(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_RGB32)),
      scale_(validScale(image.devicePixelRatio()) ? image.devicePixelRatio() : 1.0),
      width_(scale_ == 1.0 ? image_.width() : qRound(image_.width() / scale_)),
      height_(scale_ == 1.0 ? image_.height() : qRound(image_.height() / scale_))
{
    // RGB32 promises an alpha of 255 in every word; the word-wise
    // operations and pixel() rely on it.
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = row(*this, y);
        for (int x = 0; x < image_.width(); ++x)
            line[x] |= Opaque;
    }
}

Surface Surface::compatibleWith(const Surface& other, int width, int height)
{
    // Only the kind and the scale are taken from other; the contents start black.
    return Surface(width, height, other.kind(), other.scale());
}

int Surface::toDevice(int v) const
{
    return scaled(v, scale_);
}

Colour Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return Black;
    const int dx = toDevice(x);
    const int dy = toDevice(y);
    // Rounding between the logical and device sizes can leave a logical pixel with no device
    // pixel, so this is checked as well.
    if (dx >= image_.width() || dy >= image_.height())
        return Black;
    // Reads the top-left device pixel of the logical pixel's block; the alpha is dropped.
    return Colour::fromQRgb(row(*this, dy)[dx]);
}

Colour Surface::setBkColor(Colour colour)
{
    // Returns the previous colour.
    return std::exchange(bkColor_, colour);
}

Colour Surface::setTextColor(Colour colour)
{
    return std::exchange(textColor_, colour);
}

std::uint32_t Surface::storedValue(Colour colour) const
{
    if (kind_ == Kind::Colour)
        return colour.toQRgb();
    // The channels are weighted 30/59/11 and the threshold includes 128. Pure red gives 76, so
    // black; yellow gives 226, so white; grey 128 gives 128, so white.
    const int luminance = (30 * colour.red() + 59 * colour.green() + 11 * colour.blue()) / 100;
    return luminance >= 128 ? MonoWhite : MonoBlack;
}

// ---- Lines, rectangles, pixels ------------------------------------------

void drawLine(Surface& surface, int x1, int y1, int x2, int y2, Colour colour)
{
    // This also leaves the pen and the current position changed on the surface.
    surface.selectPen(colour);
    surface.moveTo(x1, y1);
    lineTo(surface, x2, y2);
}

void lineTo(Surface& surface, int x, int y)
{
    // The start is read before moveTo(), which stores the end point even when the surface is null.
    const int x0 = surface.currentX();
    const int y0 = surface.currentY();
    surface.moveTo(x, y);
    if (surface.isNull())
        return;
    const std::uint32_t value = surface.storedValue(surface.penColor());

    // The end point is never drawn. Drawing leftward shifts the range to (x, x0]: from 5 to 2
    // fills [3, 6), that is 5, 4, 3. Equal start and end draw nothing.
    if (y0 == y) {
        if (x > x0)
            hline(surface, x0, x, y, value);
        else if (x < x0)
            hline(surface, x + 1, x0 + 1, y, value);
        return;
    }
    // Here y != y0, so the else branch is y < y0, shifted in the same way as the leftward case.
    if (x0 == x) {
        if (y > y0)
            vline(surface, x, y0, y, value);
        else
            vline(surface, x, y + 1, y0 + 1, value);
        return;
    }

    // Bresenham along the major axis, from the start point, stopping one
    // step before the end point.
    const int dx = std::abs(x - x0);
    const int dy = std::abs(y - y0);
    const int stepX = x > x0 ? 1 : -1;
    const int stepY = y > y0 ? 1 : -1;
    const int steps = std::max(dx, dy);
    int px = x0;
    int py = y0;
    // The error starts at half the major delta. From (0,0) to (4,2) this plots (0,0), (1,0),
    // (2,1), (3,1), and (4,2) is left undrawn.
    int error = (dx >= dy ? dx : dy) / 2;
    for (int i = 0; i < steps; ++i) {
        putValue(surface, px, py, value);
        if (dx >= dy) {
            px += stepX;
            error -= dy;
            if (error < 0) {
                py += stepY;
                error += dx;
            }
        } else {
            py += stepY;
            error -= dx;
            if (error < 0) {
                px += stepX;
                error += dy;
            }
        }
    }
}

void fillRect(Surface& surface, const Rect& r, Colour colour)
{
    if (surface.isNull() || r.isEmpty())
        return;
    // Clipping to the image happens in fillDevice().
    fillValue(surface, r, surface.storedValue(colour));
}

void frameRect(Surface& surface, const Rect& r, Colour colour)
{
    if (surface.isNull() || r.isEmpty())
        return;
    const std::uint32_t value = surface.storedValue(colour);
    // Each edge is one pixel wide, and the corners are written twice with the same word. A one-row
    // rectangle writes its row twice.
    hline(surface, r.left, r.right, r.top, value);
    hline(surface, r.left, r.right, r.bottom - 1, value);
    vline(surface, r.left, r.top, r.bottom, value);
    vline(surface, r.right - 1, r.top, r.bottom, value);
}

void setPixel(Surface& surface, int x, int y, Colour colour)
{
    if (!surface.isNull())
        putValue(surface, x, y, surface.storedValue(colour));
}

void drawFocusRect(Surface& surface, const Rect& r)
{
    if (surface.isNull() || r.isEmpty())
        return;
    auto invert = [&surface](int x, int y) {
        // Only pixels with an even x + y are inverted, which gives the dotted pattern. Since XOR
        // undoes itself, a second call with the same rectangle restores the pixels.
        if ((x + y) % 2 != 0 || x < 0 || y < 0 || x >= surface.width() || y >= surface.height())
            return;
        // XOR on the low 24 bits leaves the alpha at 255.
        const Rect block = clippedDevice(surface, surface.toDevice(Rect{x, y, x + 1, y + 1}));
        for (int dy = block.top; dy < block.bottom; ++dy)
            for (int dx = block.left; dx < block.right; ++dx)
                row(surface, dy)[dx] ^= 0x00FFFFFFu;
    };
    const int lastX = r.right - 1;
    const int lastY = r.bottom - 1;
    // The horizontal edges own the corners, and the vertical loop runs strictly between them. The
    // lastY and lastX checks keep a one-pixel-thick rectangle from inverting the same pixel twice
    // and so undoing it.
    for (int x = r.left; x <= lastX; ++x) {
        invert(x, r.top);
        if (lastY != r.top)
            invert(x, lastY);
    }
    for (int y = r.top + 1; y < lastY; ++y) {
        invert(r.left, y);
        if (lastX != r.left)
            invert(lastX, y);
    }
}

// ---- Block transfers ----------------------------------------------------

namespace {

// Clips a w x h block at (dx, dy) of a destination and (sx, sy) of a source
// against both sizes, moving the two corners together; false when nothing is
// left.
bool clipTogether(int& dx, int& dy, int& sx, int& sy, int& w, int& h, QSize destination, QSize source)
{
    // Both corners move by the largest shift that brings a negative coordinate to zero. For
    // example, dx = -3, sx = 2, w = 10, an 8-wide destination and a 20-wide source give dx 0, sx
    // 5, w = min(7, 8, 15) = 7.
    const int shiftX = std::max({0, -dx, -sx});
    const int shiftY = std::max({0, -dy, -sy});
    dx += shiftX;
    sx += shiftX;
    dy += shiftY;
    sy += shiftY;
    w = std::min({w - shiftX, destination.width() - dx, source.width() - sx});
    h = std::min({h - shiftY, destination.height() - dy, source.height() - sy});
    return w > 0 && h > 0;
}

// Combines the device block from of source into the device block to of
// destination: pixel for pixel when both are the same size, else by nearest
// neighbour. Both blocks are clipped to their images.
void transferDevice(Surface& destination, Rect to, const Surface& source, Rect from, Rop rop)
{
    if (to.isEmpty() || from.isEmpty())
        return;
    // A transfer within one surface reads from a snapshot; the shared image
    // detaches on the first write to the destination.
    const QImage snapshot = &source == &destination ? source.image() : QImage();
    const QImage& pixels = &source == &destination ? snapshot : source.image();
    const KindConverter convert(destination, source);

    // Equal device sizes copy pixel for pixel after a second clip, this time against the device
    // images.
    if (to.width() == from.width() && to.height() == from.height()) {
        int dx = to.left, dy = to.top, sx = from.left, sy = from.top, w = to.width(), h = to.height();
        if (!clipTogether(dx, dy, sx, sy, w, h, destination.image().size(), pixels.size()))
            return;
        switch (convert.mode()) {
        case KindConverter::Mode::Same:
            blitRows(destination, dx, dy, pixels, sx, sy, w, h, rop, [](std::uint32_t p) { return p; });
            break;
        case KindConverter::Mode::ToMono:
            blitRows(destination, dx, dy, pixels, sx, sy, w, h, rop,
                     [&convert](std::uint32_t p) { return convert.toMono(p); });
            break;
        case KindConverter::Mode::ToColour:
            blitRows(destination, dx, dy, pixels, sx, sy, w, h, rop,
                     [&convert](std::uint32_t p) { return convert.toColour(p); });
            break;
        }
        return;
    }

    const int dx = to.left, dy = to.top, dw = to.width(), dh = to.height();
    const int sw = from.width(), sh = from.height();
    const int destinationWidth = destination.image().width();
    const int destinationHeight = destination.image().height();
    // Source column of every destination column, -1 where it falls outside.
    std::vector<int> columns(static_cast<std::size_t>(dw));
    for (int i = 0; i < dw; ++i) {
        // Nearest neighbour by integer division, with a 64-bit product: dw 4 and sw 2 give offsets
        // 0, 0, 1, 1.
        const int c = from.left + int(std::int64_t(i) * sw / dw);
        columns[std::size_t(i)] = c >= 0 && c < pixels.width() ? c : -1;
    }
    withRop(rop, [&](auto combine) {
        // Rows and columns start at max(0, -d) to skip those left of or above the image, and stop
        // at the image's edge.
        for (int j = std::max(0, -dy); j < dh && dy + j < destinationHeight; ++j) {
            const int srcY = from.top + int(std::int64_t(j) * sh / dh);
            if (srcY < 0 || srcY >= pixels.height())
                continue;
            const auto* in = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(srcY));
            std::uint32_t* out = row(destination, dy + j);
            for (int i = std::max(0, -dx); i < dw && dx + i < destinationWidth; ++i) {
                const int c = columns[std::size_t(i)];
                if (c >= 0)
                    out[dx + i] = combine(out[dx + i], convert(in[c]));
            }
        }
    });
}

} // namespace

void bitBlt(Surface& destination, int dx, int dy, int w, int h, const Surface& source, int sx, int sy, Rop rop)
{
    if (destination.isNull() || source.isNull() || w <= 0 || h <= 0)
        return;
    // The clip is made in logical sizes first. Surfaces of different scales can still map the
    // block to different device sizes, which then take the stretched path.
    if (!clipTogether(dx, dy, sx, sy, w, h, QSize(destination.width(), destination.height()),
                      QSize(source.width(), source.height())))
        return;
    transferDevice(destination, destination.toDevice(Rect{dx, dy, dx + w, dy + h}), source,
                   source.toDevice(Rect{sx, sy, sx + w, sy + h}), rop);
}

void stretchBlt(Surface& destination, int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                int sh, Rop rop)
{
    if (destination.isNull() || source.isNull() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    // Equal logical sizes take bitBlt's logical clipping. Otherwise the blocks are clipped only
    // pixel by pixel in transferDevice().
    if (dw == sw && dh == sh) {
        bitBlt(destination, dx, dy, dw, dh, source, sx, sy, rop);
        return;
    }
    transferDevice(destination, destination.toDevice(Rect{dx, dy, dx + dw, dy + dh}), source,
                   source.toDevice(Rect{sx, sy, sx + sw, sy + sh}), rop);
}

// ---- Widgets painted with QPainter ----------------------------------------

namespace {

// Whether v is a whole number (as v == std::round(v)), without the maths
// library: its rounding functions sit in pages nothing else at start-up
// reads, and a first call maps them. From 2^52 up a double has no fraction.
bool isWhole(qreal v)
{
    if (std::isnan(v))
        return false;
    // The negated test also counts infinities as whole.
    if (!(std::abs(v) < 0x1p52))
        return true;
    // Truncation toward zero keeps the value only when it has no fraction.
    return v == qreal(static_cast<qint64>(v));
}

qreal deviceEdge(qreal v)
{
    // Rounds half up: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(v + 0.5);
}

// The logical rectangle r (inclusive right and bottom) on whole device
// pixels: each edge mapped by t and rounded.
QRectF deviceRectOf(const QTransform& t, const QRect& r)
{
    // QRectF(r) ends at left + width, one past QRect's inclusive right. At scale 1.5,
    // QRect(1,1,2,2) maps to 1.5..4.5 and snaps to the device pixels 2..5.
    const QRectF mapped = t.mapRect(QRectF(r));
    return {QPointF(deviceEdge(mapped.left()), deviceEdge(mapped.top())),
            QPointF(deviceEdge(mapped.right()), deviceEdge(mapped.bottom()))};
}

// Fills the device pixels of `device` (whole device coordinates, right and
// bottom exclusive) through a painter whose transformation only scales and
// translates.
void fillDevicePixels(QPainter& painter, const QTransform& t, const QRectF& device, const QColor& colour)
{
    if (device.isEmpty())
        return;
    // With only scale and translation, the inverse maps the whole device rectangle back, and the
    // fill lands exactly on those pixels.
    painter.fillRect(t.inverted().mapRect(device), colour);
}

} // namespace

void fillAligned(QPainter& painter, const QRect& r, const QColor& colour)
{
    if (r.isEmpty())
        return;
    const QTransform t = painter.deviceTransform();
    const QRectF device = deviceRectOf(t, r);
    // Rotation or shear, a singular transform, or edges that already fall on whole pixels take the
    // plain fill.
    if (t.type() > QTransform::TxScale || !t.isInvertible() || device == t.mapRect(QRectF(r))) {
        painter.fillRect(r, colour); // already on whole device pixels
        return;
    }
    painter.save();
    // With antialiasing off, the snapped edges do not blend into their neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillDevicePixels(painter, t, device, colour);
    painter.restore();
}

void fillArrowGlyph(QPainter& painter, const QRect& box, bool pointsUp, const QColor& colour)
{
    if (box.isEmpty())
        return;
    const QTransform t = painter.deviceTransform();
    const qreal ratio = t.m11();
    // At whole, equal ratios each logical row scales to whole device rows. Row r has half-width r,
    // so a box four high pointing up gives widths 1, 3, 5, 7 around cx.
    const bool wholeRatio = isWhole(ratio) && t.m22() == ratio;
    if (t.type() > QTransform::TxScale || !t.isInvertible() || wholeRatio) {
        const int rows = box.height();
        const int cx = box.left() + box.width() / 2;
        for (int row = 0; row < rows; ++row) {
            const int half = pointsUp ? row : rows - 1 - row;
            fillAligned(painter, QRect(QPoint(cx - half, box.top() + row), QPoint(cx + half, box.top() + row)), colour);
        }
        return;
    }
    const QRectF device = deviceRectOf(t, box);
    // At a fractional ratio the rows are counted from the device width, so each row still widens
    // by one device pixel a side. A box 7 wide at 1.5 gives floor((10.5 + 1) / 2 + 0.5) = 6 rows.
    const int rows = int(std::floor((box.width() * ratio + 1) / 2 + 0.5));
    // The tip sits on the device rectangle's middle column, or the left one of the two middle
    // columns for an even width.
    const int axis = int(device.left()) + (int(device.width()) - 1) / 2;
    const int spare = int(device.height()) - rows;
    // The rows are centred vertically. For a negative spare, (spare - 1) / 2 rounds down: -3 gives
    // -2 where -3 / 2 would give -1.
    const int top = int(device.top()) + (spare >= 0 ? spare / 2 : (spare - 1) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < rows; ++row) {
        const int half = pointsUp ? row : rows - 1 - row;
        fillDevicePixels(painter, t, QRectF(axis - half, top + row, 2 * half + 1, 1), colour);
    }
    painter.restore();
}

// ---- Regions ------------------------------------------------------------

QRegion createRectRgn(int x1, int y1, int x2, int y2)
{
    // The corners may come in either order. For example (5, 5, 2, 8) gives left 2, top 5 and a 3 x
    // 3 region; a zero width or height gives an empty region.
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int width = std::abs(x2 - x1);
    const int height = std::abs(y2 - y1);
    if (width == 0 || height == 0)
        return {};
    return QRegion(left, top, width, height);
}

QRegion combineRgnDiff(const QRegion& a, const QRegion& b)
{
    // Keeps the parts of a that lie outside b.
    return a.subtracted(b);
}

} // namespace raster
