#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

// The classic faces as the windows ask for them, and what they get.
class tst_Fonts : public QObject {
    Q_OBJECT

private slots:
    void classicFontDrawsTheFaceItNames_data();
    void classicFontDrawsTheFaceItNames();
    void anInstalledFaceIsItsOwn();
    void applicationFontIsTheWindowsFont();
};

void tst_Fonts::classicFontDrawsTheFaceItNames_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window text, MS Sans Serif 8") << QStringLiteral("MS Sans Serif") << 8.0 << false;
    QTest::newRow("buttons, MS Sans Serif 8.25") << QStringLiteral("MS Sans Serif") << 8.25 << false;
    QTest::newRow("edit caption, MS Sans Serif 9.75 bold") << QStringLiteral("MS Sans Serif") << 9.75 << true;
    QTest::newRow("legend, Arial 9.75 bold") << QStringLiteral("Arial") << 9.75 << true;
}

// The font names the face that is drawn: no fallback search stands between
// the name and the glyphs, and the face is one the system has.
void tst_Fonts::classicFontDrawsTheFaceItNames()
{
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    const QFont font = classicFont(family, points, bold);
    QCOMPARE(font.family(), classicFace(family));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
#ifdef Q_OS_WIN
    // Windows names the classic face and lets the substitutes stand in.
    QCOMPARE(font.family(), family);
#else
    QVERIFY(QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive));
    QCOMPARE(QFontInfo(font).family().toLower(), font.family().toLower());
    QCOMPARE(QFontInfo(font).bold(), bold);
    // Fitted to the pixel grid with whole-pixel advances and no kerning, as
    // the classic desktop drew them: text widths are whole pixels.
    QCOMPARE(font.hintingPreference(), QFont::PreferFullHinting);
    QVERIFY(!font.kerning());
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Edit Structure  - Europe"));
    QCOMPARE(width, qreal(qRound(width)));
#endif
}

void tst_Fonts::anInstalledFaceIsItsOwn()
{
    const QStringList installed = QFontDatabase::families();
    QVERIFY(!installed.isEmpty());
    for (const QString& face : installed)
        QCOMPARE(classicFace(face), face);
}

void tst_Fonts::applicationFontIsTheWindowsFont()
{
    const QFont before = QGuiApplication::font();
    useClassicApplicationFont();
#ifdef Q_OS_WIN
    QCOMPARE(QGuiApplication::font(), before);
#else
    QCOMPARE(QGuiApplication::font(), classicFont(QStringLiteral("MS Sans Serif"), 8));
#endif
    QGuiApplication::setFont(before);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
