/*
 * Checks how Button_XP lays out and draws its picture and caption, mostly by rendering a button
 * and probing pixels or bounding boxes of its face image. Each widget test starts from prepare,
 * which fixes the palette, size, style, colours and caption. It then changes one property or
 * interaction state and compares the redrawn face, or rectangles exposed through
 * Button_XPTestAccess, with numbers derived from the content area. The free placeContent function
 * is checked directly with a 32 x 32 picture and a 13-pixel caption height, and maskedBlit on raw
 * surfaces. Each data-driven slot has a _data partner that fills its QtTest columns.
 */
#include "button_xp.h"
#include "button_xp_testaccess.h"
#include "contentlayout.h"
#include "storedbuttons.h"

#include <QFontMetrics>
#include <QtTest>

// Button_XP's picture and caption: placement, masked pictures in every
// state, and captions with access-key prefixes.
class tst_ButtonContent : public QObject {
    Q_OBJECT

private slots:
    void placeContent_data();
    void placeContent();
    void programButtonsCentreTheirCaption_data();
    void programButtonsCentreTheirCaption();
    void prefixCaptions_data();
    void prefixCaptions();
    void pressedCaptionMoves_data();
    void pressedCaptionMoves();
    void disabledCaptionIsEmbossed();
    void maskedBlitKeysOutTheMaskColour();
    void bitmapPicture_data();
    void bitmapPicture();
    void iconPicture_data();
    void iconPicture();
    void iconShadowStaysWhenLifted();
    void smallerPictureSizeShrinksThePicture_data();
    void smallerPictureSizeShrinksThePicture();
    void unknownPositionKeepsThePreviousPicturePlace();
    void hugePictureSizeLeavesThePictureUndrawn();
};

namespace {

using raster::Rect;

// Face and caption colours set by prepare; inkBox and the pixel probes look for them.
constexpr Colour Grey200 = Colour::rgb(200, 200, 200);
constexpr Colour Red = Colour::rgb(255, 0, 0);
// Shadow and Highlight equal the Dark and Light palette roles set in prepare, and are the exact
// colours the disabled picture rows expect.
constexpr Colour Shadow = Colour::rgb(128, 128, 128);
constexpr Colour Highlight = Colour::rgb(255, 255, 255);

// Gives every test the same starting button: the palette is set before InitProperties, and the
// size, style, colours and caption after it. A grey face (Grey200) and a red caption (Red) can
// then be told apart in the rendered image. The Highlight role is the colour the hover face check
// mentions.
void prepare(Button_XP& button, int style, int w, int h, const QString& caption)
{
    QPalette palette;
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    button.setPalette(palette);
    button.InitProperties();
    button.resize(w, h);
    button.setButtonStyle(style);
    button.setBackColor(Grey200);
    button.setForeColor(Red);
    button.setCaption(caption);
}

// Reads one pixel of the rendered face as a Colour, so it compares directly with the constants.
Colour pixelAt(const Button_XP& button, int x, int y)
{
    return Colour::fromQRgb(button.faceImage().pixel(x, y));
}

// The box of the pixels drawn in (roughly) the red caption colour.
QRect inkBox(const QImage& face)
{
    // Starts null and each matching pixel is united in, so a face with no red pixel yields a null
    // rect; disabledCaptionIsEmbossed relies on that.
    QRect box;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb p = face.pixel(x, y);
            // Loose thresholds also catch antialiased edges of red glyphs, not only exact Red.
            if (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Whether some pixel of area is grey and darker than `below`, or lighter than
// `above` (antialiased glyph edges never hit one exact value).
bool hasGrey(const QImage& face, const QRect& area, int below, int above = 256)
{
    // Both bounds are inclusive, so area must lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = face.pixel(x, y);
            const bool grey = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
            // Passing -1 for below, or leaving above at 256, switches that side off, since no
            // channel is below 0 or above 255.
            if (grey && (qRed(p) < below || qRed(p) > above))
                return true;
        }
    return false;
}

// 32 x 32: the left half `ink`, the right half black (the default mask colour).
QImage halfImage(QRgb ink, QRgb rest)
{
    // ARGB32, so the same helper gives a bitmap with opaque black or an icon with fully
    // transparent pixels, depending on rest.
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, x < 16 ? ink : rest);
    return image;
}

} // namespace

