#include "button_xp.h"
#include "button_xp_testaccess.h"
#include "classicframe.h"
#include "panelbevel.h"
#include "raster.h"
#include "spinbutton.h"
#include "storedbuttons.h"

#include <QPainter>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>

using namespace raster;

// Drawing for screens whose device pixel ratio is not 1: the raster layer,
// the self-drawn button and the controls painted with QPainter. The rule
// under test is the one raster.h writes down: every logical pixel covers the
// device pixels floor(x * ratio + 0.5) .. floor((x + 1) * ratio + 0.5) - 1,
// text is drawn at device resolution.
class tst_DisplayScale : public QObject {
    Q_OBJECT

private slots:
    void surfaceCountsInLogicalPixels_data();
    void surfaceCountsInLogicalPixels();
    void linesAndRectanglesFillWholeDevicePixels_data();
    void linesAndRectanglesFillWholeDevicePixels();
    void picturesAreNeverBlended_data();
    void picturesAreNeverBlended();
    void highResolutionPictureIsDrawnPixelForPixel();
    void blitsBetweenSurfacesOfOneScale_data();
    void blitsBetweenSurfacesOfOneScale();
    void textIsDrawnAtDeviceResolution_data();
    void textIsDrawnAtDeviceResolution();

    void buttonGeometryScales_data();
    void buttonGeometryScales();
    void buttonCaptionIsDrawnAtDeviceResolution_data();
    void buttonCaptionIsDrawnAtDeviceResolution();
    void buttonPictureIsPlacedInDevicePixels();
    void buttonHighResolutionPictureIsDrawnPixelForPixel_data();
    void buttonHighResolutionPictureIsDrawnPixelForPixel();
    void buttonRedrawsForANewRatio();
    void buttonFollowsItsScreen();

    void paintedControlsFillWholeDevicePixels_data();
    void paintedControlsFillWholeDevicePixels();
};

namespace {

constexpr Colour Grey = Colour::rgb(0x80, 0x80, 0x80);
constexpr Colour Red = Colour::rgb(0xFF, 0, 0);
constexpr Colour Blue = Colour::rgb(0, 0, 0xFF);
constexpr Colour Grey200 = Colour::rgb(200, 200, 200);

int device(int v, qreal ratio)
{
    return int(std::floor(v * ratio + 0.5));
}

void addRatios(const QList<qreal>& ratios = {1.0, 1.25, 1.5, 1.75, 2.0})
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : ratios)
        QTest::addRow("%g", ratio) << ratio;
}

// A picture drawn at ratio 1, enlarged the way the rule places its pixels
// at ratio: each pixel fills its whole device block.
QImage blockEnlarged(const QImage& image, qreal ratio)
{
    QImage out(device(image.width(), ratio), device(image.height(), ratio), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int Y = device(y, ratio); Y < device(y + 1, ratio); ++Y)
            for (int x = 0; x < image.width(); ++x)
                for (int X = device(x, ratio); X < device(x + 1, ratio); ++X)
                    out.setPixel(X, Y, image.pixel(x, y));
    return out;
}

// The same pixels, whatever devicePixelRatio the images carry.
bool samePixels(const QImage& a, const QImage& b)
{
    QImage plainA = a.convertToFormat(QImage::Format_RGB32);
    QImage plainB = b.convertToFormat(QImage::Format_RGB32);
    plainA.setDevicePixelRatio(1);
    plainB.setDevicePixelRatio(1);
    return plainA == plainB;
}

// Share of the pixels of area that differ between two images of one size.
double differingShare(const QImage& a, const QImage& b, const QRect& area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return double(differing) / double(area.width() * area.height());
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000u);
    return colours;
}

// The box of the pixels that are not the paper colour.
QRect inkBox(const QImage& image, QRgb paper)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != (paper | 0xFF000000u))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Every line and rectangle primitive, some of them overlapping, on a 23 x 17 surface.
void drawFigure(Surface& s)
{
    fillRect(s, s.rect(), Grey);
    frameRect(s, {1, 1, 22, 16}, Red);
    drawLine(s, 3, 3, 20, 3, Blue);   // horizontal
    drawLine(s, 19, 4, 19, 14, Blue); // vertical
    drawLine(s, 3, 5, 15, 14, White); // steep and shallow steps
    drawLine(s, 15, 5, 4, 8, Red);    // right to left
    lineTo(s, 4, 14);
    setPixel(s, 11, 11, Black);
    fillRect(s, {6, 10, 9, 12}, Blue);
    drawFocusRect(s, {2, 2, 21, 15});
}

