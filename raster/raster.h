#pragma once

#include "colour.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

#include <cstdint>

class QPainter;

// A small, stateless drawing layer over QImage with the exact semantics of
// the classic Windows drawing calls the self-drawn button is written
// against. Every primitive writes scanlines directly (no QPainter) except
// text and alpha-blended images, so a whole button face costs microseconds.
//
// Conventions shared by every function below:
// - Coordinates are pixels of the surface, origin top-left: logical pixels
//   on a surface with a scale (below), which the primitives turn into
//   device pixels by the rules of the section "Scale".
// - Rectangles have exclusive right and bottom edges; an empty or inverted
//   rectangle (right <= left or bottom <= top) draws nothing.
// - Whatever falls outside the surface is clipped silently; no call fails.

// Scale. A surface may stand for a screen whose device pixel ratio is not 1:
// it then has a scale, its coordinates and sizes stay in logical pixels, and
// its image holds round(size * scale) device pixels (the image carries the
// scale as its devicePixelRatio, so QPainter draws it at its logical size).
// The one mapping every primitive uses is
//     device(v) = floor(v * scale + 0.5)
// applied to each edge: the logical pixel x covers the device columns
// device(x) .. device(x + 1) - 1, and neighbouring pixels, lines and
// rectangles tile the device grid with no gap, overlap or partial pixel. So:
// - fillRect, frameRect, setPixel, drawLine/lineTo (Bresenham runs in
//   logical pixels) fill the device block of every logical pixel they
//   touch: at 2 a 1-pixel line is exactly 2 device pixels thick; at 1.25,
//   1.5 or 1.75 it is 1 or 2 whole device pixels, never a blended edge.
// - drawFocusRect inverts the device blocks of its logical dots.
// - bitBlt and stretchBlt map the source block and the destination block to
//   device pixels each through its own surface's scale and copy device
//   pixels between them, by nearest neighbour when their device sizes
//   differ (a rounding pixel at fractional scales, or surfaces of
//   different scales, such as a picture at 1 shown on a face at 2).
// - drawStateBitmap, drawStateIcon and drawImageScaled draw the picture's
//   own pixels into the device block of its logical place, by nearest
//   neighbour: a picture holding as many pixels as the block is drawn
//   pixel for pixel, one with fewer is enlarged without blur. The emboss
//   offset of Disabled is one logical pixel.
// - drawTextEx lays text out in logical pixels with the font's metrics as
//   at scale 1 and draws the glyphs at device resolution (QPainter on the
//   scaled image), never as an enlarged 1x rendering.
// - Regions are logical; the toolkit scales a window shape itself.
// At scale 1 the device pixels are the logical ones and every primitive
// behaves exactly as its description below.

// Colours reach this layer as RGB values (Colour::resolved() turns a system
// colour into one first); a system colour here would be read as the RGB
// value of its low 24 bits.

namespace raster {

inline constexpr Colour Black = Colour::rgb(0, 0, 0);
inline constexpr Colour White = Colour::rgb(255, 255, 255);

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // Moves all four edges (OffsetRect).
    constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr bool operator==(const Rect&) const = default;
};

// A drawing target: a device context with its bitmap selected, in one
// object. Colour surfaces hold any colour; monochrome surfaces hold only
// 0 (black) and 1 (white) per pixel. Both are stored as QImage::Format_RGB32
// (a monochrome pixel is exactly 0xFF000000 or 0xFFFFFFFF) so the block
// transfers work word by word on either kind.
//
// Drawing a colour onto a monochrome surface (pens, brushes, pixels, text)
// stores 1/white when the colour's luminance, (30 r + 59 g + 11 b) / 100,
// is 128 or more, else 0/black.
//
// A new surface is black everywhere, has text colour black, background
// colour white, the application's default font, the stock black pen and its
// current position at (0, 0), as a fresh memory device context does.
class Surface {
public:
    enum class Kind { Colour, Monochrome };

