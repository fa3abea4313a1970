/*
 * Checks Button_XP's drawn face pixel by pixel through faceImage, without showing the button. Each
 * test prepares a button with a fixed palette, style, size and back colour. It then sets a state
 * through setInteractionState or setEnabled and compares chosen pixels or whole images with known
 * colours or with another state's face. PictureWindow supplies a parent whose background picture
 * encodes each pixel's position, so a transparent button can be shown to copy the right part of
 * it. Other tests cover the rounded style's window mask, the minimum size, design mode, and
 * redraws on palette and font changes.
 */
#include "backgroundpicture.h"
#include "button_xp.h"
#include "button_xp_testaccess.h"

#include <QResizeEvent>
#include <QtTest>

#include <set>
#include <utility>

// Button_XP's faces, pinned to the pixel: backgrounds, frames of every
// style, the style-3 face in each state, and its window shape.
class tst_ButtonPaint : public QObject {
    Q_OBJECT

private slots:
    void roundedFace_data();
    void roundedFace();
    void disabledRoundedFaceIgnoresInteraction_data();
    void disabledRoundedFaceIgnoresInteraction();
    void rings_data();
    void rings();
    void hoverColourChangeWaitsForNextRedraw();
    void highlightFaces_data();
    void highlightFaces();
    void transparentHighlightShowsParentPictureAtRestOnly();
    void transparentBackgroundByStyle_data();
    void transparentBackgroundByStyle();
    void focusRectangleByStyle_data();
    void focusRectangleByStyle();
    void roundedShapeCutsThreePixelsPerCorner();
    void leavingRoundedStyleRestoresFullRectangle();
    void thinOutlines_data();
    void thinOutlines();
    void wideBevels_data();
    void wideBevels();
    void unknownStyleDrawsAsFlat_data();
    void unknownStyleDrawsAsFlat();
    void designModeDrawsTheRestingLook();
    void designModeHighlightHasNoBorder_data();
    void designModeHighlightHasNoBorder();
    void resizeBelowMinimumGrowsToTenPixels();
    void ambientChangesRedraw();
};