Surface figureAt(qreal ratio)
{
    Surface s(23, 17, Surface::Kind::Colour, ratio);
    drawFigure(s);
    return s;
}

QFont captionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

// A style-3 button with the given caption and known colours.
void prepare(Button_XP& button, int style, const QString& caption, int w = 113, int h = 25)
{
    button.setPalette(classicButtonPalette());
    button.InitProperties();
    button.resize(w, h);
    button.setButtonStyle(style);
    button.setBackColor(Grey200);
    button.setCaption(caption);
}

QImage faceAt(Button_XP& button, qreal ratio)
{
    Button_XPTestAccess::setRatio(button, ratio);
    button.Refresh();
    return button.faceImage().copy();
}

} // namespace

void tst_DisplayScale::surfaceCountsInLogicalPixels_data()
{
    addRatios();
}

void tst_DisplayScale::surfaceCountsInLogicalPixels()
{
    QFETCH(qreal, ratio);
    Surface s(23, 17, Surface::Kind::Monochrome, ratio);
    QCOMPARE(s.width(), 23);
    QCOMPARE(s.height(), 17);
    QCOMPARE(s.scale(), ratio);
    QCOMPARE(s.image().size(), QSize(device(23, ratio), device(17, ratio)));
    QCOMPARE(s.image().devicePixelRatio(), ratio);

    const Surface made = Surface::compatibleWith(s, 5, 4);
    QCOMPARE(made.scale(), ratio);
    QVERIFY(made.isMonochrome());
    QCOMPARE(made.image().size(), QSize(device(5, ratio), device(4, ratio)));

    // A picture carrying a ratio keeps it, and its logical size.
    QImage picture(device(23, ratio), device(17, ratio), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    const Surface fromPicture(picture);
    QCOMPARE(fromPicture.scale(), ratio);
    QCOMPARE(fromPicture.width(), 23);
    QCOMPARE(fromPicture.height(), 17);
}

void tst_DisplayScale::linesAndRectanglesFillWholeDevicePixels_data()
{
    addRatios();
}

// Lines at ratio 2 are exactly two device pixels wide, and at fractional
// ratios one or two whole pixels: the figure is its ratio-1 picture with
// every pixel grown to its device block, no pixel more, less or blended.
void tst_DisplayScale::linesAndRectanglesFillWholeDevicePixels()
{
    QFETCH(qreal, ratio);
    const QImage expected = blockEnlarged(figureAt(1).image(), ratio);
    const Surface drawn = figureAt(ratio);
    QVERIFY(samePixels(drawn.image(), expected));

    // pixel() reads the logical pixel.
    QCOMPARE(drawn.pixel(11, 11), Black);
    QCOMPARE(drawn.pixel(1, 8), Red);

    // The focus rectangle drawn twice more leaves the face as it was.
    Surface again = figureAt(ratio);
    drawFocusRect(again, {2, 2, 21, 15});
    drawFocusRect(again, {2, 2, 21, 15});
    QVERIFY(samePixels(again.image(), drawn.image()));
}

void tst_DisplayScale::picturesAreNeverBlended_data()
{
    addRatios();
}

// Pictures of ratio 1 on a scaled surface: enlarged by nearest neighbour,
// only their own colours and the state colours appear; at whole ratios
// each picture pixel is exactly its device block.
void tst_DisplayScale::picturesAreNeverBlended()
{
    QFETCH(qreal, ratio);
    Surface bitmap(5, 4);
    fillRect(bitmap, bitmap.rect(), White);
    drawLine(bitmap, 0, 1, 5, 1, Blue);
    setPixel(bitmap, 2, 3, Red);
    QImage icon(5, 4, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int x = 0; x < 5; ++x)
        icon.setPixel(x, x % 4, qRgba(0, 255, 0, 255));

    const auto draw = [&](qreal r) {
        Surface s(23, 17, Surface::Kind::Colour, r);
        fillRect(s, s.rect(), Grey);
        drawStateBitmap(s, 1, 1, bitmap, StateStyle::Normal);
        drawStateBitmap(s, 8, 1, bitmap, StateStyle::Disabled, {Black, White, Black});
        drawStateBitmap(s, 15, 1, bitmap, StateStyle::Mono, {Red});
        drawStateIcon(s, 1, 8, icon, StateStyle::Normal);
        drawStateIcon(s, 8, 8, icon, StateStyle::Disabled, {Black, White, Black});
        drawImageScaled(s, {14, 7, 24, 15}, icon, {0, 0, 5, 4});
        stretchBlt(s, 1, 13, 10, 4, bitmap, 0, 0, 5, 4, Rop::SrcCopy);
        return s;
    };
    const Surface drawn = draw(ratio);
    const QSet<QRgb> allowed{Grey.toQRgb(), White.toQRgb(), Blue.toQRgb(),
                             Red.toQRgb(),  Black.toQRgb(), qRgb(0, 255, 0)};
    QVERIFY(allowed.contains(coloursOf(drawn.image())));
    if (ratio == std::floor(ratio))
        QVERIFY(samePixels(drawn.image(), blockEnlarged(draw(1).image(), ratio)));
}

// A picture that has the device pixels (a 2x picture) is drawn with every
// one of them, not as a stretched 1x picture.
void tst_DisplayScale::highResolutionPictureIsDrawnPixelForPixel()
{
    QImage icon(10, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            icon.setPixel(x, y, qRgba(x * 20, y * 30, 90, 255));
    icon.setDevicePixelRatio(2);

    Surface s(20, 12, Surface::Kind::Colour, 2);
    drawStateIcon(s, 3, 2, icon, StateStyle::Normal);
    const QImage block = s.image().copy(6, 4, 10, 8);
    QVERIFY(samePixels(block, icon));
    QCOMPARE(QColor(s.image().pixel(5, 4)), QColor(Qt::black)); // left of the picture, untouched
    QCOMPARE(QColor(s.image().pixel(16, 4)), QColor(Qt::black));

    Surface target(20, 12, Surface::Kind::Colour, 2);
    drawStateBitmap(target, 3, 2, Surface(icon.convertToFormat(QImage::Format_RGB32)), StateStyle::Normal);
    QVERIFY(samePixels(target.image().copy(6, 4, 10, 8), icon));
}

void tst_DisplayScale::blitsBetweenSurfacesOfOneScale_data()
{
    addRatios();
}

// Block transfers keep the kinds' conversions at every ratio: the masked
// copy of the button (colour to monochrome and back) over the figure.
void tst_DisplayScale::blitsBetweenSurfacesOfOneScale()
{
    QFETCH(qreal, ratio);
    const auto compose = [](qreal r) {
        Surface destination = figureAt(r);
        Surface source = Surface::compatibleWith(destination, 8, 6);
        fillRect(source, source.rect(), Red);
        fillRect(source, {2, 2, 6, 4}, Blue);
        Button_XPTestAccess::maskedBlit(destination, destination, source, 0, 0, 8, 6, 12, 9, Red);
        bitBlt(destination, 0, 0, 4, 4, destination, 10, 10, Rop::SrcCopy);
        return destination;
    };
    const Surface drawn = compose(ratio);
    QVERIFY(coloursOf(figureAt(ratio).image()).contains(coloursOf(drawn.image())));
    // The blue core lands on the logical place, the red mask colour nowhere.
    QCOMPARE(drawn.pixel(15, 12), Blue);
    QCOMPARE(drawn.pixel(12, 9), figureAt(ratio).pixel(12, 9));
    if (ratio == std::floor(ratio))
        QVERIFY(samePixels(drawn.image(), blockEnlarged(compose(1).image(), ratio)));
}

void tst_DisplayScale::textIsDrawnAtDeviceResolution_data()
{
    addRatios({1.25, 1.5, 1.75, 2.0});
}

// The layout is logical (the same measured rectangle at every ratio); the
// glyphs are drawn for the device pixels: as tall as the ratio says, and not
// the ratio-1 text enlarged.
void tst_DisplayScale::textIsDrawnAtDeviceResolution()
{
    QFETCH(qreal, ratio);
    const QString text = QStringLiteral("Original Settings");
    const auto render = [&](qreal r, Rect& measured) {
        Surface s(120, 20, Surface::Kind::Colour, r);
        fillRect(s, s.rect(), White);
        s.setFont(captionFont());
        measured = {0, 0, 120, 20};
        drawTextEx(s, text, measured, TextCalcRect | TextSingleLine);
        Rect box{0, 0, 120, 20};
        drawTextEx(s, text, box, TextSingleLine | TextCenter | TextVCenter);
        return s;
    };
    Rect measuredAtOne;
    Rect measured;
    const QImage one = render(1, measuredAtOne).image();
    const QImage scaled = render(ratio, measured).image();
    QCOMPARE(measured, measuredAtOne);

    const QRect inkOne = inkBox(one, qRgb(255, 255, 255));
    const QRect ink = inkBox(scaled, qRgb(255, 255, 255));
    QVERIFY(!inkOne.isEmpty());
    QVERIFY2(std::abs(ink.height() - inkOne.height() * ratio) <= 2 * ratio,
             qPrintable(QStringLiteral("ink %1 high, %2 at 1").arg(ink.height()).arg(inkOne.height())));
    QVERIFY(std::abs(ink.width() - inkOne.width() * ratio) <= 4 * ratio);

    const QImage stretched = blockEnlarged(one, ratio);
    const double share = differingShare(scaled, stretched, ink | inkBox(stretched, qRgb(255, 255, 255)));
    QVERIFY2(share > 0.15, qPrintable(QString::number(share)));
}

// clang-format off
void tst_DisplayScale::buttonGeometryScales_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
        QTest::addRow("rounded rest %g", ratio) << int(Button_XP::Rounded) << false << false << false << ratio;
        QTest::addRow("rounded focus hover %g", ratio) << int(Button_XP::Rounded) << true << false << true << ratio;
        QTest::addRow("rounded pressed %g", ratio) << int(Button_XP::Rounded) << false << true << true << ratio;
        QTest::addRow("raised focus %g", ratio) << int(Button_XP::Raised) << true << false << false << ratio;
        QTest::addRow("flat pressed %g", ratio) << int(Button_XP::Flat) << false << true << true << ratio;
        QTest::addRow("highlight hover %g", ratio) << int(Button_XP::Highlight) << false << false << true << ratio;
    }
}
// clang-format on