    Surface() = default; // null surface: zero size, every drawing call ignores it
    // A surface larger than MaxPixels is not made (it is null), as a bitmap
    // the system cannot allocate: the drawing that needed it is skipped
    // instead of taking gigabytes for, say, a 32767 x 32767 picture size.
    // width and height are logical; a scale that is not a finite number
    // above 0 counts as 1. MaxPixels limits the device pixels.
    Surface(int width, int height, Kind kind = Kind::Colour, qreal scale = 1.0);
    static constexpr qint64 MaxPixels = qint64(64) << 20; // 256 MB of RGB32
    // A colour surface holding a copy of image (converted to RGB32; alpha
    // dropped). Its scale is the image's devicePixelRatio and its logical
    // size the image's size divided by it, rounded.
    explicit Surface(const QImage& image);

    // A new surface of the same kind and scale as other (CreateCompatibleDC
    // plus CreateCompatibleBitmap); attributes are those of a new surface.
    static Surface compatibleWith(const Surface& other, int width, int height);

    bool isNull() const { return image_.isNull(); }
    bool isMonochrome() const { return kind_ == Kind::Monochrome; }
    Kind kind() const { return kind_; }
    // Logical size.
    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return {0, 0, width(), height()}; }

    // Device pixels per logical pixel, and the mapping of the section "Scale".
    qreal scale() const { return scale_; }
    int toDevice(int v) const;
    Rect toDevice(const Rect& r) const
    {
        return {toDevice(r.left), toDevice(r.top), toDevice(r.right), toDevice(r.bottom)};
    }

    // The pixels (device pixels), for showing the finished image or for
    // QPainter-based code. Writers into a monochrome surface must keep its
    // two-value invariant.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Colour value of the logical pixel (x, y) (its top-left device pixel);
    // a monochrome pixel reads as Black or White. Outside the surface: Black.
    Colour pixel(int x, int y) const;

    // SetBkColor / SetTextColor: each returns the previous value.
    Colour bkColor() const { return bkColor_; }
    Colour setBkColor(Colour colour);
    Colour textColor() const { return textColor_; }
    Colour setTextColor(Colour colour);

    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }

    // The pen selected into the surface: black until a line selects another,
    // then the colour of the last drawLine()/selectPen(), which stays
    // selected until the next one replaces it.
    Colour penColor() const { return penColor_; }
    void selectPen(Colour colour) { penColor_ = colour; }

    // Current position for lineTo().
    void moveTo(int x, int y)
    {
        posX_ = x;
        posY_ = y;
    }
    int currentX() const { return posX_; }
    int currentY() const { return posY_; }

    // The 32-bit value a colour is stored as on this surface (the luminance
    // rule above on a monochrome surface).
    std::uint32_t storedValue(Colour colour) const;

private:
    QImage image_;
    Kind kind_ = Kind::Colour;
    qreal scale_ = 1.0;
    int width_ = 0;
    int height_ = 0;
    Colour bkColor_ = White;
    Colour textColor_ = Black;
    Colour penColor_ = Black;
    QFont font_;
    int posX_ = 0;
    int posY_ = 0;
};

// ---- Lines, rectangles, pixels ------------------------------------------

// Selects a solid 1-pixel pen of colour, moves to (x1, y1) and draws to
// (x2, y2) like MoveToEx + LineTo: the start point is drawn, the end point
// is NOT, and the current position ends at (x2, y2). Horizontal and
// vertical lines are single scanline writes; others follow Bresenham from
// the start point. The pen stays selected afterwards (Surface::penColor).
void drawLine(Surface& surface, int x1, int y1, int x2, int y2, Colour colour);

// LineTo with the selected pen from the current position; same end-point rule.
void lineTo(Surface& surface, int x, int y);

// FillRect with a solid brush: every pixel of r inside the surface.
void fillRect(Surface& surface, const Rect& r, Colour colour);

