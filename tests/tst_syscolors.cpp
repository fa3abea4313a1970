#include "syscolors.h"

#include <QGuiApplication>
#include <QSet>
#include <QTest>

#include <cstdlib>

namespace {

// A palette in which every role of the active group has its own colour,
// so each lookup shows which role it read.
QPalette distinctPalette()
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        palette.setColor(QPalette::Active, r, QColor(role * 9, 255 - role * 9, 100));
        palette.setColor(QPalette::Inactive, r, QColor(role * 9, 255 - role * 9, 150));
        palette.setColor(QPalette::Disabled, r, QColor(role * 9, 255 - role * 9, 200));
    }
    return palette;
}

Colour colourOf(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return Colour::fromQRgb(palette.color(group, role).rgb());
}

QColor colour(Colour c)
{
    return QColor::fromRgb(c.toQRgb());
}

} // namespace

class tst_SysColors : public QObject {
    Q_OBJECT

private slots:
    void everyIndexFollowsThePalette();
    void indexReadsItsColourGroup_data();
    void indexReadsItsColourGroup();
    void bevelShadesFromLightToDark();
    void textStandsOutFromItsBackground_data();
    void textStandsOutFromItsBackground();
    void unknownIndexIsBlack_data();
    void unknownIndexIsBlack();
    void applicationPaletteIsTheDefault();
    void systemColourResolvesThroughThePalette_data();
    void systemColourResolvesThroughThePalette();
};

// Every index with a meaning takes a colour of the palette, so the self-drawn
// controls follow the user's theme.
void tst_SysColors::everyIndexFollowsThePalette()
{
    const QPalette palette = distinctPalette();
    QSet<quint32> paletteColours;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            paletteColours.insert(colourOf(palette, QPalette::ColorGroup(group), QPalette::ColorRole(role)).stored());
    }
    for (int index = 0; index <= ColorMenuBar; ++index) {
        if (index == 25)
            continue; // no colour has this index
        QVERIFY2(paletteColours.contains(sysColor(index, palette).stored()), qPrintable(QString::number(index)));
    }
}

// Colours of inactive windows come from the inactive group, grey text from
// the disabled one, everything else from the active one.
void tst_SysColors::indexReadsItsColourGroup_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("group");
    QTest::newRow("ColorInactiveCaption") << ColorInactiveCaption << int(QPalette::Inactive);
    QTest::newRow("ColorInactiveBorder") << ColorInactiveBorder << int(QPalette::Inactive);
    QTest::newRow("ColorInactiveCaptionText") << ColorInactiveCaptionText << int(QPalette::Inactive);
    QTest::newRow("ColorGradientInactiveCaption") << ColorGradientInactiveCaption << int(QPalette::Inactive);
    QTest::newRow("ColorGrayText") << ColorGrayText << int(QPalette::Disabled);
    QTest::newRow("ColorActiveCaption") << ColorActiveCaption << int(QPalette::Active);
    QTest::newRow("ColorBtnFace") << ColorBtnFace << int(QPalette::Active);
    QTest::newRow("ColorBtnText") << ColorBtnText << int(QPalette::Active);
}

void tst_SysColors::indexReadsItsColourGroup()
{
    QFETCH(int, index);
    QFETCH(int, group);
    // distinctPalette() tells the groups apart by their blue channel.
    const int blue = group == QPalette::Active ? 100 : group == QPalette::Inactive ? 150 : 200;
    QCOMPARE(sysColor(index, distinctPalette()).blue(), blue);
}

// A bevel drawn with the 3D colours of a theme built on a button colour runs
// from its light edge through the face to its dark outer edge.
void tst_SysColors::bevelShadesFromLightToDark()
{
    const QPalette palette(QColor(212, 208, 200));
    const auto lightness = [&](int index) { return colour(sysColor(index, palette)).lightness(); };
    QVERIFY(lightness(Color3DHighlight) >= lightness(Color3DLight));
    QVERIFY(lightness(Color3DLight) >= lightness(ColorBtnFace));
    QVERIFY(lightness(ColorBtnFace) > lightness(ColorBtnShadow));
    QVERIFY(lightness(ColorBtnShadow) > lightness(Color3DDkShadow));
    QCOMPARE(sysColor(ColorBtnFace, palette), Colour::rgb(212, 208, 200));
}

void tst_SysColors::textStandsOutFromItsBackground_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("background");
    QTest::newRow("button") << ColorBtnText << ColorBtnFace;
    QTest::newRow("window") << ColorWindowText << ColorWindow;
    QTest::newRow("menu") << ColorMenuText << ColorMenu;
    QTest::newRow("selection") << ColorHighlightText << ColorHighlight;
    QTest::newRow("active caption") << ColorCaptionText << ColorActiveCaption;
    QTest::newRow("tooltip") << ColorInfoText << ColorInfoBk;
}

// In the light and the dark theme Qt builds from a button colour.
void tst_SysColors::textStandsOutFromItsBackground()
{
    QFETCH(int, text);
    QFETCH(int, background);
    for (const QColor& button : {QColor(212, 208, 200), QColor(50, 50, 55)}) {
        const QPalette palette(button);
        const int contrast = std::abs(colour(sysColor(text, palette)).lightness()
                                      - colour(sysColor(background, palette)).lightness());
        QVERIFY2(contrast >= 100, qPrintable(button.name()));
    }
}

void tst_SysColors::unknownIndexIsBlack_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("unused 25") << 25;
    QTest::newRow("negative") << -1;
    QTest::newRow("past the last") << 31;
}

void tst_SysColors::unknownIndexIsBlack()
{
    QFETCH(int, index);
    QCOMPARE(sysColor(index, distinctPalette()), raster::Black);
}

void tst_SysColors::applicationPaletteIsTheDefault()
{
    const QPalette saved = QGuiApplication::palette();
    const auto restore = qScopeGuard([&saved] { QGuiApplication::setPalette(saved); });
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 36, 106));
    QGuiApplication::setPalette(palette);
    QCOMPARE(sysColor(ColorHighlight), Colour::rgb(10, 36, 106));
}

// A colour value resolves in one step: RGB as it is, a system colour as the
// palette shows it.
void tst_SysColors::systemColourResolvesThroughThePalette_data()
{
    QTest::addColumn<Colour>("color");
    QTest::addColumn<Colour>("expected");
    QTest::newRow("plain black") << Colour::fromStored(0) << Colour::fromStored(0);
    QTest::newRow("plain white") << Colour::fromStored(0xFFFFFF) << Colour::fromStored(0xFFFFFF);
    QTest::newRow("button face") << Colour::system(ColorBtnFace) << Colour::rgb(1, 2, 3);
    QTest::newRow("dark shadow") << Colour::system(Color3DDkShadow) << Colour::rgb(4, 5, 6);
    QTest::newRow("highlight") << Colour::system(ColorHighlight) << Colour::rgb(7, 8, 9);
}

void tst_SysColors::systemColourResolvesThroughThePalette()
{
    QFETCH(Colour, color);
    QFETCH(Colour, expected);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Shadow, QColor(4, 5, 6));
    palette.setColor(QPalette::Highlight, QColor(7, 8, 9));
    QCOMPARE(color.resolved(palette), expected);
}

QTEST_MAIN(tst_SysColors)
#include "tst_syscolors.moc"
