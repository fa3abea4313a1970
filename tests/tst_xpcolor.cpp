/*
 * Checks the colour arithmetic with table-driven cases. ShiftColor and AddToChannels are checked
 * against expected colours, and SplitRGB against its three channels. GradientStep is checked
 * against listed steps, and against std::nearbyint over every span from -64 to 64 and every height
 * from 1 to 96. Each _data method fills the rows that its namesake slot reads with QFETCH, in the
 * same column order.
 */
#include "xpcolor.h"

#include <QPalette>
#include <QtTest>

#include <cmath>

// The colour arithmetic every button face is built from.
class tst_XPColor : public QObject {
    Q_OBJECT

private slots:
    void shiftColor_data();
    void shiftColor();
    void addToChannelsClamps_data();
    void addToChannelsClamps();
    void splitRGB();
    void gradientSteps_data();
    void gradientSteps();
    void gradientStepsRoundAsNearbyint();
};

void tst_XPColor::shiftColor_data()
{
    QTest::addColumn<Colour>("color");
    QTest::addColumn<int>("amount");
    QTest::addColumn<Colour>("expected");

    // Every row agrees with one rule: red and green move by the amount, blue by amount × blue /
    // 192 truncated toward zero, and each channel is then clamped to 0–255. For blue 96 and +10
    // that is 10 × 96 / 192 = 5, giving 101.
    QTest::newRow("blue 192 moves by the amount") << Colour::rgb(0, 0, 192) << 10 << Colour::rgb(10, 10, 202);
    QTest::newRow("blue 96 moves by half") << Colour::rgb(0, 0, 96) << 10 << Colour::rgb(10, 10, 101);
    QTest::newRow("down clamps red and green at 0") << Colour::rgb(0, 0, 96) << -10 << Colour::rgb(0, 0, 91);
    QTest::newRow("face base from grey 200") << Colour::rgb(200, 200, 200) << 48 << Colour::rgb(248, 248, 250);
    // Blue moves by -13 × 250 / 192 = -16.9, truncated to -16, so 250 becomes 234 while red and
    // green lose the full 13.
    QTest::newRow("gradient row 13") << Colour::rgb(248, 248, 250) << -13 << Colour::rgb(235, 235, 234);
    QTest::newRow("gradient row 25") << Colour::rgb(248, 248, 250) << -25 << Colour::rgb(223, 223, 218);
    QTest::newRow("pressed base") << Colour::rgb(248, 248, 250) << -32 << Colour::rgb(216, 216, 209);
    QTest::newRow("up clamps at 255") << Colour::rgb(250, 250, 250) << 20 << Colour::rgb(255, 255, 255);
    // -20 × 5 / 192 is about -0.52, which truncates to 0, so blue stays 5 while red and green
    // clamp at 0.
    QTest::newRow("small blue truncates toward zero") << Colour::rgb(5, 5, 5) << -20 << Colour::rgb(0, 0, 5);
    // The default focus ring, built on RGB(140, 170, 230).
    QTest::newRow("focus ring -33") << Colour::rgb(140, 170, 230) << -33 << Colour::rgb(107, 137, 191);
    QTest::newRow("focus ring +65") << Colour::rgb(140, 170, 230) << 65 << Colour::rgb(205, 235, 255);
    QTest::newRow("focus ring +50") << Colour::rgb(140, 170, 230) << 50 << Colour::rgb(190, 220, 255);
    QTest::newRow("focus ring +31") << Colour::rgb(140, 170, 230) << 31 << Colour::rgb(171, 201, 255);
    // The default hover ring, built on RGB(225, 153, 71).
    QTest::newRow("hover ring -40") << Colour::rgb(225, 153, 71) << -40 << Colour::rgb(185, 113, 57);
    // Red clamps, as 225 + 90 > 255; blue moves by 90 × 71 / 192 = 33.3, truncated to 33.
    QTest::newRow("hover ring +90") << Colour::rgb(225, 153, 71) << 90 << Colour::rgb(255, 243, 104);
    QTest::newRow("hover ring +35") << Colour::rgb(225, 153, 71) << 35 << Colour::rgb(255, 188, 83);
    QTest::newRow("hover ring +20") << Colour::rgb(225, 153, 71) << 20 << Colour::rgb(245, 173, 78);
}

void tst_XPColor::shiftColor()
{
    QFETCH(Colour, color);
    QFETCH(int, amount);
    QFETCH(Colour, expected);
    QCOMPARE(ShiftColor(color, amount), expected);
}

void tst_XPColor::addToChannelsClamps_data()
{
    QTest::addColumn<Colour>("color");
    QTest::addColumn<int>("amount");
    QTest::addColumn<Colour>("expected");
    // Unlike ShiftColor, every channel here, blue included, moves by the full amount before
    // clamping.
    QTest::newRow("plain") << Colour::rgb(10, 20, 30) << 8 << Colour::rgb(18, 28, 38);
    QTest::newRow("above 255") << Colour::rgb(250, 100, 255) << 8 << Colour::rgb(255, 108, 255);
    QTest::newRow("negative depth stops at 0") << Colour::rgb(5, 100, 0) << -8 << Colour::rgb(0, 92, 0);
}

void tst_XPColor::addToChannelsClamps()
{
    QFETCH(Colour, color);
    QFETCH(int, amount);
    QFETCH(Colour, expected);
    QCOMPARE(AddToChannels(color, amount), expected);
}

void tst_XPColor::splitRGB()
{
    const RgbChannels c = SplitRGB(Colour::rgb(12, 34, 56));
    QCOMPARE(c.red, 12.0);
    QCOMPARE(c.green, 34.0);
    QCOMPARE(c.blue, 56.0);
}

void tst_XPColor::gradientSteps_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("steps"); // for i = 1, 2, ...

    QList<int> exact;
    for (int i = 1; i <= 25; ++i)
        exact << -i;
    QTest::newRow("normal, 25 high: one step per row") << 25 << 25 << exact;
    // Span 25 over height 50 steps by -0.5 a row, so odd rows are exact halves: -0.5 gives 0, -1.5
    // gives -2, -2.5 gives -2, -3.5 gives -4.
    QTest::newRow("normal, 50 high: ties to even") << 25 << 50 << QList<int>{0, -1, -2, -2, -2, -3, -4};
    // 15 / 25 = 0.6 a row: -0.6 rounds to -1, -1.2 to -1, -1.8 to -2, on down to -6 at row 10.
    QTest::newRow("pressed, 25 high") << 15 << 25 << QList<int>{-1, -1, -2, -2, -3, -4, -4, -5, -5, -6};
}

void tst_XPColor::gradientSteps()
{
    QFETCH(int, span);
    QFETCH(int, height);
    QFETCH(QList<int>, steps);
    // Rows count from 1, so row i is compared with steps[i - 1].
    for (int i = 1; i <= steps.size(); ++i)
        QCOMPARE(GradientStep(span, height, i), steps[i - 1]);
}

// Every step the buttons' heights and spans can ask for, halves included,
// rounds as std::nearbyint does in the default rounding mode.
void tst_XPColor::gradientStepsRoundAsNearbyint()
{
    for (int span = -64; span <= 64; ++span) {
        for (int height = 1; height <= 96; ++height) {
            const float f = float(span) / float(height);
            // i runs from 0 to height, both ends of the ramp; the reference is worked in float, so
            // the float results at halves are what is pinned.
            for (int i = 0; i <= height; ++i)
                QCOMPARE(GradientStep(span, height, i), int(std::nearbyint(-f * float(i))));
        }
    }
}

QTEST_GUILESS_MAIN(tst_XPColor)
#include "tst_xpcolor.moc"