// FrameRect with a solid brush: the 1-pixel outline just inside r (rows
// top and bottom - 1, columns left and right - 1); the parts outside the
// surface are not drawn.
void frameRect(Surface& surface, const Rect& r, Colour colour);

// SetPixelV: one pixel, ignored outside the surface.
void setPixel(Surface& surface, int x, int y, Colour colour);

// DrawFocusRect: the pixels of r's 1-pixel outline with (x + y) even are
// inverted (XOR white), each pixel once. Drawing it twice restores the image.
void drawFocusRect(Surface& surface, const Rect& r);

// ---- Block transfers ----------------------------------------------------

// Raster operations, with their Windows codes. On each pixel, d the
// destination and s the source (after kind conversion, below):
enum class Rop : std::uint32_t {
    SrcCopy = 0x00CC0020,    // d = s
    NotSrcCopy = 0x00330008, // d = NOT s
    SrcAnd = 0x008800C6,     // d = d AND s
    SrcInvert = 0x00660046,  // d = d XOR s
};

// BitBlt: combines the w x h block of source at (sx, sy) into destination at
// (dx, dy). Kind conversion first:
// - colour to monochrome: a source pixel equal to the SOURCE's background
//   colour becomes 1/white, every other pixel 0/black;
// - monochrome to colour: 0 becomes the DESTINATION's text colour, 1 the
//   destination's background colour;
// - same kind: unchanged.
// The block is clipped to both surfaces; w or h <= 0 draws nothing. Source
// and destination may be the same surface (the source is read first).
void bitBlt(Surface& destination, int dx, int dy, int w, int h, const Surface& source, int sx, int sy, Rop rop);

// StretchBlt: the sw x sh source block scaled to dw x dh at (dx, dy) by
// nearest neighbour: destination column i reads source column
// sx + (i * sw) / dw, rows likewise (no smoothing, no mirroring; any size
// <= 0 draws nothing). Kind conversion and rop as bitBlt.
void stretchBlt(Surface& destination, int dx, int dy, int dw, int dh, const Surface& source, int sx, int sy, int sw,
                int sh, Rop rop);

// ---- Pictures with DrawState semantics ----------------------------------

enum class StateStyle {
    Normal,   // the picture as it is
    Disabled, // embossed grey: ink at (+1, +1) in highlight, then ink at (0, 0) in shadow
    Mono,     // flat silhouette: ink in the brush colour
};

// Colours DrawState takes from the system: the 3D highlight and button
// shadow colours for Disabled (pass sysColor values to follow the theme),
// and the brush for Mono.
struct StateColours {
    Colour brush = Black;
    Colour highlight = White;
    Colour shadow = Colour::rgb(0x80, 0x80, 0x80);
};

// DrawState with DST_BITMAP. The picture's top-left goes to (x, y), in its
// natural size. Normal is a plain Rop::SrcCopy of the whole bitmap. Disabled and
// Mono draw only the ink and leave every other pixel of the destination as
// it was. Ink of a bitmap: every pixel that is not the white background
// (a colour pixel other than 0xFFFFFF, a monochrome pixel 0).
void drawStateBitmap(Surface& destination, int x, int y, const Surface& bitmap, StateStyle style,
                     const StateColours& colours = {});

// DrawState with DST_ICON. An icon is an ARGB image; Normal blends it over
// the destination by its alpha. Ink of an icon: every pixel whose alpha is
// not 0 (not fully transparent).
void drawStateIcon(Surface& destination, int x, int y, const QImage& icon, StateStyle style,
                   const StateColours& colours = {});

// The toolkit's scaled picture painting (used for icons, keeping their
// transparency): the source rectangle of image, alpha-blended and scaled
// by nearest neighbour into target.
void drawImageScaled(Surface& destination, const Rect& target, const QImage& image, const Rect& source);

// ---- Text ---------------------------------------------------------------