void tst_ButtonContent::placeContent_data()
{
    // Rects are left, top, right, bottom with right and bottom exclusive. Content is the button
    // less a 4-pixel border, and placeContent gets a 32 x 32 picture and a 13-pixel caption
    // height.
    QTest::addColumn<Rect>("content");
    QTest::addColumn<int>("tw");
    QTest::addColumn<int>("position");
    QTest::addColumn<Rect>("picture");
    QTest::addColumn<Rect>("caption");

    const Rect wide{4, 4, 96, 36}; // a 100 x 40 button
    const Rect tall{4, 4, 96, 76}; // a 100 x 80 button
    // Left row: 32 + 4 + 30 = 66 of the 92-pixel width leaves 13 on each side. The picture spans
    // 17 to 49, the caption 53 to 83, and the caption top is 4 + (32 - 13) / 2 = 13.
    QTest::newRow("left of the caption") << wide << 30 << 1 << Rect{17, 4, 49, 36} << Rect{53, 13, 83, 26};
    QTest::newRow("right of the caption") << wide << 30 << 2 << Rect{51, 4, 83, 36} << Rect{17, 13, 47, 26};
    // Above row: 32 + 4 + 13 = 49 of the 72-pixel height leaves 11, so the picture runs from row
    // 15 to 47 and the caption starts 4 below, at 51. Across, each is centred on its own width: 34
    // and 35.
    QTest::newRow("above the caption") << tall << 30 << 0 << Rect{34, 15, 66, 47} << Rect{35, 51, 65, 64};
    QTest::newRow("below the caption") << tall << 30 << 3 << Rect{34, 32, 66, 64} << Rect{35, 15, 65, 28};
    // 92 - (61 + 4 + 32) = -5 halves to -2, not -3.
    QTest::newRow("negative margin truncates") << wide << 61 << 1 << Rect{2, 4, 34, 36} << Rect{38, 13, 99, 26};
    // Position 9 matches no case. The picture keeps the previous rect passed in, {1, 2, 3, 4},
    // while the caption is centred alone at 4 + (92 - 30) / 2 = 35.
    QTest::newRow("unknown position keeps the picture") << wide << 30 << 9 << Rect{1, 2, 3, 4} << Rect{35, 13, 65, 26};
}

void tst_ButtonContent::placeContent()
{
    QFETCH(Rect, content);
    QFETCH(int, tw);
    QFETCH(int, position);
    QFETCH(Rect, picture);
    QFETCH(Rect, caption);

    // The last argument is the previous picture rect, which comes back unchanged for an unknown
    // position.
    const ContentPlacement placed = ::placeContent(content, 32, 32, tw, 13, position, Rect{1, 2, 3, 4});
    QCOMPARE(placed.picture, picture);
    QCOMPARE(placed.caption, caption);
}

void tst_ButtonContent::programButtonsCentreTheirCaption_data()
{
    QTest::addColumn<StoredButton>("which");
    QTest::newRow("Zapisz") << StoredButton::Zapisz;
    QTest::newRow("Cmd_Orginal") << StoredButton::Cmd_Orginal;
    QTest::newRow("cmd_Accept") << StoredButton::cmd_Accept;
}

void tst_ButtonContent::programButtonsCentreTheirCaption()
{
    QFETCH(StoredButton, which);
    QWidget window;
    Button_XP button(&window);
    button.resize(105, 25);
    // The stored settings are read after the resize, so the layout is computed for a 105 x 25
    // button.
    button.ReadProperties(storedButtonSettings(which));

    const Rect content = Button_XPTestAccess::contentRect(button);
    // A 4-pixel border leaves 97 x 17 for the content, the sizes the centring checks below use.
    QCOMPARE(content, (Rect{4, 4, 101, 21}));
    const Rect caption = Button_XPTestAccess::captionRect(button);
    const int tw = caption.width();
    const int th = caption.height();
    QVERIFY(tw > 0 && th > 0);
    QCOMPARE(caption.top, 4 + (17 - th) / 2);
    QCOMPARE(caption.left, 4 + (97 - tw) / 2);
    // Caption in the button text colour, inside the face.
    // The caption is drawn there in the (black) button text colour.
    QVERIFY(hasGrey(button.faceImage(), QRect(caption.left, caption.top, tw, th), 100));
}