namespace {

// The back colour every prepared button gets, so resting faces and the inner edges of the thin
// styles read as this grey.
constexpr Colour Grey200 = Colour::rgb(200, 200, 200);
constexpr Colour ShadowColour = Colour::rgb(128, 128, 128);  // ColorBtnShadow below
constexpr Colour DarkShadowColour = Colour::rgb(64, 64, 64); // Color3DDkShadow below
constexpr Colour White = Colour::rgb(255, 255, 255);

// Rest to FocusPressed map onto setInteractionState calls; Disabled only turns the widget off and
// keeps the default interaction state.
enum State { Rest, Hover, Pressed, Focus, FocusPressed, Disabled };

// A 200 x 100 window whose background picture has red x and green y at (x, y).
class PictureWindow : public QWidget, public BackgroundPicture {
public:
    // Each pixel's red is its x and its green its y, with blue 100. A transparent button at (20,
    // 10) therefore shows picture pixel (x + 20, y + 10) at its own (x, y).
    PictureWindow() : picture_(200, 100, QImage::Format_RGB32)
    {
        resize(200, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                picture_.setPixel(x, y, qRgb(x, y, 100));
    }
    QImage backgroundPicture() const override { return picture_; }

private:
    QImage picture_;
};

// A button with known system colours, no caption and the given look.
void prepare(Button_XP& button, int style, int w = 105, int h = 25)
{
    // The palette comes first and the back colour last, so the colour set by the test stands over
    // anything the earlier calls set.
    button.setPalette(classicButtonPalette());
    button.InitProperties();
    button.setCaption(QString());
    button.resize(w, h);
    button.setButtonStyle(style);
    button.setBackColor(Grey200);
}

void enter(Button_XP& button, State state)
{
    // The arguments are focus, pressed and hovering. Pressed means pressed while hovering, and
    // FocusPressed means pressed with focus while the pointer is off the button.
    switch (state) {
    case Rest: button.setInteractionState(false, false, false); break;
    case Hover: button.setInteractionState(false, false, true); break;
    case Pressed: button.setInteractionState(false, true, true); break;
    case Focus: button.setInteractionState(true, false, false); break;
    case FocusPressed: button.setInteractionState(true, true, false); break;
    case Disabled: button.setEnabled(false); break;
    }
}

Colour pixelAt(const Button_XP& button, int x, int y)
{
    // Reads the face the button last drew; no redraw is forced, which
    // hoverColourChangeWaitsForNextRedraw relies on.
    return Colour::fromQRgb(button.faceImage().pixel(x, y));
}

QImage faceOf(int style, State state, int w = 60, int h = 25)
{
    Button_XP button;
    prepare(button, style, w, h);
    enter(button, state);
    // copy() detaches the image from the button, which is destroyed on return.
    return button.faceImage().copy();
}

} // namespace

void tst_ButtonPaint::roundedFace_data()
{
    // Points on a 105 x 25 rounded face: the middle of the gradient, the edge lines counted inward
    // from the border, and the dark outline.
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("expected");

    // BackColor RGB(200, 200, 200), 105 x 25: base RGB(248, 248, 250).
    QTest::newRow("normal gradient row 12") << Rest << 50 << 12 << Colour::rgb(236, 236, 235);
    QTest::newRow("normal gradient row 13") << Rest << 50 << 13 << Colour::rgb(235, 235, 234);
    QTest::newRow("normal edge 1") << Rest << 50 << 23 << Colour::rgb(200, 200, 188);
    QTest::newRow("normal edge 2") << Rest << 50 << 22 << Colour::rgb(216, 216, 209);
    QTest::newRow("normal edge 3") << Rest << 103 << 12 << Colour::rgb(212, 212, 204);
    QTest::newRow("normal edge 5") << Rest << 50 << 1 << White;
    QTest::newRow("normal edge 6") << Rest << 50 << 2 << White;
    QTest::newRow("normal edge 7") << Rest << 1 << 12 << Colour::rgb(243, 243, 244);
    QTest::newRow("normal outline left") << Rest << 0 << 12 << DarkShadowColour;
    QTest::newRow("normal outline bottom") << Rest << 50 << 24 << DarkShadowColour;
    // (103, 23), just inside the cut bottom-right corner, takes the outline colour, as (1, 1) does
    // when pressed.
    QTest::newRow("normal corner pixel") << Rest << 103 << 23 << DarkShadowColour;
    // Pressed: pb = RGB(216, 216, 209), gradient from the bottom up.
    QTest::newRow("pressed gradient row 12") << Pressed << 50 << 12 << Colour::rgb(208, 208, 201);
    QTest::newRow("pressed edge 1") << Pressed << 50 << 23 << Colour::rgb(232, 232, 226);
    QTest::newRow("pressed edge 5") << Pressed << 50 << 1 << Colour::rgb(184, 184, 175);
    QTest::newRow("pressed edge 7") << Pressed << 1 << 12 << Colour::rgb(184, 184, 175);
    QTest::newRow("pressed edge 8") << Pressed << 2 << 12 << Colour::rgb(194, 194, 186);
    QTest::newRow("pressed outline") << Pressed << 104 << 12 << DarkShadowColour;
    QTest::newRow("pressed corner pixel") << Pressed << 1 << 1 << DarkShadowColour;
    // Disabled: flat face, plain outline.
    QTest::newRow("disabled face") << Disabled << 50 << 12 << Colour::rgb(224, 224, 219);
    QTest::newRow("disabled face top row") << Disabled << 50 << 1 << Colour::rgb(224, 224, 219);
    QTest::newRow("disabled outline") << Disabled << 0 << 12 << Colour::rgb(164, 164, 141);
    QTest::newRow("disabled corner pixel") << Disabled << 1 << 1 << Colour::rgb(176, 176, 157);
}

void tst_ButtonPaint::roundedFace()
{
    QFETCH(State, state);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, expected);

