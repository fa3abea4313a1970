#include "gamefile.h"
#include "slottable.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The slot table the main window's list, fields and preview are drawn from.
class tst_SlotTable : public QObject {
    Q_OBJECT
private slots:
    void rowsOnlyOnceAFileWasRead();
    void rowsShowTheRecord();
    void editWritesTheRecordAndItsRow_data();
    void editWritesTheRecordAndItsRow();
    void listRowShowsAValueTheRecordDoesNotTake();
    void newRecordEndsWhatRowsShowedOfTheirOwn();
    void blankTableTakesFactoryValuesOnFirstEdit();
    void tableAndListPassTheModelTester();

private:
    // A record that read `block` from a game file of its own.
    bool read(Baza& record, const Baza::Bytes& block);

    QTemporaryDir dir_;
};

bool tst_SlotTable::read(Baza& record, const Baza::Bytes& block)
{
    const QString path = writeGameFile(dir_.filePath(QStringLiteral("game.exe")), block);
    return !path.isEmpty() && record.Wczytaj(std::filesystem::path(path.toStdU16String()));
}

// Before a read the slots can be edited, yet the list has no line to show.
void tst_SlotTable::rowsOnlyOnceAFileWasRead()
{
    Baza record;
    SlotTable table(record);
    table.setValue(2, 7);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.index(2).isValid());
    QCOMPARE(table.value(2), std::optional<std::uint8_t>(7));

    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    QVERIFY(read(record, factoryBytes()));
    table.recordReplaced();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(table.rowCount(), SlotCount);
}

// A byte of another version's table is listed as it is.
void tst_SlotTable::rowsShowTheRecord()
{
    Baza record;
    SlotTable table(record);
    const Baza::Bytes block = withSlot(factoryBytes(), 19, 200);
    QVERIFY(read(record, block));
    table.recordReplaced();
    for (int slot = 0; slot < SlotCount; ++slot)
        QCOMPARE(table.index(slot).data().toString(), QString::fromStdString(listLine(slot, block.at(slot))));
}

// clang-format off
void tst_SlotTable::editWritesTheRecordAndItsRow_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::newRow("a map") << 4 << 5;
    QTest::newRow("a byte of another version") << 19 << 255;
}
// clang-format on

void tst_SlotTable::editWritesTheRecordAndItsRow()
{
    QFETCH(int, slot);
    QFETCH(int, value);
    Baza record;
    SlotTable table(record);
    QVERIFY(read(record, factoryBytes()));
    table.recordReplaced();
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

    table.setValue(slot, std::uint8_t(value));

    const Baza::Bytes expected = withSlot(factoryBytes(), slot, std::uint8_t(value));
    QCOMPARE(record.bytes(), expected);
    QCOMPARE(table.index(slot).data().toString(), QString::fromStdString(listLine(slot, expected.at(slot))));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), slot);
}

// While the window fills itself a spin button rewrites its row; after a
// failed fill that row shows the spin button's value, not the record's. The
// list keeps that value, the table only the record.
void tst_SlotTable::listRowShowsAValueTheRecordDoesNotTake()
{
    Baza record;
    SlotTable table(record);
    SlotList list;
    list.setTable(&table);
    QVERIFY(read(record, factoryBytes()));
    table.recordReplaced();
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy tableChanged(&table, &QAbstractItemModel::dataChanged);

    list.showInRow(0, 1);
    QCOMPARE(list.model()->index(0, 0).data().toString(), QString::fromStdString(listLine(0, 1)));
    QCOMPARE(table.index(0).data().toString(), QString::fromStdString(listLine(0, factoryBytes().at(0))));
    QCOMPARE(record.bytes(), factoryBytes());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tableChanged.count(), 0);

    table.setValue(0, 3);
    QCOMPARE(list.model()->index(0, 0).data().toString(), QString::fromStdString(listLine(0, 3)));
}

// The factory values (or a new read) replace the whole table: no row keeps a
// value the record does not hold.
void tst_SlotTable::newRecordEndsWhatRowsShowedOfTheirOwn()
{
    Baza record;
    SlotTable table(record);
    SlotList list;
    list.setTable(&table);
    QVERIFY(read(record, withSlot(factoryBytes(), 0, 11)));
    table.recordReplaced();
    list.showInRow(5, 9);

    table.setFactoryValues();
    QCOMPARE(record.bytes(), factoryBytes());
    for (int slot = 0; slot < SlotCount; ++slot)
        QCOMPARE(list.model()->index(slot, 0).data().toString(),
                 QString::fromStdString(listLine(slot, factoryBytes().at(slot))));
}

// Blank stands for the factory value: the first edit gives it to every other
// slot, a second edit keeps the first.
void tst_SlotTable::blankTableTakesFactoryValuesOnFirstEdit()
{
    Baza record;
    SlotTable table(record);
    QVERIFY(!table.value(3));
    table.setValue(2, 1);
    table.setValue(5, 1);
    QCOMPARE(record.bytes(), withSlot(withSlot(factoryBytes(), 2, 1), 5, 1));
    QCOMPARE(table.value(3), std::optional<std::uint8_t>(factoryBytes().at(3)));
}

// Qt's own checks of a model, on the table and on what the list shows of it,
// through edits before and after a read, a row of the list's own and a new table.
void tst_SlotTable::tableAndListPassTheModelTester()
{
    Baza record;
    SlotTable table(record);
    SlotList list;
    list.setTable(&table);
    QAbstractItemModelTester tableTester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester listTester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    table.setValue(4, 5);
    QVERIFY(read(record, factoryBytes()));
    table.recordReplaced();
    QCOMPARE(list.model()->rowCount(), SlotCount);
    table.setValue(4, 6);
    list.showInRow(3, 2);
    table.setFactoryValues();
    QCOMPARE(list.model()->index(4, 0).data().toString(), QStringLiteral("5:\tPrimerLeague\t - 4"));
}

QTEST_MAIN(tst_SlotTable)
#include "tst_slottable.moc"
