/*
 * Paints the button face into an off-screen Surface (Face) and shapes the widget window around it.
 * Refresh drives each repaint. It re-applies the size when the widget was resized and rebuilds the
 * surface when its size or pixel ratio differs. Then it fills the base colour and runs, in this
 * order, background, frame, content layout, picture, focus rectangle and caption, and finally
 * requests a screen update. The rounded style draws a gradient face edged by the line tables below
 * and masks the window to a region with clipped corners; the other framed styles draw boxes or
 * graded bevels over the base colour or over a copy of the parent's background picture. Colours
 * pass through translate, so system colours resolve against the widget palette before drawing.
 */
#include "button_xp.h"

#include "backgroundpicture.h"

#include <QImage>

#include <algorithm>
#include <array>

using namespace raster;

namespace {

// One edge line of the style-3 face: its ends and its shift from the
// colour the table is built on.
struct EdgeLine {
    // x1..y2 are the end points handed to DrawLine; shift is the amount handed to ShiftColor for
    // that line.
    int x1, y1, x2, y2;
    int shift;
};

// Bottom and right lines darken (-48 to -24) and top lines lighten (+16, +10), so the face looks
// raised; for W = 104, H = 58 the first line runs from (2, 56) to (102, 56).
std::array<EdgeLine, 8> normalEdges(int W, int H)
{
    return {{{2, H - 2, W - 2, H - 2, -48},
             {1, H - 3, W - 2, H - 3, -32},
             {W - 2, 2, W - 2, H - 2, -36},
             {W - 3, 3, W - 3, H - 3, -24},
             {2, 1, W - 2, 1, +16},
             {1, 2, W - 2, 2, +10},
             {1, 2, 1, H - 2, -5},
             {2, 3, 2, H - 3, -10}}};
}

// The same lines with the light and dark sides swapped, so the face looks sunken.
std::array<EdgeLine, 8> pressedEdges(int W, int H)
{
    return {{{2, H - 2, W - 2, H - 2, +16},
             {1, H - 3, W - 2, H - 3, +10},
             {W - 2, 2, W - 2, H - 2, +5},
             {W - 3, 3, W - 3, H - 3, 0},
             {2, 1, W - 2, 1, -32},
             {1, 2, W - 2, 2, -24},
             {1, 2, 1, H - 2, -32},
             {2, 2, 2, H - 2, -22}}};
}

// The focus and hover rings share their lines and differ in the shifts.
std::array<EdgeLine, 5> ringEdges(int W, int H, const std::array<int, 5>& shifts)
{
    // The order is bottom, top, second top row, inner left column, inner right column, and
    // shifts[k] belongs to the k-th line.
    return {{{2, H - 2, W - 2, H - 2, shifts[0]},
             {2, 1, W - 2, 1, shifts[1]},
             {1, 2, W - 1, 2, shifts[2]},
             {2, 3, 2, H - 3, shifts[3]},
             {W - 3, 3, W - 3, H - 3, shifts[4]}}};
}

// The focus ring darkens its bottom line and lightens the top rows and the sides; ShiftColor
// clamps each result to 0..255.
constexpr std::array<int, 5> FocusRingShifts{-33, +65, +50, +31, +31};
constexpr std::array<int, 5> HoverRingShifts{-40, +90, +35, +20, +20};

constexpr Colour DefaultFocusColor = Colour::rgb(140, 170, 230);
constexpr Colour DefaultHoverColor = Colour::rgb(225, 153, 71);

// Each channel gets its own offset and is capped at 255, e.g. a red of 120 plus 171 gives 255.
Colour addChannels(Colour rgb, int r, int g, int b)
{
    const RgbChannels c = SplitRGB(rgb);
    return Colour::rgb(std::min(255, int(c.red) + r), std::min(255, int(c.green) + g), std::min(255, int(c.blue) + b));
}

QImage parentPicture(const QWidget* parent)
{
    // Only a parent implementing BackgroundPicture supplies an image; any other parent yields a
    // null QImage, which CopyParentBackground treats as nothing to copy.
    const auto* window = dynamic_cast<const BackgroundPicture*>(parent);
    return window ? window->backgroundPicture() : QImage();
}

} // namespace

Colour Button_XP::translate(Colour color) const
{
    return color.resolved(palette());
}

