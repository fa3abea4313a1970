/*
 * Checks the raster module: in-memory surfaces with colour or one-bit pixels, and drawing calls
 * for lines, rectangles, copies under raster operations, stretching, state drawing, scaled images,
 * text and regions. Most tests draw on a small surface and use art to turn it into rows of '#' and
 * '.', so the expected picture can be written out in the data. When a result is easier to state as
 * equal to another drawing, differences compares two surfaces pixel by pixel. Copies between
 * colour and one-bit surfaces follow the background and text colours kept on each surface, which
 * several tests set before copying.
 */
#include "raster.h"

#include <QFontMetrics>
#include <QSet>
#include <QTest>

#include <type_traits>

using namespace raster;

namespace {

// Grey serves as paper that the tests never draw with, so art(s, Grey) shows exactly which pixels
// were left untouched.
constexpr Colour Grey = Colour::rgb(0x80, 0x80, 0x80);
constexpr Colour Red = Colour::rgb(0xFF, 0, 0);
constexpr Colour Blue = Colour::rgb(0, 0, 0xFF);

Surface filled(int w, int h, Colour colour, Surface::Kind kind = Surface::Kind::Colour)
{
    Surface s(w, h, kind);
    fillRect(s, s.rect(), colour);
    return s;
}

// One string per row: '#' where the pixel is ink, '.' elsewhere.
QStringList art(const Surface& s, Colour ink)
{
    QStringList rows;
    for (int y = 0; y < s.height(); ++y) {
        QString line;
        for (int x = 0; x < s.width(); ++x)
            line += s.pixel(x, y) == ink ? u'#' : u'.';
        rows << line;
    }
    return rows;
}

// Surface from art: '#' in ink, everything else in paper.
Surface fromArt(const QStringList& rows, Colour ink, Colour paper, Surface::Kind kind = Surface::Kind::Colour)
{
    // The width comes from the first row, so every row should be as long. Any character other than
    // '#' leaves the paper colour.
    Surface s = filled(int(rows.first().size()), int(rows.size()), paper, kind);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == u'#')
                setPixel(s, x, y, ink);
    return s;
}

QFont testFont()
{
    // Antialiasing is off, so every text pixel is either exactly the text colour or left alone;
    // the exact colour comparisons in art and differences depend on that. A pixel size keeps
    // measurements independent of screen resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Pixels where two surfaces of one size differ.
QList<QPoint> differences(const Surface& a, const Surface& b)
{
    QList<QPoint> points;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                points << QPoint(x, y);
    return points;
}

// The classic masked copy built from the four raster operations: the
// destination stays where the source has the mask colour.
void maskedCopy(Surface& destination, Surface& source, Colour maskColour)
{
    // Traced for one pixel. Where the source has the mask colour, mask is white and inverse black,
    // so background keeps the destination pixel and foreground is black. Elsewhere mask is black,
    // so background turns black and foreground keeps the source pixel. XORing the two then gives
    // the destination under the mask colour and the source everywhere else.
    const int w = source.width();
    const int h = source.height();
    Surface mask(w, h, Surface::Kind::Monochrome);
    Surface inverse(w, h, Surface::Kind::Monochrome);
    Surface background = Surface::compatibleWith(destination, w, h);
    Surface foreground = Surface::compatibleWith(destination, w, h);

    // A colour-to-one-bit copy marks as white each source pixel equal to the source's background
    // colour. The background is therefore set to the mask colour for this one copy and restored
    // right after; the test later checks it is White again.
    const Colour oldBk = source.setBkColor(maskColour);
    bitBlt(mask, 0, 0, w, h, source, 0, 0, Rop::SrcCopy);
    source.setBkColor(oldBk);
    bitBlt(inverse, 0, 0, w, h, mask, 0, 0, Rop::NotSrcCopy);
    bitBlt(background, 0, 0, w, h, destination, 0, 0, Rop::SrcCopy);
    // A one-bit pixel entering a colour surface becomes the destination's background colour if
    // white and its text colour if black. These fresh surfaces keep the defaults White and Black,
    // so the AND either keeps a pixel or clears it.
    bitBlt(background, 0, 0, w, h, mask, 0, 0, Rop::SrcAnd);
    bitBlt(foreground, 0, 0, w, h, source, 0, 0, Rop::SrcCopy);
    bitBlt(foreground, 0, 0, w, h, inverse, 0, 0, Rop::SrcAnd);
    bitBlt(background, 0, 0, w, h, foreground, 0, 0, Rop::SrcInvert);
    bitBlt(destination, 0, 0, w, h, background, 0, 0, Rop::SrcCopy);
}

} // namespace

class tst_Raster : public QObject {
    Q_OBJECT

private slots:
    void colourValuesConvertToAndFromQRgb();
    void newSurfaceIsBlackWithDefaultAttributes();
    void oversizedSurfaceIsNotMade_data();
    void oversizedSurfaceIsNotMade();

    void lineLeavesEndPointUndrawn_data();
    void lineLeavesEndPointUndrawn();
    void lastPenStaysSelected();
    void rectanglesHaveExclusiveEdgesAndClip_data();
    void rectanglesHaveExclusiveEdgesAndClip();
    void pixelOutsideIsIgnored();
    void focusRectIsDottedAndUndoesItself_data();
    void focusRectIsDottedAndUndoesItself();
    void monochromeStoresLightColoursAsWhite_data();
    void monochromeStoresLightColoursAsWhite();