void tst_ButtonContent::prefixCaptions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("&Save underlines the S") << QStringLiteral("&Save") << QStringLiteral("Save") << true;
    QTest::newRow("A&&B shows one ampersand") << QStringLiteral("A&&B") << QStringLiteral("A&B") << false;
}

void tst_ButtonContent::prefixCaptions()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(bool, underlined);

    Button_XP button;
    prepare(button, Button_XP::Plain, 100, 25, caption);
    // Metrics of the button's own font, the one its caption is drawn with.
    const QFontMetrics metrics(button.font());
    const Rect at = Button_XPTestAccess::captionRect(button);
    // The caption box is the shown text, without the prefix ampersand, plus one average character
    // width of padding on each side.
    QCOMPARE(at.width(), metrics.horizontalAdvance(shown) + 2 * metrics.averageCharWidth());

    // The same text drawn without prefix processing on the empty face.
    Button_XP blank;
    // An empty caption gives the bare face. The shown string is drawn onto a copy at the same rect
    // with prefix handling off, so any difference from the real face can only be the access-key
    // underline.
    prepare(blank, Button_XP::Plain, 100, 25, QString());
    raster::Surface expected(blank.faceImage());
    expected.setFont(button.font());
    expected.setTextColor(Red);
    Rect r = at;
    raster::DrawTextParams params{20, 1, 1, 1, 0};
    raster::drawTextEx(expected, shown, r, raster::TextWordBreak | raster::TextCenter | raster::TextNoPrefix, &params);

    QRect differing;
    const QImage& face = button.faceImage();
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (face.pixel(x, y) != expected.image().pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    // A&&B underlines nothing, so both faces must match pixel for pixel.
    if (!underlined) {
        QVERIFY(differing.isNull());
        return;
    }
    // Only the underline differs: a line at most two pixels high, under the S.
    QVERIFY(!differing.isNull());
    QVERIFY(differing.height() <= 2);
    // Rebuilds where the centred text starts: caption left, then one average character of padding,
    // then half the slack left after text and padding.
    const int textLeft = at.left + metrics.averageCharWidth()
                         + (at.width() - 2 * metrics.averageCharWidth() - metrics.horizontalAdvance(shown)) / 2;
    QVERIFY(differing.left() >= textLeft - 1);
    QVERIFY(differing.right() <= textLeft + metrics.horizontalAdvance(QStringLiteral("S")));
    // The differing pixels must lie below most of the glyph body, near the baseline where an
    // underline goes.
    QVERIFY(differing.top() > at.top + metrics.ascent() - 2);
}

void tst_ButtonContent::pressedCaptionMoves_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("shift");
    // Styles 0 and 3 shift the caption one pixel right and down when pressed; style 2 leaves it in
    // place.
    QTest::newRow("raised") << 0 << 1;
    QTest::newRow("rounded") << 3 << 1;
    QTest::newRow("highlight stays") << 2 << 0;
}

void tst_ButtonContent::pressedCaptionMoves()
{
    QFETCH(int, style);
    QFETCH(int, shift);
    Button_XP button;
    prepare(button, style, 80, 25, QStringLiteral("Accept"));
    const QRect atRest = inkBox(button.faceImage());
    // Puts the button in the state these rows treat as pressed; the red ink box is then measured
    // again on the redrawn face.
    button.setInteractionState(false, true, false);
    const QRect pressed = inkBox(button.faceImage());
    QVERIFY(!atRest.isNull());
    QCOMPARE(pressed, atRest.translated(shift, shift));
}