// Without caption or picture a face is all lines and fills: at every ratio
// it is its ratio-1 face with each pixel grown to its device block, and the
// window shape of style 3 cuts the same logical corners.
void tst_DisplayScale::buttonGeometryScales()
{
    QFETCH(int, style);
    QFETCH(bool, focus);
    QFETCH(bool, pressed);
    QFETCH(bool, hover);
    QFETCH(qreal, ratio);
    Button_XP button;
    prepare(button, style, QString());
    button.setInteractionState(focus, pressed, hover);
    const QImage one = faceAt(button, 1);
    const QRegion shapeAtOne = button.buttonRegion();
    const QImage scaled = faceAt(button, ratio);
    QCOMPARE(scaled.size(), QSize(device(113, ratio), device(25, ratio)));
    QCOMPARE(scaled.devicePixelRatio(), ratio);
    QVERIFY(samePixels(scaled, blockEnlarged(one, ratio)));
    QCOMPARE(button.buttonRegion(), shapeAtOne);
}

void tst_DisplayScale::buttonCaptionIsDrawnAtDeviceResolution_data()
{
    addRatios({1.25, 1.5, 2.0});
}

// The program's "Original Settings " button: outside its caption the face is
// the ratio-1 face grown block by block; the caption itself is drawn anew
// for the device pixels, at its logical place.
void tst_DisplayScale::buttonCaptionIsDrawnAtDeviceResolution()
{
    QFETCH(qreal, ratio);
    QWidget window;
    Button_XP button(&window);
    button.resize(113, 25);
    button.ReadProperties(storedButtonSettings(StoredButton::Cmd_Orginal));
    const QImage one = faceAt(button, 1);
    const Rect caption = Button_XPTestAccess::captionRect(button);
    const QImage scaled = faceAt(button, ratio);
    QCOMPARE(Button_XPTestAccess::captionRect(button), caption);

    const QImage stretched = blockEnlarged(one, ratio);
    const QRect captionArea(QPoint(device(caption.left, ratio), device(caption.top, ratio)),
                            QPoint(device(caption.right, ratio) - 1, device(caption.bottom, ratio) - 1));
    QImage outsideScaled = scaled.convertToFormat(QImage::Format_RGB32);
    outsideScaled.setDevicePixelRatio(1); // the area is in device pixels
    QImage outsideStretched = stretched;
    QPainter(&outsideScaled).fillRect(captionArea.adjusted(-2, -2, 2, 2), Qt::black);
    QPainter(&outsideStretched).fillRect(captionArea.adjusted(-2, -2, 2, 2), Qt::black);
    QVERIFY(samePixels(outsideScaled, outsideStretched));

    const double share = differingShare(scaled, stretched, captionArea);
    QVERIFY2(share > 0.15, qPrintable(QString::number(share)));
}