    void rasterOperationsCombinePixels_data();
    void rasterOperationsCombinePixels();
    void colourToMonoFollowsSourceBackground_data();
    void colourToMonoFollowsSourceBackground();
    void monoToColourFollowsDestinationColours();
    void blitClipsToBothSurfaces();
    void blitWithinOneSurfaceReadsSourceFirst();
    void maskedCopyKeepsDestinationUnderMaskColour_data();
    void maskedCopyKeepsDestinationUnderMaskColour();
    void stretchPicksNearestPixels_data();
    void stretchPicksNearestPixels();
    void stretchConvertsKinds();

    void drawStateBitmapDrawsInk_data();
    void drawStateBitmapDrawsInk();
    void drawStateIconUsesAlphaAsInk();
    void scaledImageBlendsByAlpha();
    void scaledImageClipsToSurface_data();
    void scaledImageClipsToSurface();

    void measureWrapsAtSpaces_data();
    void measureWrapsAtSpaces();
    void textIsCentredPerLine();
    void singleLineCentresVertically();
    void textBackgroundIsTransparent();
    void prefixUnderlinesNextCharacter();
    void doubledPrefixShowsOneAmpersand_data();
    void doubledPrefixShowsOneAmpersand();

    void regionDifferenceCutsCorners();
};

// A colour is made and read only through its named steps: no number passes
// for a colour, nor a colour for a number, by accident.
static_assert(!std::is_convertible_v<std::uint32_t, Colour>);
static_assert(!std::is_constructible_v<Colour, std::uint32_t>);
static_assert(!std::is_convertible_v<Colour, std::uint32_t>);
// The stored form: 0x00BBGGRR, and 0x80000000 + n for system colour n.
static_assert(Colour::rgb(0x12, 0x34, 0x56).stored() == 0x563412u);
static_assert(Colour::system(15).stored() == 0x8000000Fu);
static_assert(Colour::fromStored(0x8000000Fu) == Colour::system(15));
// The high bit alone marks a system colour: 0x8000000F is one, while 0xFFFFFF, white in the stored
// form, is not.
static_assert(Colour::fromStored(0x8000000Fu).isSystem() && !Colour::fromStored(0xFFFFFFu).isSystem());

void tst_Raster::colourValuesConvertToAndFromQRgb()
{
    const Colour c = Colour::rgb(10, 20, 30);
    // rgb(10, 20, 30) stores as 0x1E140A: red 0x0A in the low byte, green 0x14 next, blue 0x1E on
    // top. fromQRgb ignores alpha, so an alpha of 7 gives the same colour, and toQRgb returns a
    // fully opaque qRgb.
    QCOMPARE(c, Colour::fromStored(0x1E140A));
    QCOMPARE(c.toQRgb(), qRgb(10, 20, 30));
    QCOMPARE(Colour::fromQRgb(qRgba(10, 20, 30, 7)), c);
    QCOMPARE(c.red(), 10);
    QCOMPARE(c.green(), 20);
    QCOMPARE(c.blue(), 30);
}

void tst_Raster::newSurfaceIsBlackWithDefaultAttributes()
{
    Surface s(3, 2);
    // A new colour surface is all black, with black text and pen on a white background.
    // compatibleWith takes the kind from the surface it is given but the size from its own
    // arguments.
    QCOMPARE(art(s, Black), QStringList({"###", "###"}));
    QCOMPARE(s.textColor(), Black);
    QCOMPARE(s.bkColor(), White);
    QCOMPARE(s.penColor(), Black);
    const Surface mono = Surface::compatibleWith(Surface(1, 1, Surface::Kind::Monochrome), 4, 5);
    QVERIFY(mono.isMonochrome());
    QCOMPARE(mono.width(), 4);
    QCOMPARE(mono.height(), 5);
}

// clang-format off
void tst_Raster::oversizedSurfaceIsNotMade_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("made");
    // The rows pin the bounds: 8192 by 8192 is made, but not one more row, nor the largest picture
    // size, nor a zero width.
    QTest::newRow("largest") << 8192 << 8192 << true;
    QTest::newRow("one row more") << 8192 << 8193 << false;
    QTest::newRow("largest picture size") << 32767 << 32767 << false;
    QTest::newRow("zero") << 0 << 5 << false;
}
// clang-format on

void tst_Raster::oversizedSurfaceIsNotMade()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, made);
    Surface s(width, height, Surface::Kind::Monochrome);
    QCOMPARE(!s.isNull(), made);
    // Drawing on a surface that was not made does nothing.
    fillRect(s, {0, 0, 10, 10}, White);
    bitBlt(s, 0, 0, 10, 10, Surface(10, 10), 0, 0, Rop::SrcCopy);
}

// clang-format off
void tst_Raster::lineLeavesEndPointUndrawn_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    // Every pixel on the way is drawn except the last. In "rightwards", (1, 1) to (4, 1) fills x 1
    // to 3. In "shallow", (0, 0) to (4, 2) gives (0, 0), (1, 0), (2, 1) and (3, 1), leaving (4, 2)
    // out.
    QTest::newRow("rightwards") << QPoint(1, 1) << QPoint(4, 1) << QStringList({".....", ".###.", ".....", "....."});
    QTest::newRow("leftwards") << QPoint(4, 1) << QPoint(1, 1) << QStringList({".....", "..###", ".....", "....."});
    QTest::newRow("downwards") << QPoint(2, 0) << QPoint(2, 3) << QStringList({"..#..", "..#..", "..#..", "....."});
    QTest::newRow("upwards") << QPoint(2, 3) << QPoint(2, 0) << QStringList({".....", "..#..", "..#..", "..#.."});
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << QStringList({"#....", ".#...", "..#..", "....."});
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 2) << QStringList({"##...", "..##.", ".....", "....."});
    QTest::newRow("single point draws nothing")
        << QPoint(2, 2) << QPoint(2, 2) << QStringList({".....", ".....", ".....", "....."});
    // Clipping keeps the part inside the surface: on this 5-wide surface, a line from x -3 to 9
    // fills every column of row 2.
    QTest::newRow("clipped beyond both sides")
        << QPoint(-3, 2) << QPoint(9, 2) << QStringList({".....", ".....", "#####", "....."});
    QTest::newRow("past the bottom, end point outside")
        << QPoint(0, 1) << QPoint(5, 1) << QStringList({".....", "#####", ".....", "....."});
}
// clang-format on