void tst_ButtonContent::disabledCaptionIsEmbossed()
{
    Button_XP button;
    prepare(button, Button_XP::Plain, 80, 25, QStringLiteral("HHH"));
    const Rect at = Button_XPTestAccess::captionRect(button);
    // One pixel wider and taller than the caption, so the offset highlight copy falls inside the
    // area.
    const QRect area(at.left, at.top, at.width() + 1, at.height() + 1);
    button.setEnabled(false);
    const QImage& face = button.faceImage();
    // No red ink remains when disabled: the caption is drawn only as grey copies.
    QVERIFY(inkBox(face).isNull());
    QVERIFY(hasGrey(face, area, 160));     // the shadow copy
    QVERIFY(hasGrey(face, area, -1, 235)); // the highlight copy
}

void tst_ButtonContent::maskedBlitKeysOutTheMaskColour()
{
    // A blue 4 x 1 destination, and a source that alternates colour and black.
    raster::Surface destination(4, 1);
    raster::fillRect(destination, destination.rect(), Colour::rgb(0, 0, 255));
    QImage pixels(4, 1, QImage::Format_RGB32);
    pixels.setPixel(0, 0, qRgb(255, 0, 0));
    pixels.setPixel(1, 0, qRgb(0, 0, 0));
    pixels.setPixel(2, 0, qRgb(0, 255, 0));
    pixels.setPixel(3, 0, qRgb(0, 0, 0));
    raster::Surface source(pixels);

    // Black source pixels are keyed out and leave the blue destination showing; the other pixels
    // are copied.
    Button_XPTestAccess::maskedBlit(destination, destination, source, 0, 0, 4, 1, 0, 0, Colour());

    QCOMPARE(destination.pixel(0, 0), Colour::rgb(255, 0, 0));
    QCOMPARE(destination.pixel(1, 0), Colour::rgb(0, 0, 255));
    QCOMPARE(destination.pixel(2, 0), Colour::rgb(0, 255, 0));
    QCOMPARE(destination.pixel(3, 0), Colour::rgb(0, 0, 255));
    // After the call the source background colour must be white again.
    QCOMPARE(source.bkColor(), Colour::rgb(255, 255, 255)); // put back
}

namespace {
// The interaction state bitmapPicture puts the button in before probing.
enum Look { AtRest, Pressed, Lifted, Greyed };
}

void tst_ButtonContent::bitmapPicture_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<Colour>("expected");

    // A 60 x 40 button, no caption: the picture is at (14, 4)-(46, 36),
    // red on the left half, black (transparent) on the right.
    QTest::newRow("ink") << int(AtRest) << QPoint(20, 10) << Red;
    QTest::newRow("mask colour shows the face") << int(AtRest) << QPoint(40, 10) << Grey200;
    // Pressed shifts the picture one pixel right and down. Column 14 then shows the face, and (15,
    // 5) is inside the shifted ink.
    QTest::newRow("pressed moves right and down") << int(Pressed) << QPoint(14, 10) << Grey200;
    QTest::newRow("pressed ink") << int(Pressed) << QPoint(15, 5) << Red;
    // Lifted moves the picture 3 up and left, to (11, 1). Row 34 is below the lifted picture's
    // last row (33) but inside the resting place, where only the grey silhouette shows.
    QTest::newRow("lifted up and left") << int(Lifted) << QPoint(11, 1) << Red;
    QTest::newRow("shadow at the resting place") << int(Lifted) << QPoint(28, 34) << Colour::rgb(146, 146, 146);
    QTest::newRow("disabled: shadow ink") << int(Greyed) << QPoint(20, 10) << Shadow;
    // Disabled, the ink is drawn in Shadow and a Highlight copy is offset toward the lower right.
    // Column 30, just past the red half (14 to 29), therefore shows Highlight.
    QTest::newRow("disabled: highlight below right") << int(Greyed) << QPoint(30, 20) << Highlight;
    QTest::newRow("disabled: mask shows the face") << int(Greyed) << QPoint(40, 10) << Grey200;
}