    Button_XP button;
    prepare(button, Button_XP::Rounded);
    enter(button, state);
    QCOMPARE(pixelAt(button, x, y), expected);
}

void tst_ButtonPaint::disabledRoundedFaceIgnoresInteraction_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovering");
    QTest::newRow("focus") << true << false << false;
    QTest::newRow("pressed") << false << true << false;
    QTest::newRow("hovering") << false << false << true;
    QTest::newRow("all") << true << true << true;
}

void tst_ButtonPaint::disabledRoundedFaceIgnoresInteraction()
{
    QFETCH(bool, focus);
    QFETCH(bool, pressed);
    QFETCH(bool, hovering);
    // faceOf draws at 60 x 25, so the button below is prepared at the same size for a whole-image
    // comparison.
    const QImage plain = faceOf(Button_XP::Rounded, Disabled);

    Button_XP button;
    prepare(button, Button_XP::Rounded, 60, 25);
    button.setEnabled(false);
    // Any mix of focus, pressed and hover on a disabled button must draw the very same face.
    button.setInteractionState(focus, pressed, hovering);
    QCOMPARE(button.faceImage(), plain);
}

void tst_ButtonPaint::rings_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("expected");

    // Focus and hover rings sampled near each border of the 105 x 25 face.
    QTest::newRow("focus -33") << Focus << 50 << 23 << Colour::rgb(107, 137, 191);
    QTest::newRow("focus +65") << Focus << 50 << 1 << Colour::rgb(205, 235, 255);
    QTest::newRow("focus +50") << Focus << 50 << 2 << Colour::rgb(190, 220, 255);
    QTest::newRow("focus +31 left") << Focus << 2 << 12 << Colour::rgb(171, 201, 255);
    QTest::newRow("focus +31 right") << Focus << 102 << 12 << Colour::rgb(171, 201, 255);
    QTest::newRow("focus ring frame") << Focus << 1 << 12 << Colour::rgb(140, 170, 230);
    QTest::newRow("focus ring frame bottom") << Focus << 50 << 22 << Colour::rgb(140, 170, 230);
    QTest::newRow("hover -40") << Hover << 50 << 23 << Colour::rgb(185, 113, 57);
    QTest::newRow("hover +90") << Hover << 50 << 1 << Colour::rgb(255, 243, 104);
    QTest::newRow("hover +35") << Hover << 50 << 2 << Colour::rgb(255, 188, 83);
    QTest::newRow("hover +20") << Hover << 2 << 12 << Colour::rgb(245, 173, 78);
    QTest::newRow("hover ring frame") << Hover << 103 << 12 << Colour::rgb(225, 153, 71);
    // A focused press draws no ring: (50, 23) has RGB(232, 232, 226), the pressed face's own edge
    // colour.
    QTest::newRow("focused press shows no ring") << FocusPressed << 50 << 23 << Colour::rgb(232, 232, 226);
}

void tst_ButtonPaint::rings()
{
    QFETCH(State, state);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, expected);

    Button_XP button;
    prepare(button, Button_XP::Rounded);
    enter(button, state);
    QCOMPARE(pixelAt(button, x, y), expected);
}

void tst_ButtonPaint::hoverColourChangeWaitsForNextRedraw()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded);
    // Turned off so that the custom hover colour is the one drawn.
    button.setXPDefaultColors(false);
    enter(button, Hover);
    const QImage before = button.faceImage().copy();

    button.setXPColor_Hover(Colour::rgb(0, 100, 0));
    // Setting the colour alone does not redraw the face.
    QCOMPARE(button.faceImage(), before);

    button.Refresh();
    // After Refresh the left ring pixel (1, 12) has the new colour.
    QCOMPARE(pixelAt(button, 1, 12), Colour::rgb(0, 100, 0));
}