void tst_Raster::lineLeavesEndPointUndrawn()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    Surface s(5, 4);
    drawLine(s, from.x(), from.y(), to.x(), to.y(), Red);
    QCOMPARE(art(s, Red), expected);
    // After drawing, the current position is the end point, even when that point was left undrawn
    // or lies off the surface.
    QCOMPARE(QPoint(s.currentX(), s.currentY()), to);
}

void tst_Raster::lastPenStaysSelected()
{
    Surface s(4, 3);
    // drawLine leaves its colour selected as the pen, which a later lineTo uses.
    drawLine(s, 0, 0, 4, 0, Red);
    QCOMPARE(s.penColor(), Red);
    drawLine(s, 0, 1, 2, 1, Blue);
    QCOMPARE(s.penColor(), Blue);
    lineTo(s, 2, 3); // continues from (2, 1) with the blue pen
    // From (2, 1), lineTo draws (2, 1) and (2, 2); (2, 3) is the end point and also lies below the
    // three-row surface.
    QCOMPARE(art(s, Blue), QStringList({"....", "###.", "..#."}));
    QCOMPARE(s.penColor(), Blue);
}

// clang-format off
void tst_Raster::rectanglesHaveExclusiveEdgesAndClip_data()
{
    QTest::addColumn<Rect>("rect");
    QTest::addColumn<QStringList>("fill");
    QTest::addColumn<QStringList>("frame");
    // Rectangles exclude their right and bottom edges, so {1, 1, 5, 4} covers x 1 to 4 and y 1 to
    // 3. The frame follows the same edges: in "beyond right and bottom" only the left and top
    // edges land on the surface, and with every edge outside nothing does.
    QTest::newRow("inside") << Rect{1, 1, 5, 4} << QStringList({"......", ".####.", ".####.", ".####.", "......"})
                            << QStringList({"......", ".####.", ".#..#.", ".####.", "......"});
    QTest::newRow("beyond every edge") << Rect{-1, -1, 7, 6}
                                       << QStringList({"######", "######", "######", "######", "######"})
                                       << QStringList({"......", "......", "......", "......", "......"});
    QTest::newRow("beyond right and bottom")
        << Rect{0, 0, 7, 6} << QStringList({"######", "######", "######", "######", "######"})
        << QStringList({"######", "#.....", "#.....", "#.....", "#....."});
    QTest::newRow("one column") << Rect{2, 1, 3, 4} << QStringList({"......", "..#...", "..#...", "..#...", "......"})
                                << QStringList({"......", "..#...", "..#...", "..#...", "......"});
    // A zero width, as in {2, 2, 2, 4}, or a right and bottom lying before the left and top, draws
    // nothing for filling and framing alike.
    QTest::newRow("empty") << Rect{2, 2, 2, 4} << QStringList({"......", "......", "......", "......", "......"})
                           << QStringList({"......", "......", "......", "......", "......"});
    QTest::newRow("inverted") << Rect{5, 4, 1, 1} << QStringList({"......", "......", "......", "......", "......"})
                              << QStringList({"......", "......", "......", "......", "......"});
}
// clang-format on

void tst_Raster::rectanglesHaveExclusiveEdgesAndClip()
{
    QFETCH(Rect, rect);
    QFETCH(QStringList, fill);
    QFETCH(QStringList, frame);
    Surface filledSurface(6, 5);
    fillRect(filledSurface, rect, Red);
    QCOMPARE(art(filledSurface, Red), fill);
    Surface framedSurface(6, 5);
    frameRect(framedSurface, rect, Red);
    QCOMPARE(art(framedSurface, Red), frame);
}

void tst_Raster::pixelOutsideIsIgnored()
{
    Surface s(2, 2);
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(2, 0), QPoint(0, 2)})
        setPixel(s, p.x(), p.y(), Red);
    // Writes outside the surface are dropped, and a read outside returns Black, as (5, 5) on this
    // 2 by 2 surface shows.
    setPixel(s, 1, 0, Red);
    QCOMPARE(art(s, Red), QStringList({".#", ".."}));
    QCOMPARE(s.pixel(5, 5), Black);
}

// clang-format off
void tst_Raster::focusRectIsDottedAndUndoesItself_data()
{
    QTest::addColumn<Rect>("rect");
    QTest::addColumn<QStringList>("once");
    // Dots alternate along the frame, and on black the touched pixels turn white; in "inside" the
    // top edge lights x 1, 3 and 5 of row 1.
    QTest::newRow("inside") << Rect{1, 1, 6, 5}
                            << QStringList({".......", ".#.#.#.", ".......", ".#...#.", "..#.#..", "......."});
    QTest::newRow("one row") << Rect{0, 2, 7, 3}
                             << QStringList({".......", ".......", "#.#.#.#", ".......", ".......", "......."});
    QTest::newRow("clipped") << Rect{-2, -2, 4, 4}
                             << QStringList({".......", "...#...", ".......", ".#.#...", ".......", "......."});
}
// clang-format on