void Button_XP::Refresh()
{
    if (!g_Font)
        return; // terminated
    // The widget may have been resized since the last applySize, and FocusRect, the stored size
    // and the window region must follow it before painting.
    if (ControlWidth != width() || ControlHeight != height())
        applySize();
    // Stops before a zero or negative-sized surface is created.
    if (width() <= 0 || height() <= 0)
        return;
    const qreal ratio = faceRatio();
    // The surface is reused while size and ratio match; reuse is fine because the fill below
    // overwrites every pixel.
    if (Face.width() != width() || Face.height() != height() || Face.scale() != ratio)
        Face = Surface(width(), height(), Surface::Kind::Colour, ratio);
    Face.setFont(font());

    // The base fill comes first so every later step draws over a known colour.
    fillRect(Face, Face.rect(), translate(baseBackColor_));
    PaintBackground();
    if (ButtonStyle_ != Plain)
        PaintFrame();
    LayoutContent();
    DrawPicture();
    // Drawn before the caption so the caption paints over it; the rounded style shows focus
    // through the ring in paintXPNormal instead.
    if (HasFocus && ShowFocusRect_ && ButtonStyle_ != Rounded)
        drawFocusRect(Face, FocusRect);
    DrawCaption();
    ++refreshCount_;
    update();
}

qreal Button_XP::faceRatio() const
{
    // A positive override wins; zero or a negative value falls back to the screen's device pixel
    // ratio.
    return ratioOverride_ > 0 ? ratioOverride_ : devicePixelRatioF();
}

void Button_XP::followRatio()
{
    // Rebuilds only when the effective ratio no longer matches the surface, e.g. after the widget
    // moves to a screen with ratio 2.
    if (Face.scale() != faceRatio())
        Refresh();
}

void Button_XP::Resize()
{
    applySize();
    Refresh();
}

void Button_XP::applySize()
{
    // Each dimension is raised to 10 pixels on its own, so 8 x 40 becomes 10 x 40.
    if (width() < 10 || height() < 10)
        resize(std::max(width(), 10), std::max(height(), 10)); // 150 twips
    ControlWidth = width();
    ControlHeight = height();
    // Inset 4 pixels on every side: a 104 x 58 button gives (4, 4, 100, 54).
    FocusRect = {4, 4, ControlWidth - 4, ControlHeight - 4};
    ButtonRegion.reset();
    if (ButtonStyle_ == Rounded)
        BuildRegion();
    else if (!mask().isEmpty())
        clearMask(); // leaving style 3 gives the full rectangle back
}

void Button_XP::setBaseBackColor(Colour color)
{
    baseBackColor_ = color;
    // Records the colour and fills at once, so a later call in PaintBackground overwrites an
    // earlier one and the last call decides the colour.
    fillRect(Face, Face.rect(), translate(color));
}

void Button_XP::PaintBackground()
{
    if (ButtonStyle_ == Rounded)
        return; // the face covers everything
    // Styles other than Highlight only copy the parent picture when transparent; otherwise the
    // base fill from Refresh stays.
    if (ButtonStyle_ != Highlight) {
        if (TransparentBG_)
            CopyParentBackground();
        return;
    }
    if (IsPressed || !TransparentBG_)
        setBaseBackColor(BackColor_);
    else
        CopyParentBackground();
    // With default colours the hover face adds (171, 154, 108) and the pressed face (156, 139,
    // 108) to the highlight channels, each capped at 255.
    const Colour highlight = translate(vbHighlight);
    if (IsHovering && !IsPressed)
        setBaseBackColor(XPDefaultColors_ ? addChannels(highlight, 171, 154, 108) : XPColor_Hover_);
    if (IsPressed)
        setBaseBackColor(XPDefaultColors_ ? addChannels(highlight, 156, 139, 108) : XPColor_Pressed_);
}

void Button_XP::CopyParentBackground()
{
    const QImage picture = parentPicture(parentWidget());
    if (picture.isNull())
        return;
    const Surface source(picture);
    // Copies the part of the parent picture lying under the button, taken at the button's own
    // position, so a transparent face shows what is behind it.
    bitBlt(Face, 0, 0, Face.width(), Face.height(), source, x(), y(), Rop::SrcCopy);
}