// A 1x picture on the button is enlarged into its logical place; its pixels
// are never blended with the face.
void tst_DisplayScale::buttonPictureIsPlacedInDevicePixels()
{
    QImage pixels(16, 16, QImage::Format_RGB32);
    pixels.fill(qRgb(255, 0, 255)); // the mask colour below: transparent
    for (int i = 0; i < 16; ++i)
        pixels.setPixel(i, i, qRgb(0, 0, 255));
    Button_XP button;
    prepare(button, Button_XP::Raised, QString(), 60, 40);
    button.setMaskColor(Colour::rgb(255, 0, 255));
    button.setPicture(std::make_shared<const StdPicture>(StdPicture::bitmap(pixels)));
    button.setPictureWidth(16);
    button.setPictureHeight(16);
    const QImage one = faceAt(button, 1);
    const Rect at = Button_XPTestAccess::pictureRect(button);
    QVERIFY(!at.isEmpty());
    for (const qreal ratio : {1.5, 2.0}) {
        const QImage scaled = faceAt(button, ratio);
        QCOMPARE(Button_XPTestAccess::pictureRect(button), at);
        QVERIFY(coloursOf(one).contains(coloursOf(scaled)));
        // The diagonal's first and last pixels sit in their logical blocks.
        QCOMPARE(QColor(scaled.pixel(device(at.left, ratio), device(at.top, ratio))), QColor(0, 0, 255));
        QCOMPARE(QColor(scaled.pixel(device(at.right, ratio) - 1, device(at.bottom, ratio) - 1)), QColor(0, 0, 255));
        if (ratio == 2.0)
            QVERIFY(samePixels(scaled, blockEnlarged(one, ratio)));
    }
}