// DrawTextEx format flags (Windows values).
inline constexpr unsigned TextLeft = 0x0000;
inline constexpr unsigned TextCenter = 0x0001;
inline constexpr unsigned TextVCenter = 0x0004;
inline constexpr unsigned TextSingleLine = 0x0020;
inline constexpr unsigned TextWordBreak = 0x0010;
inline constexpr unsigned TextCalcRect = 0x0400;
inline constexpr unsigned TextNoPrefix = 0x0800;

// DRAWTEXTPARAMS. Margins are in units of the font's average character
// width (QFontMetrics::averageCharWidth). iTabLength is kept for the record
// only: tabs are not expanded. uiLengthDrawn is set to the number of
// characters of text processed.
struct DrawTextParams {
    unsigned cbSize = 20;
    int iTabLength = 0;
    int iLeftMargin = 0;
    int iRightMargin = 0;
    unsigned uiLengthDrawn = 0;
};

// DrawTextEx in the surface's font and text colour, background transparent.
// - Lines: text is split at '\n' (a preceding '\r' is dropped). With
//   TextWordBreak each line is wrapped at spaces to the width
//   rect.width() - margins; a single word wider than that is not broken,
//   and the spaces at a wrap are not drawn. Without TextSingleLine every
//   line is placed one font height (QFontMetrics::height) below the last,
//   from rect.top; TextVCenter then has no effect.
// - TextSingleLine: one line, no wrapping; TextVCenter centres it vertically.
// - TextCenter centres each line between rect.left + left margin and
//   rect.right - right margin (halving toward zero); otherwise lines start
//   at rect.left + left margin.
// - Prefixes (unless TextNoPrefix): a single '&' is not shown and underlines
//   the next character; "&&" shows one '&'; a trailing '&' is dropped.
// - TextCalcRect draws nothing; it keeps left and top and sets
//   right = left + margins + widest line, bottom = top + lines * height.
// Drawn glyphs are not clipped to rect. Returns the height of the text.
int drawTextEx(Surface& surface, const QString& text, Rect& rect, unsigned format, DrawTextParams* params = nullptr);

// ---- Widgets painted with QPainter ----------------------------------------

// Our other self-drawn widgets paint with QPainter straight onto the window,
// whose device pixel ratio Qt applies for them. They keep the rule of the
// section "Scale" by drawing every line and rectangle through this call:
// the logical rectangle r (QRect, inclusive right and bottom) is filled
// after each of its four edges has been mapped through the painter's device
// transformation and rounded to the nearest device pixel, floor(v + 0.5),
// without anti-aliasing. At ratio 1 this is QPainter::fillRect; a
// transformation that rotates or shears falls back to it too.
void fillAligned(QPainter& painter, const QRect& r, const QColor& colour);

// A small triangle glyph pointing up (apex at the top) or down, such as a
// spin arrow, in whole device pixels. box is its logical place at ratio 1:
// box.height() rows 1, 3, 5 ... pixels wide (box.width() = 2 * rows - 1),
// centred. At a whole ratio each of those pixels fills its device block, as
// fillAligned does. At any other ratio blocks of one and two pixels would
// break its edges, so the triangle is drawn at device resolution: n rows of
// 1, 3, ..., 2n - 1 device pixels, n = floor((box.width() * ratio + 1) / 2
// + 0.5), each edge one pixel further out per row; its axis is the middle
// device column of box (the left one of two), its rows centred in box's
// device rows (the upper place of two). The same box gives the same
// triangle wherever it lies. A transformation that rotates or shears draws
// the logical glyph through fillAligned.
void fillArrowGlyph(QPainter& painter, const QRect& box, bool pointsUp, const QColor& colour);

// ---- Regions ------------------------------------------------------------

// CreateRectRgn: the rectangle between two corners given in any order
// (they are sorted), right and bottom exclusive; empty if either size is 0.
QRegion createRectRgn(int x1, int y1, int x2, int y2);

// CombineRgn with RGN_DIFF: the pixels of a that are not in b.
QRegion combineRgnDiff(const QRegion& a, const QRegion& b);

} // namespace raster