void Button_XP::PaintFrame()
{
    const int W = Face.width();
    const int H = Face.height();
    const Colour base = translate(baseBackColor_);
    // With fewer than two bevel steps, raised draws the shadow box and then the larger highlight
    // box; sunken swaps the two colours.
    const auto raised = [&] {
        if (BEVEL_ >= 2) {
            RaisedBevel(base, BEVEL_, BEVELDEPTH_);
        } else {
            DrawBox(Face, 0, 0, W, H, vbButtonShadow, false);
            DrawBox(Face, 0, 0, W + 1, H + 1, vb3DHighlight, false);
        }
    };
    const auto sunken = [&] {
        if (BEVEL_ >= 2) {
            SunkenBevel(base, BEVEL_, BEVELDEPTH_);
        } else {
            DrawBox(Face, 0, 0, W, H, vb3DHighlight, false);
            DrawBox(Face, 0, 0, W + 1, H + 1, vbButtonShadow, false);
        }
    };

    // Design mode shows the resting look whatever the interaction state is.
    if (designMode_) {
        if (ButtonStyle_ == Rounded)
            PaintXPFace(FaceState::Normal, false);
        else if (ButtonStyle_ == Highlight)
            PaintBackground();
        else
            raised();
        return;
    }
    if (ButtonStyle_ == Highlight) {
        if (IsHovering || XPShowBorderAlways_)
            DrawBox(Face, 0, 0, W, H, ForeColor_, false);
        return;
    }
    if (ButtonStyle_ == Rounded) {
        if (IsPressed)
            PaintXPFace(FaceState::Pressed, false);
        else
            PaintXPFace(FaceState::Normal, IsHovering);
        return;
    }
    // Pressed shows sunken and hover shows raised; at rest only the Raised style keeps its bevel,
    // so other framed styles look flat until hovered.
    if (IsPressed)
        sunken();
    if (IsHovering && !IsPressed)
        raised();
    if (!IsPressed && !IsHovering && ButtonStyle_ == Raised)
        raised();
    // The default frame goes on top of the bevel, for the default button or for a focused,
    // unpressed Raised button.
    if (defaultButton_ || (HasFocus && ButtonStyle_ == Raised && !IsPressed))
        DefaultFrame(base, BEVEL_, BEVELDEPTH_);
}

void Button_XP::RaisedBevel(Colour color, int count, int depth)
{
    const int W = Face.width();
    const int H = Face.height();
    Colour c = color;
    // Each box is darkened by depth once more than the one inside it, so with count 2 and depth 10
    // the insets 2, 1, 0 get shifts -10, -20, -30; the second loop then lightens the top and left
    // edges from the same base.
    for (int n = count; n >= 0; --n) {
        c = ShiftColor(c, -depth);
        DrawBox(Face, n, n, W - n, H - n, c, false);
    }
    c = color;
    for (int n = count; n >= 0; --n) {
        c = AddToChannels(c, depth);
        DrawLine(n, n, W - n - 1, n, c);
        DrawLine(n, n, n, H - n - 1, c);
    }
}

void Button_XP::SunkenBevel(Colour color, int count, int depth)
{
    const int W = Face.width();
    const int H = Face.height();
    Colour c = color;
    // The mirror of RaisedBevel: the boxes lighten step by step and the top and left lines darken.
    for (int n = count; n >= 0; --n) {
        c = AddToChannels(c, depth);
        DrawBox(Face, n, n, W - n, H - n, c, false);
    }
    c = color;
    for (int n = count; n >= 0; --n) {
        c = ShiftColor(c, -depth);
        DrawLine(n, n, W - n - 1, n, c);
        DrawLine(n, n, n, H - n - 1, c);
    }
}

void Button_XP::DefaultFrame(Colour color, int count, int depth)
{
    if (count >= 2) {
        // A deeper step gives the default button more contrast: depth 10 becomes 13 per step.
        RaisedBevel(color, count, depth + 3);
        return;
    }
    const int W = Face.width();
    const int H = Face.height();
    DrawBox(Face, 0, 0, W - 1, H - 1, vbButtonShadow, false);
    DrawBox(Face, 0, 0, W + 1, H + 1, vb3DHighlight, false);
    // A third, dark outline on (-1, -1, W + 1, H + 1) would lie wholly
    // outside the surface and is therefore not drawn.
}

void Button_XP::PaintXPFace(FaceState state, bool hoverRing)
{
    // ControlWidth and ControlHeight are the widget size stored by applySize, which Refresh runs
    // before this whenever the size changed.
    const int W = ControlWidth;
    const int H = ControlHeight;
    const Colour F = translate(BackColor_);
    // The face is the back colour lightened by 48; in ShiftColor blue moves by blue * 48 / 192, so
    // a blue of 192 becomes 240.
    const Colour base = ShiftColor(F, 48);
    const auto corners = [&](Colour c) {
        setPixel(Face, 1, 1, c);
        setPixel(Face, 1, H - 2, c);
        setPixel(Face, W - 2, 1, c);
        setPixel(Face, W - 2, H - 2, c);
    };

    DrawBox(Face, 0, 0, W, H, BackColor_, true);
    // A disabled face is a flat darker fill with a dark border and dark corner pixels, with no
    // gradient and no rings.
    if (!Enabled()) {
        const Colour c48 = ShiftColor(F, 48);
        DrawBox(Face, 0, 0, W, H, ShiftColor(c48, -24), true);
        DrawBox(Face, 0, 0, W, H, ShiftColor(c48, -84), false);
        corners(ShiftColor(c48, -72));
        return;
    }
    if (state == FaceState::Pressed) {
        paintXPPressed(base);
        return;
    }
    paintXPNormal(base, hoverRing);
}

