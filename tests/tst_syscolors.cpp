#include "syscolors.h"

#include <QGuiApplication>
#include <QTest>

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

ColorRef colourOf(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return raster::fromQRgb(palette.color(group, role).rgb());
}

} // namespace

class tst_SysColors : public QObject {
    Q_OBJECT

private slots:
    void indexFollowsPaletteRole_data();
    void indexFollowsPaletteRole();
    void unknownIndexIsBlack_data();
    void unknownIndexIsBlack();
    void applicationPaletteIsTheDefault();
};

void tst_SysColors::indexFollowsPaletteRole_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::newRow("ColorWindow") << ColorWindow << int(QPalette::Active) << int(QPalette::Base);
    QTest::newRow("ColorWindowText") << ColorWindowText << int(QPalette::Active) << int(QPalette::Text);
    QTest::newRow("ColorHighlight") << ColorHighlight << int(QPalette::Active) << int(QPalette::Highlight);
    QTest::newRow("ColorHighlightText") << ColorHighlightText << int(QPalette::Active)
                                         << int(QPalette::HighlightedText);
    QTest::newRow("ColorBtnFace") << ColorBtnFace << int(QPalette::Active) << int(QPalette::Button);
    QTest::newRow("ColorBtnShadow") << ColorBtnShadow << int(QPalette::Active) << int(QPalette::Dark);
    QTest::newRow("ColorGrayText") << ColorGrayText << int(QPalette::Disabled) << int(QPalette::Text);
    QTest::newRow("ColorBtnText") << ColorBtnText << int(QPalette::Active) << int(QPalette::ButtonText);
    QTest::newRow("Color3DHighlight") << Color3DHighlight << int(QPalette::Active) << int(QPalette::Light);
    QTest::newRow("Color3DDkShadow") << Color3DDkShadow << int(QPalette::Active) << int(QPalette::Shadow);
    QTest::newRow("Color3DLight") << Color3DLight << int(QPalette::Active) << int(QPalette::Midlight);
    QTest::newRow("ColorInfoBk") << ColorInfoBk << int(QPalette::Active) << int(QPalette::ToolTipBase);
    QTest::newRow("ColorInactiveBorder") << ColorInactiveBorder << int(QPalette::Inactive)
                                          << int(QPalette::Button);
}

void tst_SysColors::indexFollowsPaletteRole()
{
    QFETCH(int, index);
    QFETCH(int, group);
    QFETCH(int, role);
    const QPalette palette = distinctPalette();
    QCOMPARE(sysColor(index, palette),
             colourOf(palette, QPalette::ColorGroup(group), QPalette::ColorRole(role)));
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
    QPalette palette = saved;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 36, 106));
    QGuiApplication::setPalette(palette);
    QCOMPARE(sysColor(ColorHighlight), raster::rgb(10, 36, 106));
    QGuiApplication::setPalette(saved);
}

QTEST_MAIN(tst_SysColors)
#include "tst_syscolors.moc"
