/*
 * Lays out and paints the face of Button_XP. LayoutContent fixes the content, caption and picture
 * rectangles, and the Draw methods paint into Face from them and from the text settings
 * MeasureCaption leaves, so layout has to run before drawing. DrawCaption and DrawPicture shift
 * their rectangle for a pressed or lifted look, keeping the laid-out one in SavedRect. Pictures
 * are drawn by kind, bitmap or icon, and apart from an enabled icon they reach the face through
 * MaskedBlit, where one colour lets the face show through.
 */
#include "button_xp.h"

#include "contentlayout.h"

#include <QPalette>

using namespace raster;

namespace {

// The same flags measure the caption in MeasureCaption and draw it in DrawCaption, so the measured
// box is the one the text fills.
constexpr unsigned CaptionFormat = TextWordBreak | TextVCenter | TextCenter;
constexpr Colour ShadowBrush = Colour::rgb(146, 146, 146);

// A null picture and one of kind None both count as no picture, and the caption then gets the
// whole content area.
bool drawable(const PictureRef& picture)
{
    return picture && picture->kind() != StdPicture::Kind::None;
}

} // namespace

void Button_XP::LayoutContent()
{
    const int W = Face.width();
    const int H = Face.height();
    ClientRect = {0, 0, W - 1, H - 1};
    // A 4-pixel margin: for a 75 x 23 face the content area runs from (4, 4) to (71, 19).
    ContentRect = {4, 4, W - 4, H - 4};
    if (!drawable(Picture_)) {
        CaptionRect = ContentRect;
        MeasureCaption();
        return;
    }
    // With a picture but no caption, the picture is centred and CaptionRect is left as it was.
    if (Caption_.isEmpty()) {
        PictureRect = centredIn(ContentRect, PictureWidth_, PictureHeight_);
        return;
    }
    // MeasureCaption starts its measure from CaptionRect, so it is widened back to the whole
    // content area first.
    CaptionRect = ContentRect;
    MeasureCaption();
    const ContentPlacement placed = placeContent(ContentRect, PictureWidth_, PictureHeight_, CaptionRect.width(),
                                                 CaptionRect.height(), PicturePosition_, PictureRect);
    PictureRect = placed.picture;
    CaptionRect = placed.caption;
}

void Button_XP::MeasureCaption()
{
    TextParams = DrawTextParams{20, 1, 1, 1, 0};
    Rect measured = CaptionRect;
    drawTextEx(Face, Caption_, measured, TextCalcRect | CaptionFormat, &TextParams);
    // Only the measured size is kept; the caption is centred in the content area, and placeContent
    // may move it again.
    CaptionRect = centredIn(ContentRect, measured.width(), measured.height());
}

void Button_XP::DrawCaption()
{
    if (Caption_.isEmpty())
        return;
    Face.setTextColor(translate(ForeColor_));
    SavedRect = CaptionRect;
    // A pressed button draws its caption one pixel down and right, except in the Highlight style.
    if (IsPressed && ButtonStyle_ != Highlight)
        CaptionRect = CaptionRect.translated(1, 1);
    if (Enabled()) {
        Rect r = CaptionRect;
        drawTextEx(Face, Caption_, r, CaptionFormat, &TextParams);
        CaptionRect = SavedRect;
        return;
    }
    // Embossed: a light copy one pixel down and right, the shadow on top.
    Face.setTextColor(translate(vb3DHighlight));
    Rect light = CaptionRect.translated(1, 1);
    drawTextEx(Face, Caption_, light, CaptionFormat, &TextParams);
    Face.setTextColor(translate(vbButtonShadow));
    Rect dark = CaptionRect;
    drawTextEx(Face, Caption_, dark, CaptionFormat, &TextParams);
    // Leaves the face's text colour at baseForeColor_ rather than ForeColor_.
    Face.setTextColor(translate(baseForeColor_));
}

void Button_XP::DrawPicture()
{
    if (!Picture_)
        return;
    SavedRect = PictureRect;
    const bool lifted = IsHovering && !IsPressed && ButtonStyle_ == Highlight;
    // Hovering in the Highlight style lifts the picture 3 pixels up and left, with its shadow
    // drawn where it sat; pressing in the other styles sinks it 1 pixel. A picture laid out at
    // (10, 6) and lifted is drawn at (7, 3), its shadow at (10, 6).
    const int d = lifted ? -3 : (IsPressed && ButtonStyle_ != Highlight ? 1 : 0);
    PictureRect = PictureRect.translated(d, d);

    // Kinds other than Bitmap and Icon draw nothing.
    const auto draw = [this](bool normal, const Rect& r, bool shadow) {
        if (Picture_->kind() == StdPicture::Kind::Bitmap)
            DrawBitmapPicture(normal, r, shadow);
        else if (Picture_->kind() == StdPicture::Kind::Icon)
            DrawIconPicture(normal, r, shadow);
    };
    if (!Enabled()) {
        draw(false, PictureRect, false);
    } else {
        if (lifted)
            draw(false, SavedRect, true);
        draw(true, PictureRect, false);
    }
    // Restores the laid-out position so the next paint starts from it.
    PictureRect = SavedRect;
}

