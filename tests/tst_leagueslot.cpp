#include "leagueslot.h"

#include <QTest>

namespace {
QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}

class TestLeagueSlot : public QObject {
    Q_OBJECT
private slots:
    void slotRowsAreExact_data();
    void slotRowsAreExact();
    void textureRowsAreExact_data();
    void textureRowsAreExact();
    void listLineJoinsTheParts_data();
    void listLineJoinsTheParts();
    void oneTabSlotsAreTheListedOnes();
    void mapTextureOutsideRangeIsNone();
    void replaceListValue_data();
    void replaceListValue();
    void lookupByName_data();
    void lookupByName();
};

void TestLeagueSlot::slotRowsAreExact_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("listNumber");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("editCaption");
    QTest::addColumn<int>("factory");

    const char* const e = "Edit Structure  - ";
    auto row = [&](int i, const char* prop, const char* num, const char* name, int tabs, const char* label,
                   const char* caption, int factory) {
        QTest::addRow("slot %d %s", i, prop)
            << i << QString(prop) << QString(num) << QString(name) << tabs << QString(label)
            << QString(e) + caption << factory;
    };
    row(0, "Europe", "1:", "Europe ", 2, "Europe", "Europe", 0);
    row(1, "Africa", "2:", "Africa ", 2, "Africa", "Africa", 1);
    row(2, "America", "3:", "America", 2, "America", "America", 2);
    row(3, "Asia", "4:", "Asia", 2, "Asia", "Asia", 3);
    row(4, "PrimerLeague", "5:", "PrimerLeague", 1, "Primer League", "Primer League", 4);
    row(5, "Ligue1", "6:", "Ligue1", 2, "Ligue 1", "Ligue 1", 5);
    row(6, "SerieA", "7:", "SerieA", 2, "Serie A", "Serie A", 6);
    row(7, "Eredvisie", "8:", "Eredvisie", 2, "Eredvisie", "Eredvisie", 7);
    row(8, "LigaBBVA", "9:", "LigaBBVA", 1, "Liga BBVA", "Liga BBVA", 8);
    row(9, "TolmLeague", "10:", "TolmLeague", 1, "Tolm League", "Tolm League", 0);
    row(10, "D2", "11:", "D2", 2, "D2", "D2", 10);
    row(11, "OtherEuropean", "12:", "OtherEuropean", 1, "Other Europe", "Other Europe", 0);
    row(12, "OtherLatinAmerican", "13:", "OtherLatinAmerican", 1, "Other Latin American", "Other Latin American", 9);
    row(13, "Libertadores", "14:", "Libertadores", 1, "Copa Libertadores ?", "Copa Libertadores", 10);
    row(14, "UserData", "15:", "UserData", 2, "UserData", "UserData", 10);
    row(15, "unnamed", "16:", "unnamed", 2, "Unnamed", "Unnamed", 10);
    row(16, "unnamed1", "17:", "unnamed", 2, "Unnamed", "Unnamed", 10);
    row(17, "CL", "18:", "CL", 2, "CL", "CL", 0);
    row(18, "Libertadores2", "19:", "Libertadores2", 1, "Copa Libertadores", "Copa Libertadores", 9);
    row(19, "unnamed3", "20:", "unnamed", 2, "Unnamed", "Unnamed", 10);
}

void TestLeagueSlot::slotRowsAreExact()
{
    QFETCH(int, index);
    const LeagueSlot& s = LeagueSlots[std::size_t(index)];
    QCOMPARE(s.index, index);
    QTEST(q(s.property), "property");
    QTEST(q(s.listNumber), "listNumber");
    QTEST(q(s.listName), "listName");
    QTEST(s.tabs, "tabs");
    QTEST(q(s.label), "label");
    QTEST(q(s.editCaption), "editCaption");
    QTEST(int(s.factoryValue), "factory");
}

void TestLeagueSlot::textureRowsAreExact_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    const char* names[] = {"Europe", "Africa", "America", "Asia", "England", "France",
                           "Italy", "Holland", "Spain", "Libertadores", "World"};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("texture %d", i) << i << QString(names[i]) << QStringLiteral("\\Maps\\%1.jpg").arg(names[i]);
}

void TestLeagueSlot::textureRowsAreExact()
{
    QFETCH(int, index);
    const MapTexture* t = mapTexture(index);
    QVERIFY(t);
    QCOMPARE(t->index, index);
    QTEST(q(t->regionLabel), "label");
    QTEST(q(t->previewPicture), "picture");
}

void TestLeagueSlot::listLineJoinsTheParts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("slot 0, two tabs, trailing space") << 0 << 7 << "1:\tEurope \t\t - 7";
    QTest::newRow("slot 9, one tab") << 9 << 0 << "10:\tTolmLeague\t - 0";
    QTest::newRow("slot 16 shares the name unnamed") << 16 << 10 << "17:\tunnamed\t\t - 10";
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
    QCOMPARE(oneTab, (QList<int>{4, 8, 9, 11, 12, 13, 18}));
}

void TestLeagueSlot::mapTextureOutsideRangeIsNone()
{
    QVERIFY(!mapTexture(-1));
    QVERIFY(!mapTexture(11));
    QVERIFY(!mapTexture(255));
}

void TestLeagueSlot::replaceListValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("result");
    QTest::newRow("built row") << "5:\tPrimerLeague\t - 4" << 5 << true << "5:\tPrimerLeague\t - 5";
    QTest::newRow("first separator only") << "a - b - 3" << 1 << false << "";
    QTest::newRow("no separator") << "no dash here" << 1 << false << "";
    QTest::newRow("not a number") << "x - y" << 1 << false << "";
    QTest::newRow("empty tail") << "x - " << 1 << false << "";
    QTest::newRow("hyphen without spaces") << "x-5" << 1 << false << "";
}

void TestLeagueSlot::replaceListValue()
{
    QFETCH(QString, line);
    QFETCH(int, value);
    const auto result = ::replaceListValue(line.toStdString(), value);
    QTEST(result.has_value(), "replaced");
    if (result)
        QTEST(QString::fromStdString(*result), "result");
}

void TestLeagueSlot::lookupByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");    // -1: no slot of that name
    QTest::addColumn<int>("texture"); // -1: no texture of that name
    QTest::newRow("in both tables") << "Europe" << 0 << 0;
    QTest::newRow("any case") << "pRIMERlEAGUE" << 4 << -1;
    QTest::newRow("property, not the list name") << "unnamed1" << 16 << -1;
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
    QTEST(slotByProperty(utf8).value_or(-1), "slot");
    QTEST(textureByLabel(utf8).value_or(-1), "texture");
}

QTEST_APPLESS_MAIN(TestLeagueSlot)
#include "tst_leagueslot.moc"