void Button_XP::paintXPNormal(Colour base, bool hoverRing)
{
    const int W = ControlWidth;
    const int H = ControlHeight;
    // Row i is shifted by round(-25 * i / H), so rows darken from no change near the top to -25 on
    // the last row.
    for (int i = 1; i <= H; ++i)
        DrawLine(0, i, W, i, ShiftColor(base, GradientStep(25, H, i)));
    paintXPOutline();
    // The focus ring replaces the normal edge lines, and the hover ring is drawn over either of
    // them.
    if (HasFocus) {
        const Colour P = XPDefaultColors_ ? DefaultFocusColor : XPColor_Pressed_;
        paintRing(P, FocusRingShifts);
    } else {
        for (const EdgeLine& e : normalEdges(W, H))
            DrawLine(e.x1, e.y1, e.x2, e.y2, ShiftColor(base, e.shift));
    }
    if (hoverRing) {
        const Colour V = XPDefaultColors_ ? DefaultHoverColor : XPColor_Hover_;
        paintRing(V, HoverRingShifts);
    }
}

void Button_XP::paintXPPressed(Colour base)
{
    const int W = ControlWidth;
    const int H = ControlHeight;
    const Colour pb = ShiftColor(base, -32);
    // The gradient runs from the bottom up: row H - i gets step i, so the top row is the darkest
    // (-15) and the bottom rows stay near the pressed base.
    for (int i = 1; i <= H; ++i)
        DrawLine(0, H - i, W, H - i, ShiftColor(pb, GradientStep(15, H, i)));
    paintXPOutline();
    for (const EdgeLine& e : pressedEdges(W, H))
        DrawLine(e.x1, e.y1, e.x2, e.y2, ShiftColor(pb, e.shift));
}

void Button_XP::paintXPOutline()
{
    const int W = ControlWidth;
    const int H = ControlHeight;
    // The pixels diagonally inside each corner are darkened too, which matches the corners that
    // BuildRegion cuts away.
    DrawBox(Face, 0, 0, W, H, vb3DDKShadow, false);
    const Colour dark = translate(vb3DDKShadow);
    setPixel(Face, 1, 1, dark);
    setPixel(Face, 1, H - 2, dark);
    setPixel(Face, W - 2, 1, dark);
    setPixel(Face, W - 2, H - 2, dark);
}

void Button_XP::paintRing(Colour ringColor, const std::array<int, 5>& shifts)
{
    const int W = ControlWidth;
    const int H = ControlHeight;
    DrawBox(Face, 1, 2, W - 1, H - 2, ringColor, false);
    // The ring colour is resolved first so the shifts act on its real channels.
    const Colour c = translate(ringColor);
    for (const EdgeLine& e : ringEdges(W, H, shifts))
        DrawLine(e.x1, e.y1, e.x2, e.y2, ShiftColor(c, e.shift));
}

void Button_XP::BuildRegion()
{
    const int W = ControlWidth;
    const int H = ControlHeight;
    // Each corner loses the corner pixel and its two neighbours.
    const int cuts[8][4] = {{0, 0, 2, 1}, {0, H, 2, H - 1},     {W, 0, W - 2, 1}, {W, H, W - 2, H - 1},
                            {0, 1, 1, 2}, {0, H - 1, 1, H - 2}, {W, 1, W - 1, 2}, {W, H - 1, W - 1, H - 2}};
    ButtonRegion = createRectRgn(0, 0, W, H);
    QRegion work;
    for (int k = 0; k < 8; ++k) {
        const QRegion cut = createRectRgn(cuts[k][0], cuts[k][1], cuts[k][2], cuts[k][3]);
        // Even steps subtract from ButtonRegion into work and odd steps subtract from work back
        // into ButtonRegion, so each step starts from every earlier cut and all eight are removed
        // at the end.
        if (k % 2 == 0)
            work = combineRgnDiff(*ButtonRegion, cut);
        else
            ButtonRegion = combineRgnDiff(work, cut);
    }
    // Only pixels inside the region are shown.
    setMask(*ButtonRegion);
}

void Button_XP::DrawLine(int x1, int y1, int x2, int y2, Colour rgb)
{
    drawLine(Face, x1, y1, x2, y2, rgb);
}

// Resolves the colour here so callers may pass system colours; fill paints the whole rectangle,
// otherwise only its outline is drawn.
void Button_XP::DrawBox(Surface& dc, int left, int top, int right, int bottom, Colour color, bool fill)
{
    const Rect r{left, top, right, bottom};
    if (fill)
        fillRect(dc, r, translate(color));
    else
        frameRect(dc, r, translate(color));
}