void tst_ButtonPaint::highlightFaces_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<State>("state");
    QTest::addColumn<Colour>("face");
    QTest::addColumn<Colour>("edge");

    // Two highlight colours. The faces are derived from it, and the left column shows the border,
    // drawn in the text colour.
    const QColor classic(10, 36, 106);
    const QColor luna(49, 106, 197);
    const Colour text = Colour::rgb(0, 0, 0);
    QTest::newRow("classic hovered") << classic << Hover << Colour::rgb(181, 190, 214) << text;
    QTest::newRow("classic pressed") << classic << Pressed << Colour::rgb(166, 175, 214) << text;
    QTest::newRow("luna hovered") << luna << Hover << Colour::rgb(220, 255, 255) << text;
    QTest::newRow("luna pressed") << luna << Pressed << Colour::rgb(205, 245, 255) << text;
    // At rest both points are the back colour, so no border is drawn.
    QTest::newRow("at rest: BackColor, no border") << classic << Rest << Grey200 << Grey200;
    // FocusPressed is pressed without hover: it draws the pressed face but no border.
    QTest::newRow("pressed off the button: no border")
        << classic << FocusPressed << Colour::rgb(166, 175, 214) << Colour::rgb(166, 175, 214);
}

void tst_ButtonPaint::highlightFaces()
{
    QFETCH(QColor, highlight);
    QFETCH(State, state);
    QFETCH(Colour, face);
    QFETCH(Colour, edge);

    Button_XP button;
    prepare(button, Button_XP::Highlight);
    QPalette palette = button.palette();
    palette.setColor(QPalette::Highlight, highlight);
    button.setPalette(palette);
    enter(button, state);
    QCOMPARE(pixelAt(button, 50, 12), face);
    QCOMPARE(pixelAt(button, 0, 12), edge);
}

void tst_ButtonPaint::transparentHighlightShowsParentPictureAtRestOnly()
{
    PictureWindow window;

    Button_XP button(&window);
    prepare(button, Button_XP::Highlight, 60, 25);
    button.move(20, 10);
    button.setTransparentBG(true);
    // The button sits at (20, 10), so its pixel (5, 12) shows picture pixel (25, 22), which is
    // RGB(25, 22, 100).
    QCOMPARE(pixelAt(button, 5, 12), Colour::rgb(25, 22, 100));

    enter(button, Hover);
    // Hovered, it draws the solid hover face over the picture.
    QCOMPARE(pixelAt(button, 5, 12), Colour::rgb(181, 190, 214));
}

void tst_ButtonPaint::transparentBackgroundByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("showsPicture");
    QTest::newRow("raised") << 0 << Rest << true;
    QTest::newRow("flat") << 1 << Rest << true;
    QTest::newRow("flat hovered") << 1 << Hover << true;
    QTest::newRow("flat pressed") << 1 << Pressed << true;
    QTest::newRow("plain") << 4 << Rest << true;
    QTest::newRow("7 as flat") << 7 << Rest << true;
    // Highlight pressed and Rounded cover the picture; every other row must show it.
    QTest::newRow("highlight pressed: solid colour") << 2 << Pressed << false;
    QTest::newRow("rounded: the face covers it") << 3 << Rest << false;
}

// Every style but 2 and 3 shows the parent's picture behind it whatever its
// state; the outlines are drawn over it.
void tst_ButtonPaint::transparentBackgroundByStyle()
{
    QFETCH(int, style);
    QFETCH(State, state);
    QFETCH(bool, showsPicture);

    PictureWindow window;

    Button_XP button(&window);
    prepare(button, style, 60, 25);
    button.move(20, 10);
    button.setTransparentBG(true); // after the style: style 3 turned it off
    enter(button, state);

    // (30, 12) plus the offset (20, 10) is picture pixel (50, 22), so a copied background reads
    // RGB(50, 22, 100).
    QCOMPARE(pixelAt(button, 30, 12) == Colour::rgb(50, 22, 100), showsPicture);
}