void tst_Raster::focusRectIsDottedAndUndoesItself()
{
    QFETCH(Rect, rect);
    QFETCH(QStringList, once);
    Surface s = filled(7, 6, Black);
    drawFocusRect(s, rect);
    QCOMPARE(art(s, White), once);

    // On a mixed picture, the first call must change something and the second must undo every
    // change, so drawing the focus rectangle again removes it.
    Surface pattern = fromArt({"#.#.##.", ".##..#.", "###....", "..#.#.#", "#....##", ".#.#..."}, Red, Grey);
    const Surface before = pattern;
    drawFocusRect(pattern, rect);
    QVERIFY(!differences(before, pattern).isEmpty());
    drawFocusRect(pattern, rect);
    QCOMPARE(differences(before, pattern), QList<QPoint>());
}

// clang-format off
void tst_Raster::monochromeStoresLightColoursAsWhite_data()
{
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Colour>("stored");
    QTest::newRow("white") << White << White;
    QTest::newRow("black") << Black << Black;
    // The rows pin the boundary between light and dark at grey 128 and 127. Full-strength blue
    // still counts as dark, so lightness is not taken from the brightest channel alone.
    QTest::newRow("light grey") << Colour::rgb(200, 200, 200) << White;
    QTest::newRow("mid grey just light") << Colour::rgb(128, 128, 128) << White;
    QTest::newRow("dark grey") << Colour::rgb(127, 127, 127) << Black;
    QTest::newRow("pure blue is dark") << Blue << Black;
}
// clang-format on

void tst_Raster::monochromeStoresLightColoursAsWhite()
{
    QFETCH(Colour, colour);
    QFETCH(Colour, stored);
    Surface mono(2, 1, Surface::Kind::Monochrome);
    // Both fillRect and setPixel are checked, because each must store the colour by the same rule.
    fillRect(mono, {0, 0, 1, 1}, colour);
    setPixel(mono, 1, 0, colour);
    QCOMPARE(mono.pixel(0, 0), stored);
    QCOMPARE(mono.pixel(1, 0), stored);
}

// clang-format off
void tst_Raster::rasterOperationsCombinePixels_data()
{
    QTest::addColumn<Rop>("rop");
    QTest::addColumn<Colour>("result");
    // Destination 0x33CCF0, source 0x5A5A0F in every row.
    QTest::newRow("Rop::SrcCopy") << Rop::SrcCopy << Colour::fromStored(0x5A5A0F);
    // Worked from destination 0x33CCF0 and source 0x5A5A0F. NotSrcCopy inverts the source to
    // 0xA5A5F0. SrcAnd gives 0x33&0x5A, 0xCC&0x5A and 0xF0&0x0F, which is 0x12, 0x48 and 0x00.
    // SrcInvert XORs the bytes to 0x69, 0x96 and 0xFF.
    QTest::newRow("Rop::NotSrcCopy") << Rop::NotSrcCopy << Colour::fromStored(0xA5A5F0);
    QTest::newRow("Rop::SrcAnd") << Rop::SrcAnd << Colour::fromStored(0x124800);
    QTest::newRow("Rop::SrcInvert") << Rop::SrcInvert << Colour::fromStored(0x6996FF);
}
// clang-format on

void tst_Raster::rasterOperationsCombinePixels()
{
    QFETCH(Rop, rop);
    QFETCH(Colour, result);
    Surface destination = filled(2, 2, Colour::fromStored(0x33CCF0));
    const Surface source = filled(1, 1, Colour::fromStored(0x5A5A0F));
    bitBlt(destination, 1, 1, 1, 1, source, 0, 0, rop);
    QCOMPARE(destination.pixel(1, 1), result);
    // Only the target pixel changes, and the underlying image stays fully opaque, as alpha 255 at
    // (1, 1) shows.
    QCOMPARE(destination.pixel(0, 0), Colour::fromStored(0x33CCF0));
    QCOMPARE(qAlpha(destination.image().pixel(1, 1)), 255);
}

// clang-format off
void tst_Raster::colourToMonoFollowsSourceBackground_data()
{
    QTest::addColumn<Colour>("background");
    QTest::addColumn<QStringList>("white");
    // Source: red, blue, white, black.
    QTest::newRow("red background") << Red << QStringList({"#..."});
    QTest::newRow("white background") << White << QStringList({"..#."});
    QTest::newRow("black background") << Black << QStringList({"...#"});
    QTest::newRow("colour not present") << Grey << QStringList({"...."});
}
// clang-format on

void tst_Raster::colourToMonoFollowsSourceBackground()
{
    QFETCH(Colour, background);
    QFETCH(QStringList, white);
    Surface source(4, 1);
    setPixel(source, 0, 0, Red);
    setPixel(source, 1, 0, Blue);
    setPixel(source, 2, 0, White);
    setPixel(source, 3, 0, Black);
    source.setBkColor(background);
    Surface mono(4, 1, Surface::Kind::Monochrome);
    bitBlt(mono, 0, 0, 4, 1, source, 0, 0, Rop::SrcCopy);
    QCOMPARE(art(mono, White), white);
}

void tst_Raster::monoToColourFollowsDestinationColours()
{
    const Surface mono = fromArt({"#.#."}, White, Black, Surface::Kind::Monochrome);

    Surface fresh(4, 1);
    // A fresh surface has White as background and Black as text colour, so the copy looks
    // unchanged. The coloured surface turns the white pixels Blue and the black ones Red.
    bitBlt(fresh, 0, 0, 4, 1, mono, 0, 0, Rop::SrcCopy);
    QCOMPARE(art(fresh, White), QStringList({"#.#."}));

    Surface coloured = filled(4, 1, Grey);
    coloured.setTextColor(Red);
    coloured.setBkColor(Blue);
    bitBlt(coloured, 0, 0, 4, 1, mono, 0, 0, Rop::SrcCopy);
    QCOMPARE(art(coloured, Blue), QStringList({"#.#."}));
    QCOMPARE(art(coloured, Red), QStringList({".#.#"}));
}