void tst_DisplayScale::buttonHighResolutionPictureIsDrawnPixelForPixel_data()
{
    QTest::addColumn<bool>("icon");
    QTest::newRow("bitmap") << false;
    QTest::newRow("icon") << true;
}

// A 32 x 32 picture made for ratio 2 covers 16 x 16 logical pixels; on a
// face of ratio 2 every one of its pixels is shown.
void tst_DisplayScale::buttonHighResolutionPictureIsDrawnPixelForPixel()
{
    QFETCH(bool, icon);
    QImage pixels(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels.setPixel(x, y, qRgb(8 * x + 4, 8 * y + 4, 90)); // never the mask colour, black
    pixels.setDevicePixelRatio(2);
    const StdPicture picture = icon ? StdPicture::icon(pixels) : StdPicture::bitmap(pixels);
    QCOMPARE(himetricToPixels(picture.Width()), 16);

    Button_XP button;
    prepare(button, Button_XP::Raised, QString(), 60, 40);
    button.setPicture(std::make_shared<const StdPicture>(picture));
    button.setPictureWidth(16);
    button.setPictureHeight(16);
    const QImage face = faceAt(button, 2);
    const Rect at = Button_XPTestAccess::pictureRect(button);
    QCOMPARE(at.width(), 16);
    QVERIFY(samePixels(face.copy(2 * at.left, 2 * at.top, 32, 32), pixels));
}

// A move to a screen with another ratio (the screen-change notice, or the
// next paint) draws the face again for it; the same ratio costs no redraw.
void tst_DisplayScale::buttonRedrawsForANewRatio()
{
    Button_XP button;
    prepare(button, Button_XP::Rounded, QStringLiteral("Save"));
    faceAt(button, 1);
    const quint64 before = Button_XPTestAccess::refreshCount(button);

    QEvent sameScreen(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&button, &sameScreen);
    QCOMPARE(Button_XPTestAccess::refreshCount(button), before);

    Button_XPTestAccess::setRatio(button, 2);
    QEvent screenChange(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&button, &screenChange);
    QCOMPARE(Button_XPTestAccess::refreshCount(button), before + 1);
    QCOMPARE(button.faceImage().devicePixelRatio(), 2.0);
    QCOMPARE(button.faceImage().size(), QSize(226, 50));

    Button_XPTestAccess::setRatio(button, 1.5);
    button.grab(); // paints
    QCOMPARE(button.faceImage().devicePixelRatio(), 1.5);
    QCOMPARE(button.faceImage().size(), QSize(device(113, 1.5), device(25, 1.5)));
}

// Left to itself the button draws for the ratio of its screen (this program
// also runs with QT_SCALE_FACTOR set), and shows the face pixel for pixel.
void tst_DisplayScale::buttonFollowsItsScreen()
{
    QWidget window;
    window.resize(200, 60);
    Button_XP button(&window);
    button.resize(113, 25);
    button.ReadProperties(storedButtonSettings(StoredButton::Cmd_Orginal));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = button.devicePixelRatioF();
    QCOMPARE(button.faceImage().devicePixelRatio(), ratio);
    QCOMPARE(button.faceImage().size(), QSize(device(113, ratio), device(25, ratio)));
    const QImage shown = button.grab().toImage();
    QCOMPARE(shown.size(), button.faceImage().size());
    QVERIFY(samePixels(shown, button.faceImage()));
}

void tst_DisplayScale::paintedControlsFillWholeDevicePixels_data()
{
    addRatios();
}

// The spin buttons, the classic frame's groove and the window's bevelled
// panel, painted onto images of each ratio: every pixel of the ratio-1
// picture fills exactly its device block. The spin arrows themselves do so at
// whole ratios; at the others they are drawn at device resolution
// (tst_spinbutton checks their shape), so there only the buttons around them
// are compared.
void tst_DisplayScale::paintedControlsFillWholeDevicePixels()
{
    QFETCH(qreal, ratio);
    const auto paintedAt = [](qreal r, QSize size, const std::function<void(QPainter&)>& paint) {
        QImage image(device(size.width(), r), device(size.height(), r), QImage::Format_RGB32);
        image.setDevicePixelRatio(r);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint(painter);
        return image;
    };
    const auto check = [&](const char* what, QSize size, const std::function<void(QPainter&)>& paint,
                           const QList<QRect>& skipped = {}) {
        const QImage one = paintedAt(1, size, paint);
        QImage drawn = paintedAt(ratio, size, paint);
        QImage expected = blockEnlarged(one, ratio);
        for (const QRect& area : skipped) {
            const QRect deviceArea(QPoint(device(area.left(), ratio), device(area.top(), ratio)),
                                   QPoint(device(area.right() + 1, ratio) - 1, device(area.bottom() + 1, ratio) - 1));
            for (QImage* image : {&drawn, &expected}) {
                image->setDevicePixelRatio(1); // painted in device pixels
                QPainter(image).fillRect(deviceArea, Qt::magenta);
            }
        }
        QVERIFY2(samePixels(drawn, expected), what);
    };

    SpinButton spin;
    // Where each arrow and its disabled shadow lie, with a row to spare, in
    // the 17 x 17 control.
    const QList<QRect> arrows = ratio == std::round(ratio) ? QList<QRect>{}
                                                           : QList<QRect>{QRect(QPoint(5, 1), QPoint(12, 5)),
                                                                          QRect(QPoint(5, 10), QPoint(12, 14))};
    check(
        "spin arrows", spin.size(), [&](QPainter& p) { spin.render(&p); }, arrows);
    spin.setEnabled(false);
    check(
        "disabled spin arrows", spin.size(), [&](QPainter& p) { spin.render(&p); }, arrows);

    ClassicFrame frame{QString()};
    frame.resize(60, 40);
    check("classic frame", frame.size(), [&](QPainter& p) { frame.render(&p); });

    check("panel", QSize(40, 30), [](QPainter& p) { drawBevelledPanel(p, QRect(0, 0, 40, 30)); });
}

QTEST_MAIN(tst_DisplayScale)
#include "tst_display_scale.moc"