void tst_ButtonPaint::focusRectangleByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("showFocusRect");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("raised") << 0 << true << true;
    QTest::newRow("raised, ShowFocusRect off") << 0 << false << false;
    QTest::newRow("flat") << 1 << true << true;
    QTest::newRow("highlight") << 2 << true << true;
    QTest::newRow("highlight, ShowFocusRect off") << 2 << false << false;
    QTest::newRow("rounded never") << 3 << true << false;
    QTest::newRow("plain") << 4 << true << true;
    QTest::newRow("plain, ShowFocusRect off") << 4 << false << false;
}

// The dotted rectangle at (4, 4, W - 4, H - 4) inverts its first pixel.
void tst_ButtonPaint::focusRectangleByStyle()
{
    QFETCH(int, style);
    QFETCH(bool, showFocusRect);
    QFETCH(bool, drawn);

    Button_XP button;
    prepare(button, style, 60, 25);
    button.setShowFocusRect(showFocusRect);
    // Sampled before and after focus at (4, 4), the first corner of the dotted rectangle.
    const Colour unfocused = pixelAt(button, 4, 4);
    enter(button, Focus);
    const Colour focused = pixelAt(button, 4, 4);

    // XOR with 0xFFFFFF inverts the RGB bits, so Grey200 becomes RGB(55, 55, 55).
    QCOMPARE(focused == Colour::fromStored(unfocused.stored() ^ 0xFFFFFFu), drawn);
    QCOMPARE(focused == unfocused, !drawn);
    // (5, 4) is a gap in the dotted line, so it never changes.
    QCOMPARE(pixelAt(button, 5, 4), unfocused);
}

void tst_ButtonPaint::roundedShapeCutsThreePixelsPerCorner()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded, 105, 25);
    // Three pixels at each corner of 105 x 25: the corner itself and one neighbour along each of
    // its two edges.
    const std::set<std::pair<int, int>> missing{{0, 0},  {1, 0},  {0, 1},  {104, 0},  {103, 0},  {104, 1},
                                                {0, 24}, {1, 24}, {0, 23}, {104, 24}, {103, 24}, {104, 23}};
    const QRegion shape = button.buttonRegion();
    // The widget's mask is that same region.
    QCOMPARE(button.mask(), shape);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 105; ++x) {
            const bool outside = missing.count({x, y}) > 0;
            QVERIFY2(shape.contains(QPoint(x, y)) != outside, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // The region ends at the width; column 105 lies outside.
    QVERIFY(!shape.contains(QPoint(105, 10)));
}

void tst_ButtonPaint::leavingRoundedStyleRestoresFullRectangle()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded);
    // While rounded, the button carries a non-empty mask.
    QVERIFY(!button.mask().isEmpty());
    button.setButtonStyle(Button_XP::Highlight);
    // Switching to Highlight clears both the mask and the region.
    QVERIFY(button.mask().isEmpty());
    QVERIFY(button.buttonRegion().isEmpty());
}