void tst_Raster::blitClipsToBothSurfaces()
{
    const Surface source = fromArt({"#.", "##"}, Red, Blue);
    Surface destination(3, 3);
    // At (2, -1), the source's first row falls above the surface and its second row lands on row
    // 0, where only x 2 is inside. The second copy reads from source column -1, which does not
    // exist, so destination column 0 gets nothing and source (0, 0) lands at (1, 1).
    bitBlt(destination, 2, -1, 5, 5, source, 0, 0, Rop::SrcCopy);
    QCOMPARE(art(destination, Red), QStringList({"..#", "...", "..."}));
    bitBlt(destination, 0, 1, 3, 3, source, -1, 0, Rop::SrcCopy);
    QCOMPARE(art(destination, Red), QStringList({"..#", ".#.", ".##"}));
}

void tst_Raster::blitWithinOneSurfaceReadsSourceFirst()
{
    Surface s = fromArt({"#...", "....", "....", "...."}, Red, Black);
    // Source and destination overlap. A forward in-place copy would read the red from (1, 1) again
    // after writing it there, and carry it on to (2, 2) and (3, 3). Only (1, 1) turns red, so the
    // whole source is read before anything is written.
    bitBlt(s, 1, 1, 3, 3, s, 0, 0, Rop::SrcCopy);
    QCOMPARE(art(s, Red), QStringList({"#...", ".#..", "....", "...."}));
}

// clang-format off
void tst_Raster::maskedCopyKeepsDestinationUnderMaskColour_data()
{
    QTest::addColumn<Colour>("mask");
    QTest::newRow("black is transparent") << Black;
    QTest::newRow("magenta is transparent") << Colour::rgb(255, 0, 255);
}
// clang-format on

void tst_Raster::maskedCopyKeepsDestinationUnderMaskColour()
{
    QFETCH(Colour, mask);
    // '#' is the mask colour and the rest is red, with one blue pixel at (1, 0). The grey
    // destination has one odd pixel at (0, 0), under the mask colour, which must come through
    // unchanged.
    Surface source = fromArt({"#..#", ".##.", "#..#"}, mask, Red);
    setPixel(source, 1, 0, Blue);
    Surface destination = filled(4, 3, Grey);
    setPixel(destination, 0, 0, Colour::rgb(1, 2, 3));
    maskedCopy(destination, source, mask);
    QCOMPARE(art(destination, Grey), QStringList({"...#", ".##.", "#..#"}));
    QCOMPARE(destination.pixel(0, 0), Colour::rgb(1, 2, 3));
    QCOMPARE(destination.pixel(1, 0), Blue);
    QCOMPARE(art(destination, Red), QStringList({"..#.", "#..#", ".##."}));
    // The masked copy leaves the source's background colour back at its default, White.
    QCOMPARE(source.bkColor(), White);
}

// clang-format off
void tst_Raster::stretchPicksNearestPixels_data()
{
    QTest::addColumn<Rect>("target");
    QTest::addColumn<QStringList>("expected");
    // Source 2 x 2: ink on the diagonal.
    QTest::newRow("doubled") << Rect{0, 0, 4, 4} << QStringList({"##..", "##..", "..##", "..##"});
    QTest::newRow("same size") << Rect{1, 1, 3, 3} << QStringList({"....", ".#..", "..#.", "...."});
    QTest::newRow("halved") << Rect{0, 0, 1, 1} << QStringList({"#...", "....", "....", "...."});
    // The target {2, 2, 6, 4} is 4 wide and 2 high, so x 2 to 5 read source columns 0, 0, 1, 1,
    // and rows 2 and 3 read source rows 0 and 1. Row 2 shows ink at x 2 and 3, while row 3's ink
    // falls at x 4 and 5, off the surface.
    QTest::newRow("widened and clipped") << Rect{2, 2, 6, 4} << QStringList({"....", "....", "..##", "...."});
}
// clang-format on

void tst_Raster::stretchPicksNearestPixels()
{
    QFETCH(Rect, target);
    QFETCH(QStringList, expected);
    const Surface source = fromArt({"#.", ".#"}, Red, White);
    Surface destination(4, 4);
    stretchBlt(destination, target.left, target.top, target.width(), target.height(), source, 0, 0, 2, 2, Rop::SrcCopy);
    QCOMPARE(art(destination, Red), expected);
}

void tst_Raster::stretchConvertsKinds()
{
    Surface source = fromArt({"#.", ".#"}, Red, White);
    // With Red as the background colour, the red ink becomes white in the one-bit copy, which is
    // also stretched to twice the width.
    source.setBkColor(Red);
    Surface mono(4, 2, Surface::Kind::Monochrome);
    stretchBlt(mono, 0, 0, 4, 2, source, 0, 0, 2, 2, Rop::SrcCopy);
    QCOMPARE(art(mono, White), QStringList({"##..", "..##"}));

    Surface colour = filled(4, 2, Grey);
    colour.setTextColor(Blue);
    colour.setBkColor(Red);
    // Back to colour at the same size: white becomes the destination's background, Red, and black
    // its text colour, Blue.
    stretchBlt(colour, 0, 0, 4, 2, mono, 0, 0, 4, 2, Rop::SrcCopy);
    QCOMPARE(art(colour, Red), QStringList({"##..", "..##"}));
    QCOMPARE(art(colour, Blue), QStringList({"..##", "##.."}));
}