void tst_ButtonContent::bitmapPicture()
{
    QFETCH(int, look);
    QFETCH(QPoint, probe);
    QFETCH(Colour, expected);

    Button_XP button;
    // Only the Lifted row uses the Highlight style, the one whose hover state lifts the picture.
    prepare(button, look == Lifted ? Button_XP::Highlight : Button_XP::Plain, 60, 40, QString());
    button.setPicture(
        std::make_shared<const StdPicture>(StdPicture::bitmap(halfImage(qRgb(255, 0, 0), qRgb(0, 0, 0)))));
    // The 32 x 32 picture is centred in the 52 x 32 content: left is 4 + (52 - 32) / 2 = 14 and
    // top is 4.
    QCOMPARE(Button_XPTestAccess::pictureRect(button), (Rect{14, 4, 46, 36}));
    switch (look) {
    case Pressed: button.setInteractionState(false, true, true); break;
    case Lifted: button.setInteractionState(false, false, true); break;
    case Greyed: button.setEnabled(false); break;
    default: break;
    }
    if (look == Lifted) {
        // The hover face colour, with the highlight RGB(10, 36, 106).
        QCOMPARE(pixelAt(button, 40, 20), Colour::rgb(181, 190, 214));
    }
    QCOMPARE(pixelAt(button, probe.x(), probe.y()), expected);
}

void tst_ButtonContent::iconPicture_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<Colour>("expected");
    QTest::newRow("opaque half") << true << QPoint(20, 10) << Red;
    QTest::newRow("transparent half") << true << QPoint(40, 10) << Grey200;
    QTest::newRow("disabled ink") << false << QPoint(20, 10) << Shadow;
    QTest::newRow("disabled transparent half") << false << QPoint(40, 10) << Grey200;
}

void tst_ButtonContent::iconPicture()
{
    QFETCH(bool, enabled);
    QFETCH(QPoint, probe);
    QFETCH(Colour, expected);

    Button_XP button;
    prepare(button, Button_XP::Plain, 60, 40, QString());
    button.setPicture(
        std::make_shared<const StdPicture>(StdPicture::icon(halfImage(qRgba(255, 0, 0, 255), qRgba(0, 0, 0, 0)))));
    // Disabled, the opaque half turns Shadow and the transparent half still shows the face.
    button.setEnabled(enabled);
    QCOMPARE(pixelAt(button, probe.x(), probe.y()), expected);
}

// Hovered, a style-2 icon is lifted by 3 pixels; its grey silhouette stays
// at the resting place and shows below and right of the lifted icon.
void tst_ButtonContent::iconShadowStaysWhenLifted()
{
    Button_XP button;
    prepare(button, Button_XP::Highlight, 60, 40, QString());
    button.setPicture(
        std::make_shared<const StdPicture>(StdPicture::icon(halfImage(qRgba(255, 0, 0, 255), qRgba(0, 0, 0, 0)))));
    QCOMPARE(Button_XPTestAccess::pictureRect(button), (Rect{14, 4, 46, 36}));
    // Hover with the Highlight style lifts the icon; the probes then check the ink, the silhouette
    // and the hover face.
    button.setInteractionState(false, false, true);

    QCOMPARE(pixelAt(button, 11, 1), Red);                                     // lifted ink
    QCOMPARE(pixelAt(button, 28, 34), Colour::rgb(146, 146, 146));             // shadow only
    QCOMPARE(pixelAt(button, 40, 20), Colour::rgb(181, 190, 214));             // hover face: transparent half
    QCOMPARE(Button_XPTestAccess::pictureRect(button), (Rect{14, 4, 46, 36})); // put back after drawing
}

void tst_ButtonContent::smallerPictureSizeShrinksThePicture_data()
{
    QTest::addColumn<bool>("icon");
    QTest::newRow("bitmap") << false;
    QTest::newRow("icon") << true;
}