void Button_XP::DrawBitmapPicture(bool normal, const Rect& r, bool shadow)
{
    const int ow = OriginalPicSizeW;
    const int oh = OriginalPicSizeH;
    const int pw = PictureWidth_;
    const int ph = PictureHeight_;
    Surface a = Surface::compatibleWith(Face, ow, oh);
    Surface b = Surface::compatibleWith(Face, pw, ph);
    Surface picture(Picture_->image());
    const Colour mask = translate(MaskColor_);
    // Normal: drawn at its original size into a, stretched to the display size in b, then laid on
    // the face with MaskColor_ showing through.
    if (normal) {
        drawStateBitmap(a, 0, 0, picture, StateStyle::Normal);
        stretchBlt(b, 0, 0, pw, ph, a, 0, 0, ow, oh, Rop::SrcCopy);
        MaskedBlit(Face, Face, b, 0, 0, pw, ph, r.left, r.top, mask);
        return;
    }
    // Disabled or shadow: the picture is first masked onto white, so its mask-colour areas turn
    // white before the state drawing; the shadow uses the flat grey ShadowBrush, the disabled look
    // the system 3D colours.
    a.setBkColor(White);
    fillRect(a, {0, 0, ow, oh}, White);
    MaskedBlit(a, a, picture, 0, 0, ow, oh, 0, 0, mask);
    stretchBlt(b, 0, 0, pw, ph, a, 0, 0, ow, oh, Rop::SrcCopy);
    if (shadow) {
        drawStateBitmap(Face, r.left, r.top, b, StateStyle::Mono, {ShadowBrush});
    } else {
        const StateColours system{Black, translate(vb3DHighlight), translate(vbButtonShadow)};
        drawStateBitmap(Face, r.left, r.top, b, StateStyle::Disabled, system);
    }
}

void Button_XP::DrawIconPicture(bool normal, const Rect& r, bool shadow)
{
    const int ow = OriginalPicSizeW;
    const int oh = OriginalPicSizeH;
    const QImage& icon = Picture_->image();
    if (normal) {
        // The source is counted in the icon's own pixels: more than ow x oh
        // when it was made for a high-density screen.
        const qreal ratio = icon.devicePixelRatio();
        drawImageScaled(Face, r, icon, {0, 0, qRound(ow * ratio), qRound(oh * ratio)});
        return;
    }
    // New work surfaces start black, which is the transparent colour below.
    Surface a = Surface::compatibleWith(Face, ow, oh);
    Surface b = Surface::compatibleWith(Face, PictureWidth_, PictureHeight_);
    if (shadow) {
        drawStateIcon(a, 0, 0, icon, StateStyle::Mono, {ShadowBrush});
    } else {
        const StateColours system{Black, translate(vb3DHighlight), translate(vbButtonShadow)};
        drawStateIcon(a, 0, 0, icon, StateStyle::Disabled, system);
    }
    stretchBlt(b, 0, 0, r.width(), r.height(), a, 0, 0, ow, oh, Rop::SrcCopy);
    // Black, left by the fresh surfaces and the state drawing, lets the face show through.
    MaskedBlit(Face, Face, b, 0, 0, PictureWidth_, PictureHeight_, r.left, r.top, Black);
}

void Button_XP::MaskedBlit(Surface& destination, const Surface& reference, Surface& source, int sl, int st, int sr,
                           int sb, int dl, int dt, Colour maskColor)
{
    // The transfer sizes are 16-bit: larger pictures are outside its range.
    const int w = qint16(sr - sl);
    const int h = qint16(sb - st);
    // A zero or negative size draws nothing.
    if (w <= 0 || h <= 0)
        return;
    Surface m1(w, h, Surface::Kind::Monochrome, reference.scale());
    Surface m2(w, h, Surface::Kind::Monochrome, reference.scale());
    Surface k1 = Surface::compatibleWith(reference, w, h);
    Surface k2 = Surface::compatibleWith(reference, w, h);

    // The source's background colour is changed only for the mono conversion and restored at once,
    // so the source is left as the caller gave it.
    const Colour oldBack = source.setBkColor(maskColor);
    bitBlt(m1, 0, 0, w, h, source, sl, st, Rop::SrcCopy); // mask colour -> 1, the rest -> 0
    source.setBkColor(oldBack);
    bitBlt(m2, 0, 0, w, h, m1, 0, 0, Rop::NotSrcCopy);

    // The background is read from reference at dl, dt, the destination's own position, so
    // reference must line up with destination; both callers pass Face for each.
    bitBlt(k1, 0, 0, w, h, reference, dl, dt, Rop::SrcCopy);
    bitBlt(k1, 0, 0, w, h, m1, 0, 0, Rop::SrcAnd); // background where transparent
    bitBlt(k2, 0, 0, w, h, source, sl, st, Rop::SrcCopy);
    bitBlt(k2, 0, 0, w, h, m2, 0, 0, Rop::SrcAnd); // picture where opaque
    // k1 is black where the picture is opaque and k2 black where it is transparent, so XOR joins
    // them as OR would.
    bitBlt(k1, 0, 0, w, h, k2, 0, 0, Rop::SrcInvert);
    bitBlt(destination, dl, dt, w, h, k1, 0, 0, Rop::SrcCopy);
}