// clang-format off
void tst_Raster::drawStateBitmapDrawsInk_data()
{
    // Mono paints each ink pixel, the bitmap's red ones, in the brush colour and leaves the pixels
    // under the white paper as they were.
    QTest::addColumn<StateStyle>("style");
    QTest::addColumn<QStringList>("brush");
    QTest::addColumn<QStringList>("highlight");
    QTest::addColumn<QStringList>("shadow");
    QTest::addColumn<QStringList>("untouched");
    // Bitmap at (1, 1): ink "#." / "##" in red on white.
    QTest::newRow("mono") << StateStyle::Mono << QStringList({"....", ".#..", ".##.", "...."})
                          << QStringList({"....", "....", "....", "...."})
                          << QStringList({"....", "....", "....", "...."})
                          << QStringList({"####", "#.##", "#..#", "####"});
    // Disabled draws the ink twice: first in highlight shifted by (1, 1), then in shadow at the
    // given place on top. Ink at (1, 1), (1, 2) and (2, 2) is highlighted at (2, 2), (2, 3) and
    // (3, 3), and the shadow then covers (2, 2), so only row 3 keeps highlight.
    QTest::newRow("disabled") << StateStyle::Disabled << QStringList({"....", "....", "....", "...."})
                              << QStringList({"....", "....", "....", "..##"})
                              << QStringList({"....", ".#..", ".##.", "...."})
                              << QStringList({"####", "#.##", "#..#", "##.."});
}
// clang-format on

void tst_Raster::drawStateBitmapDrawsInk()
{
    QFETCH(StateStyle, style);
    QFETCH(QStringList, brush);
    QFETCH(QStringList, highlight);
    QFETCH(QStringList, shadow);
    QFETCH(QStringList, untouched);
    const Surface bitmap = fromArt({"#.", "##"}, Red, White);
    Surface s = filled(4, 4, Grey);
    const StateColours colours{Colour::rgb(146, 146, 146), Colour::rgb(250, 250, 250), Colour::rgb(90, 90, 90)};
    drawStateBitmap(s, 1, 1, bitmap, style, colours);
    QCOMPARE(art(s, colours.brush), brush);
    QCOMPARE(art(s, colours.highlight), highlight);
    QCOMPARE(art(s, colours.shadow), shadow);
    QCOMPARE(art(s, Grey), untouched);

    Surface normal = filled(4, 4, Grey);
    drawStateBitmap(normal, 1, 1, bitmap, StateStyle::Normal);
    // Normal copies the bitmap as it is, paper included, so its one white pixel at (1, 0) lands at
    // (2, 1).
    QCOMPARE(art(normal, White), QStringList({"....", "..#.", "....", "...."}));
}

void tst_Raster::drawStateIconUsesAlphaAsInk()
{
    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(255, 255, 255, 255)); // white but opaque: ink
    icon.setPixel(1, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(0, 1, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 1, qRgba(0, 0, 255, 128));

    Surface mono = filled(2, 2, Grey);
    // Any alpha above zero counts as ink: the opaque white and the half-transparent blue pixels
    // both become Red, and only fully transparent pixels stay grey.
    drawStateIcon(mono, 0, 0, icon, StateStyle::Mono, {Red});
    QCOMPARE(art(mono, Red), QStringList({"#.", ".#"}));

    Surface normal = filled(2, 2, Black);
    drawStateIcon(normal, 0, 0, icon, StateStyle::Normal);
    QCOMPARE(normal.pixel(0, 0), White);
    QCOMPARE(normal.pixel(1, 0), Black);
    // Normal blends by alpha: blue at alpha 128 over black gives rgb(0, 0, 128), opaque white
    // replaces the pixel, and transparent leaves black.
    QCOMPARE(normal.pixel(1, 1), Colour::rgb(0, 0, 128));
}

// clang-format off
void tst_Raster::scaledImageClipsToSurface_data()
{
    QTest::addColumn<Rect>("target");
    QTest::addColumn<QStringList>("expected");
    // The 2-pixel image stretched over a target 8 wide gives each source pixel 4 columns. Red
    // covers x -2 to 1, so only x 0 and 1 show; rows -1 to 2 cover both surface rows.
    QTest::newRow("over the left and top") << Rect{-2, -1, 6, 3} << QStringList({"##..", "##.."});
    QTest::newRow("over the right") << Rect{3, 0, 7, 2} << QStringList({"...#", "...#"});
    // Even a 32767-square target draws only the visible part: red spans x 0 to 16382, which covers
    // the whole 4 by 2 surface.
    QTest::newRow("far larger than the surface") << Rect{0, 0, 32767, 32767} << QStringList({"####", "####"});
    // A target starting at x 4 begins at the surface's right edge and draws nothing.
    QTest::newRow("wholly outside") << Rect{4, 0, 8, 2} << QStringList({"....", "...."});
}
// clang-format on

// A red | transparent picture scaled into a target partly off the surface.
void tst_Raster::scaledImageClipsToSurface()
{
    QFETCH(Rect, target);
    QFETCH(QStringList, expected);
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    Surface s = filled(4, 2, Grey);
    drawImageScaled(s, target, image, {0, 0, 2, 1});
    QCOMPARE(art(s, Red), expected);
}

void tst_Raster::scaledImageBlendsByAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    Surface s = filled(4, 2, Grey);
    drawImageScaled(s, {0, 0, 4, 2}, image, {0, 0, 2, 1});
    QCOMPARE(art(s, Red), QStringList({"##..", "##.."}));
    // The transparent half leaves the grey underneath as it was rather than blending in black.
    QCOMPARE(art(s, Grey), QStringList({"..##", "..##"}));
}