// PictureSize 0 draws the 32 x 32 picture in 16 x 16, centred: its red left
// half becomes the left 8 columns, its transparent half the right 8.
void tst_ButtonContent::smallerPictureSizeShrinksThePicture()
{
    QFETCH(bool, icon);
    Button_XP button;
    prepare(button, Button_XP::Plain, 60, 40, QString());
    // The bitmap's right half is opaque black, the mask colour, while the icon's is
    // alpha-transparent; both must end up showing the face.
    const QImage image = halfImage(qRgba(255, 0, 0, 255), icon ? qRgba(0, 0, 0, 0) : qRgba(0, 0, 0, 255));
    button.setPicture(std::make_shared<const StdPicture>(icon ? StdPicture::icon(image) : StdPicture::bitmap(image)));
    button.setPictureSize(0);

    const Rect at = Button_XPTestAccess::pictureRect(button);
    // 16 x 16 centred in the 52 x 32 content: 4 + (52 - 16) / 2 = 22 across and 4 + (32 - 16) / 2
    // = 12 down. Column 21 and row 28 lie just outside.
    QCOMPARE(at, (Rect{22, 12, 38, 28}));
    QCOMPARE(pixelAt(button, 22, 12), Red);
    // (29, 27) is the last red column and the last row of the scaled picture.
    QCOMPARE(pixelAt(button, 29, 27), Red);
    QCOMPARE(pixelAt(button, 30, 12), Grey200);
    QCOMPARE(pixelAt(button, 21, 12), Grey200);
    QCOMPARE(pixelAt(button, 22, 28), Grey200);
}

// For a position outside 0 to 3 the caption is centred on its own and the
// picture stays where the last layout put it.
void tst_ButtonContent::unknownPositionKeepsThePreviousPicturePlace()
{
    Button_XP button;
    prepare(button, Button_XP::Plain, 120, 40, QStringLiteral("Go"));
    button.setPicture(
        std::make_shared<const StdPicture>(StdPicture::bitmap(halfImage(qRgb(255, 0, 0), qRgb(0, 0, 0)))));
    const Rect pictureBefore = Button_XPTestAccess::pictureRect(button);
    const Rect captionBefore = Button_XPTestAccess::captionRect(button);
    // Before the change, the caption starts 4 pixels right of the picture.
    QCOMPARE(captionBefore.left, pictureBefore.right + 4); // position 1: caption right of the picture

    // The new layout with position 9 keeps the picture rect left by the previous layout.
    button.setPicturePosition(9);

    QCOMPARE(Button_XPTestAccess::pictureRect(button), pictureBefore);
    const Rect caption = Button_XPTestAccess::captionRect(button);
    QCOMPARE(caption.width(), captionBefore.width());
    // A 120 x 40 button has 112 x 32 of content; the caption is centred in all of it, ignoring the
    // picture.
    QCOMPARE(caption.left, 4 + (112 - caption.width()) / 2);
    QCOMPARE(caption.top, 4 + (32 - caption.height()) / 2);
}

// The largest picture size the masked transfer takes would need surfaces of
// gigabytes; the picture is left undrawn and the rest of the face is drawn.
void tst_ButtonContent::hugePictureSizeLeavesThePictureUndrawn()
{
    Button_XP button;
    prepare(button, Button_XP::Plain, 80, 25, QStringLiteral("Accept"));
    // A deep copy, so later redraws cannot alter the reference image.
    const QImage withoutPicture = button.faceImage().copy();
    button.setPicture(
        std::make_shared<const StdPicture>(StdPicture::bitmap(halfImage(qRgb(255, 0, 0), qRgb(0, 0, 0)))));
    button.setPicturePosition(9); // keep the caption where it was
    // The largest 16-bit sizes; the face must come out identical to the one drawn before the
    // picture was set.
    button.setPictureWidth(32767);
    button.setPictureHeight(32767);

    // Forces a redraw, so the comparison sees the face drawn with the new sizes.
    button.Refresh();

    QCOMPARE(button.faceImage(), withoutPicture);
}

// QTEST_MAIN supplies main, which creates the application object and runs every private slot. The
// moc include provides the Q_OBJECT code for this class, which is declared in this .cpp file.
QTEST_MAIN(tst_ButtonContent)
#include "tst_button_content.moc"