void tst_ButtonPaint::thinOutlines_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("defaultButton");
    QTest::addColumn<QList<Colour>>("edges"); // left, top, right, bottom, inner right, inner bottom
    QTest::addColumn<bool>("focusRect");

    // L, D and F stand for the light edge, the shadow and the face.
    const Colour L = White, D = ShadowColour, F = Grey200;
    using Edges = QList<Colour>;
    QTest::newRow("raised at rest") << 0 << Rest << false << Edges{L, L, D, D, F, F} << false;
    QTest::newRow("raised with focus: default outline") << 0 << Focus << false << Edges{L, L, D, D, D, D} << true;
    QTest::newRow("raised pressed with focus: sunken") << 0 << FocusPressed << false << Edges{D, D, L, L, F, F} << true;
    QTest::newRow("raised hovered") << 0 << Hover << false << Edges{L, L, D, D, F, F} << false;
    QTest::newRow("flat at rest with focus: no outline") << 1 << Focus << false << Edges{F, F, F, F, F, F} << true;
    QTest::newRow("flat hovered: raised") << 1 << Hover << false << Edges{L, L, D, D, F, F} << false;
    QTest::newRow("flat pressed: sunken") << 1 << Pressed << false << Edges{D, D, L, L, F, F} << false;
    QTest::newRow("flat default button") << 1 << Rest << true << Edges{L, L, F, F, D, D} << false;
    QTest::newRow("plain with focus: focus only") << 4 << Focus << false << Edges{F, F, F, F, F, F} << true;
    QTest::newRow("plain without focus rectangle") << 4 << Rest << false << Edges{F, F, F, F, F, F} << false;
}

void tst_ButtonPaint::thinOutlines()
{
    QFETCH(int, style);
    QFETCH(State, state);
    QFETCH(bool, defaultButton);
    QFETCH(QList<Colour>, edges);
    QFETCH(bool, focusRect);

    Button_XP button;
    prepare(button, style, 60, 25);
    button.setDefaultButton(defaultButton);
    enter(button, state);

    // Sample points on 60 x 25: the left column, the top row, right column 59, bottom row 24, and
    // the inner column 58 and row 23 where the default outline falls.
    const QList<Colour> actual{pixelAt(button, 0, 12),  pixelAt(button, 30, 0),  pixelAt(button, 59, 12),
                               pixelAt(button, 30, 24), pixelAt(button, 58, 12), pixelAt(button, 30, 23)};
    QCOMPARE(actual, edges);
    // The dotted focus rectangle inverts (4, 4) and leaves (5, 4).
    const Colour inverted = Colour::rgb(55, 55, 55);
    QCOMPARE(pixelAt(button, 4, 4), focusRect ? inverted : Grey200);
    QCOMPARE(pixelAt(button, 5, 4), Grey200);
}

void tst_ButtonPaint::wideBevels_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Colour>("top");
    QTest::addColumn<Colour>("secondRow");
    QTest::addColumn<Colour>("right");

    // Base 200 and depth 8: lines step +8 outwards, frames ShiftColor -8 outwards.
    QTest::newRow("raised") << Rest << Colour::rgb(224, 224, 224) << Colour::rgb(216, 216, 216)
                            << Colour::rgb(176, 176, 177);
    QTest::newRow("sunken") << Pressed << Colour::rgb(176, 176, 177) << Colour::rgb(184, 184, 184)
                            << Colour::rgb(224, 224, 224);
    // The default outline is the raised bevel with depth 8 + 3.
    QTest::newRow("default") << Focus << Colour::rgb(233, 233, 233) << Colour::rgb(222, 222, 222)
                             << Colour::rgb(167, 167, 169);
}

void tst_ButtonPaint::wideBevels()
{
    QFETCH(State, state);
    QFETCH(Colour, top);
    QFETCH(Colour, secondRow);
    QFETCH(Colour, right);

    Button_XP button;
    prepare(button, Button_XP::Raised, 60, 25);
    // A wider bevel, so the first two rows and the right column show separate steps.
    button.setBEVEL(2);
    enter(button, state);
    QCOMPARE(pixelAt(button, 30, 0), top);
    QCOMPARE(pixelAt(button, 30, 1), secondRow);
    QCOMPARE(pixelAt(button, 59, 12), right);
}

void tst_ButtonPaint::unknownStyleDrawsAsFlat_data()
{
    QTest::addColumn<State>("state");
    QTest::newRow("rest") << Rest;
    QTest::newRow("hover") << Hover;
    QTest::newRow("pressed") << Pressed;
    QTest::newRow("focus") << Focus;
    QTest::newRow("disabled") << Disabled;
}