// clang-format off
void tst_Raster::measureWrapsAtSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("format");
    QTest::addColumn<int>("margins");   // left and right, each, in average character widths
    QTest::addColumn<QString>("fitTo"); // the rectangle fits this text and the margins...
    QTest::addColumn<int>("slack");     // ...give or take these pixels
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits on one line") << "Save" << TextWordBreak << 0 << "Save" << 0 << QStringList({"Save"});
    // The width given is fitTo's advance plus both margins plus slack; a slack of -1 leaves one
    // pixel too few, forcing the wrap.
    QTest::newRow("wraps at the space") << "Original Settings " << TextWordBreak << 0 << "Original Settings" << -1
                                        << QStringList({"Original", "Settings"});
    QTest::newRow("long word is not broken")
        << "Incomprehensibilities" << TextWordBreak << 0 << "Inc" << 0 << QStringList({"Incomprehensibilities"});
    // Without TextWordBreak the text stays on one line even when the rectangle is narrower, and a
    // single word longer than the width is never split.
    QTest::newRow("no word break keeps one line")
        << "Original Settings" << 0u << 0 << "Orig" << 0 << QStringList({"Original Settings"});
    QTest::newRow("margins narrow the width")
        << "ab cd" << TextWordBreak << 1 << "ab cd" << -1 << QStringList({"ab", "cd"});
    QTest::newRow("margins leave just enough")
        << "ab cd" << TextWordBreak << 1 << "ab cd" << 0 << QStringList({"ab cd"});
    QTest::newRow("spaces at a wrap are dropped")
        << "ab    cd" << TextWordBreak << 0 << "ab" << 0 << QStringList({"ab", "cd"});
    // "\r\n" breaks the line, and "&" is a prefix that is not measured; uiLengthDrawn still counts
    // every character given, five for "&Save".
    QTest::newRow("newline breaks") << "ab\r\ncd" << TextWordBreak << 0 << "abcdefgh" << 0 << QStringList({"ab", "cd"});
    QTest::newRow("prefix is not measured") << "&Save" << TextWordBreak << 0 << "Save" << 0 << QStringList({"Save"});
    QTest::newRow("empty text") << "" << TextWordBreak << 1 << "Save" << 0 << QStringList();
}
// clang-format on

void tst_Raster::measureWrapsAtSpaces()
{
    QFETCH(QString, text);
    QFETCH(unsigned, format);
    QFETCH(int, margins);
    QFETCH(QString, fitTo);
    QFETCH(int, slack);
    QFETCH(QStringList, lines);

    Surface s(10, 10);
    s.setFont(testFont());
    const QFontMetrics metrics(s.font(), &s.image());
    // For example, with one margin on each side and an average width of 7 pixels, marginWidth is 2
    // * 1 * 7 = 14.
    const int marginWidth = 2 * margins * metrics.averageCharWidth();
    DrawTextParams params{20, 1, margins, margins, 0};
    Rect rect{7, 3, 7 + metrics.horizontalAdvance(fitTo) + marginWidth + slack, 100};
    // With TextCalcRect the call only measures. It narrows the rectangle to the widest line plus
    // the margins, even for centred text, sets its bottom to the height of all lines, and returns
    // that height.
    const int height = drawTextEx(s, text, rect, format | TextCalcRect | TextCenter | TextVCenter, &params);

    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int textHeight = int(lines.size()) * metrics.height();
    // Empty text gives no lines: a rectangle only as wide as the margins, a bottom equal to its
    // top, and a height of 0.
    QCOMPARE(rect, (Rect{7, 3, 7 + widest + marginWidth, 3 + textHeight}));
    QCOMPARE(height, textHeight);
    QCOMPARE(params.uiLengthDrawn, unsigned(text.size()));
    // Comparing with a fresh surface shows that measuring left every pixel as it was.
    QCOMPARE(differences(s, Surface(10, 10)), QList<QPoint>()); // measuring draws nothing
}

// The box is sized from the font's own metrics, so that the first line fits
// on one line with whatever face the system gives for the test font.
void tst_Raster::textIsCentredPerLine()
{
    const QFont font = testFont();
    const QString first = u"Wide line"_qs;
    const QString second = u"ab"_qs;
    Surface probe(1, 1);
    const QFontMetrics metrics(font, &probe.image());
    const int average = metrics.averageCharWidth();
    const int width = metrics.horizontalAdvance(first) + 3 * average; // room to spare on both sides
    const int surfaceWidth = 10 + width + 2 * average + 10;
    const int surfaceHeight = 2 + 3 * metrics.height();

    Surface centred(surfaceWidth, surfaceHeight);
    centred.setFont(font);
    centred.setTextColor(White);
    // The margins of 1 in params each take one average width, so the text area starts at 10 +
    // average and is width pixels wide.
    Rect rect{10, 2, 10 + average + width + average, surfaceHeight};
    DrawTextParams params{20, 1, 1, 1, 0};
    drawTextEx(centred, first + u'\n' + second, rect, TextWordBreak | TextCenter | TextVCenter, &params);

    Surface placed(surfaceWidth, surfaceHeight);
    placed.setFont(font);
    placed.setTextColor(White);
    const int left = 10 + average;
    // Each line is expected to be centred on its own within that area: the first at y 2, the
    // second one line height lower, since TextVCenter leaves word-broken text at the top.
    Rect line1{left + (width - metrics.horizontalAdvance(first)) / 2, 2, surfaceWidth, surfaceHeight};
    Rect line2{left + (width - metrics.horizontalAdvance(second)) / 2, 2 + metrics.height(), surfaceWidth,
               surfaceHeight};
    drawTextEx(placed, first, line1, 0);
    drawTextEx(placed, second, line2, 0);

    // The centred drawing must contain something, so two empty surfaces cannot pass the match with
    // placed.
    QVERIFY(!differences(centred, Surface(surfaceWidth, surfaceHeight)).isEmpty());
    QCOMPARE(differences(centred, placed), QList<QPoint>());
}

