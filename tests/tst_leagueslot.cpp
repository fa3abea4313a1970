/*
 * Checks the slot table and the map texture table against each other and against the text the
 * program shows. Slots are numbered in block order. Each factory value selects a texture, and each
 * texture's preview path comes from its region label. listLine joins a slot's number, label, tabs
 * and value. Lookup by property name or texture label ignores case and needs the whole name. Each
 * test reads the tables directly, so no test depends on another's state or order.
 */
#include "leagueslot.h"

#include <QTest>

namespace {
QString q(std::string_view s)
{
    // Builds the QString from the view's data and size, so the UTF-8 text needs no terminating
    // null.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
}

class TestLeagueSlot : public QObject {
    Q_OBJECT
private slots:
    void slotsAreNumberedInBlockOrder();
    void factoryValuesSelectExistingMaps();
    void editCaptionNamesTheSlot();
    void everyValueFindsItsTexture();
    void listLineJoinsTheParts_data();
    void listLineJoinsTheParts();
    void oneTabSlotsAreTheListedOnes();
    void mapTextureOutsideRangeIsNone();
    void lookupByName_data();
    void lookupByName();
};

// Slot i is byte i of the block and list line i, numbered from 1.
void TestLeagueSlot::slotsAreNumberedInBlockOrder()
{
    for (int i = 0; i < SlotCount; ++i) {
        const LeagueSlot& s = LeagueSlots[std::size_t(i)];
        QCOMPARE(s.index, i);
        // For i = 0 the list number must read "1:", and for i = 19 "20:".
        QCOMPARE(q(s.listNumber), QStringLiteral("%1:").arg(i + 1));
    }
}

// "Original Settings " writes these values back: each must show a map.
void TestLeagueSlot::factoryValuesSelectExistingMaps()
{
    // mapTexture returns null for a value with no texture. The property name is printed on failure
    // so the failing slot can be found.
    for (const LeagueSlot& s : LeagueSlots)
        QVERIFY2(mapTexture(s.factoryValue), qPrintable(q(s.property)));
}

// The caption while a slot is edited names it as its label does, without
// the question mark one label carries.
void TestLeagueSlot::editCaptionNamesTheSlot()
{
    for (const LeagueSlot& s : LeagueSlots) {
        QString name = q(s.label);
        // Only the two characters " ?" are removed; a label without them is compared whole.
        if (name.endsWith(QLatin1String(" ?")))
            name.chop(2);
        // The prefix has two spaces before the dash.
        QCOMPARE(q(s.editCaption), QStringLiteral("Edit Structure  - ") + name);
    }
}

// Values 0 to 10 each find their texture, whose preview is named after its
// region.
void TestLeagueSlot::everyValueFindsItsTexture()
{
    for (int value = 0; value < TextureCount; ++value) {
        const MapTexture* t = mapTexture(value);
        QVERIFY(t);
        QCOMPARE(t->index, value);
        // A region label such as Europe gives "\Maps\Europe.jpg", with backslashes as written.
        QCOMPARE(q(t->previewPicture), QStringLiteral("\\Maps\\%1.jpg").arg(q(t->regionLabel)));
    }
}

void TestLeagueSlot::listLineJoinsTheParts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    // Slot 0's label keeps its trailing space and is followed by two tabs, then " - " and the
    // value.
    QTest::newRow("slot 0, two tabs, trailing space") << 0 << 7 << "1:\tEurope \t\t - 7";
    QTest::newRow("slot 9, one tab") << 9 << 0 << "10:\tTolmLeague\t - 0";
    QTest::newRow("slot 16 shares the name unnamed") << 16 << 10 << "17:\tunnamed\t\t - 10";
    // A byte of 200 has no texture, yet the line still prints the raw number.
    QTest::newRow("raw byte kept") << 19 << 200 << "20:\tunnamed\t\t - 200";
}

void TestLeagueSlot::listLineJoinsTheParts()
{
    QFETCH(int, slot);
    QFETCH(int, value);
    QTEST(QString::fromStdString(listLine(slot, unsigned(value))), "line");
}

void TestLeagueSlot::oneTabSlotsAreTheListedOnes()
{
    QList<int> oneTab;
    for (const LeagueSlot& s : LeagueSlots)
        if (s.tabs == 1)
            oneTab << s.index;
    // Exactly these seven slots use one tab; every other slot uses a different count.
    QCOMPARE(oneTab, (QList<int>{4, 8, 9, 11, 12, 13, 18}));
}

void TestLeagueSlot::mapTextureOutsideRangeIsNone()
{
    // -1 and 11 lie just outside the texture range 0 to 10, and 255 is the largest byte value.
    QVERIFY(!mapTexture(-1));
    QVERIFY(!mapTexture(11));
    QVERIFY(!mapTexture(255));
}

void TestLeagueSlot::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");    // -1: no slot of that name
    QTest::addColumn<int>("texture"); // -1: no texture of that name
    QTest::newRow("in both tables") << "Europe" << 0 << 0;
    QTest::newRow("any case") << "pRIMERlEAGUE" << 4 << -1;
    QTest::newRow("property, not the list name") << "unnamed1" << 16 << -1;
    // unnamed1 is found at slot 16, but no slot answers to unnamed2.
    QTest::newRow("member names skip unnamed2") << "unnamed2" << -1 << -1;
    QTest::newRow("Libertadores: slot 13, texture 9") << "LIBERTADORES" << 13 << 9;
    QTest::newRow("last slot") << "libertadores2" << 18 << -1;
    QTest::newRow("texture only") << "world" << -1 << 10;
    QTest::newRow("label with a space is no property") << "Primer League" << -1 << -1;
    QTest::newRow("no prefix match") << "Euro" << -1 << -1;
    QTest::newRow("no trailing space") << "Europe " << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
}

void TestLeagueSlot::lookupByName()
{
    QFETCH(QString, name);
    const std::string utf8 = name.toStdString();
    // value_or(-1) turns "not found" into the data table's -1.
    QTEST(slotByProperty(utf8).value_or(-1), "slot");
    QTEST(textureByLabel(utf8).value_or(-1), "texture");
}

QTEST_APPLESS_MAIN(TestLeagueSlot)
#include "tst_leagueslot.moc"