void tst_ButtonPaint::unknownStyleDrawsAsFlat()
{
    QFETCH(State, state);
    // Style 7 is no known style and must draw exactly like Flat in every state.
    QCOMPARE(faceOf(7, state), faceOf(Button_XP::Flat, state));
}

void tst_ButtonPaint::designModeDrawsTheRestingLook()
{
    Button_XP rounded;
    prepare(rounded, Button_XP::Rounded, 60, 25);
    rounded.setDesignMode(true);
    enter(rounded, Pressed);
    // In design mode a pressed rounded face equals a resting one.
    QCOMPARE(rounded.faceImage(), faceOf(Button_XP::Rounded, Rest));

    Button_XP raised;
    prepare(raised, Button_XP::Raised, 60, 25);
    raised.setDesignMode(true);
    raised.setDefaultButton(true);
    enter(raised, Hover);
    // The default-button outline and hover are both left out in design mode.
    QCOMPARE(raised.faceImage(), faceOf(Button_XP::Raised, Rest));
}

void tst_ButtonPaint::designModeHighlightHasNoBorder_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<Colour>("face");
    QTest::newRow("rest") << Rest << Grey200;
    QTest::newRow("hovered: the hover colour still") << Hover << Colour::rgb(181, 190, 214);
}

// In a form designer style 2 paints its background once more in place of the
// border, which is left out even when it is asked for always.
void tst_ButtonPaint::designModeHighlightHasNoBorder()
{
    QFETCH(State, state);
    QFETCH(Colour, face);
    Button_XP button;
    prepare(button, Button_XP::Highlight, 60, 25);
    // Asked for always, the border is still left out in design mode.
    button.setXPShowBorderAlways(true);
    button.setDesignMode(true);
    enter(button, state);
    QCOMPARE(pixelAt(button, 30, 12), face);
    QCOMPARE(pixelAt(button, 0, 12), face);
    QCOMPARE(pixelAt(button, 30, 0), face);
}

void tst_ButtonPaint::resizeBelowMinimumGrowsToTenPixels()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded, 60, 25);
    button.resize(5, 5);
    // The button is never shown, so the resize event is sent by hand to run its handler with the
    // old size 60 x 25.
    QResizeEvent resized(QSize(5, 5), QSize(60, 25));
    QCoreApplication::sendEvent(&button, &resized);
    // Below the minimum the button grows to 10 x 10, and the face follows.
    QCOMPARE(button.size(), QSize(10, 10));
    QCOMPARE(button.faceImage().size(), QSize(10, 10));
    QVERIFY(button.buttonRegion().contains(QPoint(9, 5)));
    // (9, 9) is a cut corner of the rounded shape, while (9, 5) on the right edge stays inside.
    QVERIFY(!button.buttonRegion().contains(QPoint(9, 9)));
}

void tst_ButtonPaint::ambientChangesRedraw()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded);
    // The left outline is drawn in the palette's shadow colour.
    QCOMPARE(pixelAt(button, 0, 12), DarkShadowColour);

    QPalette palette = button.palette();
    palette.setColor(QPalette::Shadow, QColor(0, 0, 90));
    button.setPalette(palette);
    // A palette change alone redraws the face with the new shadow.
    QCOMPARE(pixelAt(button, 0, 12), Colour::rgb(0, 0, 90));

    const quint64 before = Button_XPTestAccess::refreshCount(button);
    QFont font = button.font();
    font.setPointSize(font.pointSize() + 4);
    // Calls QWidget::setFont directly, so the redraw must come from Qt's font change notification
    // rather than from any font setter of the button.
    button.QWidget::setFont(font);
    QVERIFY(Button_XPTestAccess::refreshCount(button) > before);
}

QTEST_MAIN(tst_ButtonPaint)
#include "tst_button_paint.moc"