void tst_Raster::singleLineCentresVertically()
{
    auto draw = [](Rect rect, unsigned format) {
        Surface s(60, 60);
        s.setFont(testFont());
        s.setTextColor(White);
        drawTextEx(s, u"Hi there"_qs, rect, format);
        return s;
    };
    // draw({}, 0) only supplies an image for the font metrics.
    const int lineHeight = QFontMetrics(testFont(), &draw({}, 0).image()).height();
    const Surface centred = draw({0, 0, 60, 3 * lineHeight}, TextSingleLine | TextVCenter);
    // One line in a box three lines high is centred one line height down, matching the same text
    // drawn with its top at lineHeight.
    QCOMPARE(differences(centred, draw({0, lineHeight, 60, 60}, TextSingleLine)), QList<QPoint>());
    // Without TextSingleLine, TextVCenter leaves the text at the top.
    const Surface top = draw({0, 0, 60, 3 * lineHeight}, TextVCenter | TextWordBreak);
    QCOMPARE(differences(top, draw({0, 0, 60, 60}, TextWordBreak)), QList<QPoint>());
    QVERIFY(!differences(top, centred).isEmpty());
}

void tst_Raster::textBackgroundIsTransparent()
{
    Surface s = filled(60, 20, Grey);
    s.setFont(testFont());
    s.setTextColor(Red);
    Rect rect{0, 0, 60, 20};
    drawTextEx(s, u"Hi"_qs, rect, TextSingleLine);
    const qsizetype red = art(s, Red).join(QString()).count(u'#');
    const qsizetype grey = art(s, Grey).join(QString()).count(u'#');
    QVERIFY(red > 0);
    // Any pixel that is neither red nor grey would mean a background was painted, for instance in
    // the surface's default White background colour.
    QCOMPARE(red + grey, 60 * 20); // nothing but glyphs in the text colour on the untouched grey
}

void tst_Raster::prefixUnderlinesNextCharacter()
{
    const QFont font = testFont();
    auto draw = [&font](const QString& text, unsigned format) {
        Surface s(60, 20);
        s.setFont(font);
        s.setTextColor(White);
        Rect rect{2, 1, 60, 20};
        drawTextEx(s, text, rect, format);
        return s;
    };
    const Surface prefixed = draw(u"&Save"_qs, 0);
    const Surface plain = draw(u"Save"_qs, TextNoPrefix);
    const QFontMetrics metrics(font, &plain.image());

    // Drawn with TextNoPrefix, "Save" differs from "&Save" only by the underline.
    const QList<QPoint> underline = differences(prefixed, plain);
    QVERIFY(!underline.isEmpty());
    const int sEnd = 2 + metrics.horizontalAdvance(u'S');
    for (const QPoint& p : underline) {
        // Each underline pixel lies within the S's advance, which starts at the rectangle's left
        // edge, 2. It sits at or below the row at the top plus the ascent, and is in the text
        // colour.
        QVERIFY2(p.x() >= 2 && p.x() < sEnd, qPrintable(QStringLiteral("stray pixel at x %1").arg(p.x())));
        QVERIFY(p.y() > 1 + metrics.ascent() - 1);
        QCOMPARE(prefixed.pixel(p.x(), p.y()), White);
    }
    // The underline spans the whole S.
    QSet<int> columns;
    for (const QPoint& p : underline)
        columns.insert(p.x());
    // One underline pixel in each column of the S's advance shows the line spans the whole letter.
    QCOMPARE(columns.size(), metrics.horizontalAdvance(u'S'));
}

// clang-format off
void tst_Raster::doubledPrefixShowsOneAmpersand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Each drawing is compared with the shown text drawn with TextNoPrefix. Both are centred, so
    // equal text must land on equal pixels.
    QTest::newRow("between letters") << "A&&B" << "A&B";
    QTest::newRow("alone") << "&&" << "&";
    QTest::newRow("trailing single is dropped") << "Go&" << "Go";
}
// clang-format on

void tst_Raster::doubledPrefixShowsOneAmpersand()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    auto draw = [](const QString& t, unsigned format) {
        Surface s(60, 20);
        s.setFont(testFont());
        s.setTextColor(White);
        Rect rect{2, 1, 60, 20};
        drawTextEx(s, t, rect, format);
        return s;
    };
    const Surface prefixed = draw(text, TextCenter);
    QVERIFY(!differences(prefixed, Surface(60, 20)).isEmpty());
    QCOMPARE(differences(prefixed, draw(shown, TextCenter | TextNoPrefix)), QList<QPoint>());
}

void tst_Raster::regionDifferenceCutsCorners()
{
    // Corners passed in either order; each cut removes the corner pixel and
    // its two neighbours.
    QRegion shape = createRectRgn(0, 0, 6, 4);
    shape = combineRgnDiff(shape, createRectRgn(0, 0, 2, 1));
    shape = combineRgnDiff(shape, createRectRgn(0, 1, 1, 2));
    // Corners given as (6, 4) and (4, 3) are ordered into x 4 to 5 on row 3, just as the first cut
    // covers x 0 to 1 on row 0.
    shape = combineRgnDiff(shape, createRectRgn(6, 4, 4, 3));
    shape = combineRgnDiff(shape, createRectRgn(6, 3, 5, 2));
    QStringList rows;
    for (int y = 0; y < 4; ++y) {
        QString line;
        for (int x = 0; x < 6; ++x)
            line += shape.contains(QPoint(x, y)) ? u'#' : u'.';
        rows << line;
    }
    QCOMPARE(rows, QStringList({"..####", ".#####", "#####.", "####.."}));
    // A rectangle with no width gives an empty region.
    QVERIFY(createRectRgn(3, 3, 3, 9).isEmpty());
}

QTEST_MAIN(tst_Raster)
#include "tst_raster.moc"
