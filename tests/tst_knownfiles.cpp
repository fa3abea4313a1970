#include "baza.h"
#include "gamefile.h"
#include "gameversion.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Which files the slot record opens, and where in them it reads and writes:
// only a Windows executable whose sections hold the table, at the position
// of the version in force, and which known versions' positions hold a table
// when the one in force does not.

namespace {

std::filesystem::path fs(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

const GameVersion& version(int index)
{
    return GameVersions.at(std::size_t(index));
}

// A foreign table: what stands at a position that is not the version's.
const Baza::Bytes Foreign = withSlot(factoryBytes(), 0, 0xCC);

} // namespace

using Patch = std::function<bool(const QString& path)>;
Q_DECLARE_METATYPE(Patch)
Q_DECLARE_METATYPE(blockfile::Reason)

class TestKnownFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void versionTableAsTheChooserShowsIt();
    void versionsByNameInAnyCase_data();
    void versionsByNameInAnyCase();
    void eachVersionLoadsEditsAndSavesItsOwnTable_data();
    void eachVersionLoadsEditsAndSavesItsOwnTable();
    void findsTheVersionWhoseTableFits_data();
    void findsTheVersionWhoseTableFits();
    void aTableThatFitsWhereItIsReadLooksNoFurther();
    void zapiszWritesWhereTheBlockWasRead();
    void onlyAWindowsExecutableHoldingTheTableOpens_data();
    void onlyAWindowsExecutableHoldingTheTableOpens();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString file(const QString& name) const { return dir_->filePath(name); }
};

void TestKnownFiles::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestKnownFiles::versionTableAsTheChooserShowsIt()
{
    const char* captions[] = {"1.0.0",          "1.0.1",          "1.0.2",          "1.0.3",
                              "1.0.0 (NonDvd)", "1.0.1 (NonDvd)", "1.0.2 (NonDvd)", "1.0.3 (NonDvd)"};
    const std::uint64_t positions[] = {0, 0, 0, 0, 15613089, 15609489, 15613073, 15613073};
    for (const GameVersion& v : GameVersions) {
        QCOMPARE(QByteArray(v.caption.data(), v.caption.size()), QByteArray(captions[v.index]));
        QCOMPARE(v.tablePosition, positions[v.index]);
    }
    QCOMPARE(Baza::BlockPosition, std::uint64_t(15613073));
    QCOMPARE(gameVersionsAt(Baza::BlockPosition), (std::vector<int>{6, 7}));
    QCOMPARE(gameVersionsAt(0), std::vector<int>());
    QCOMPARE(knownTablePositions(), (std::vector<std::uint64_t>{15609489, 15613073, 15613089}));
}

// clang-format off
void TestKnownFiles::versionsByNameInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: none
    QTest::newRow("plain") << "1.0.0" << 0;
    QTest::newRow("NonDvd, lower case") << "1.0.1-nondvd" << 5;
    QTest::newRow("NonDvd, mixed case") << "1.0.3-NonDVD" << 7;
    QTest::newRow("the caption is not a name") << "1.0.2 (NonDvd)" << -1;
    QTest::newRow("a prefix is not a name") << "1.0.1-non" << -1;
    QTest::newRow("unknown") << "1.0.4" << -1;
    QTest::newRow("empty") << "" << -1;
}
// clang-format on

void TestKnownFiles::versionsByNameInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(gameVersionByName(name.toStdString()).value_or(-1), index);
}

void TestKnownFiles::eachVersionLoadsEditsAndSavesItsOwnTable_data()
{
    QTest::addColumn<int>("index");
    for (const GameVersion& v : GameVersions)
        if (v.knowsTable())
            QTest::newRow(v.name.data()) << v.index;
}

// A file of each version: with that version's position in force the record
// reads its table, and Zapisz changes exactly those 20 bytes.
void TestKnownFiles::eachVersionLoadsEditsAndSavesItsOwnTable()
{
    QFETCH(int, index);
    const std::uint64_t position = version(index).tablePosition;
    const QString path = writeGameFile(file("game.exe"), factoryBytes(), GameFileSize, position);
    const QByteArray before = contents(path);

    Baza b;
    b.setTablePosition(position);
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(b.bytes() == factoryBytes());
    QVERIFY(b.FoundVersions().empty());
    b.setEurope(6);
    b.setunnamed3(0);
    QVERIFY(b.Zapisz(fs(path)));
    QCOMPARE(contents(path), withBlock(before, withSlot(withSlot(factoryBytes(), 0, 6), 19, 0), position));
}

void TestKnownFiles::findsTheVersionWhoseTableFits_data()
{
    QTest::addColumn<std::uint64_t>("inForce");
    QTest::addColumn<QList<std::uint64_t>>("tablesAt"); // editable tables besides the filler
    QTest::addColumn<QList<int>>("found");
    const std::uint64_t nonDvd100 = version(4).tablePosition, nonDvd101 = version(5).tablePosition;
    const std::uint64_t nonDvd102 = version(6).tablePosition;
    QTest::newRow("1.0.0 (NonDvd) file") << nonDvd102 << QList<std::uint64_t>{nonDvd100} << QList<int>{4};
    QTest::newRow("1.0.1 (NonDvd) file") << nonDvd102 << QList<std::uint64_t>{nonDvd101} << QList<int>{5};
    // The two versions that share a position are both named.
    QTest::newRow("1.0.2/1.0.3 (NonDvd) file read as 1.0.1 (NonDvd)")
        << nonDvd101 << QList<std::uint64_t>{nonDvd102} << QList<int>{6, 7};
    QTest::newRow("tables at two other versions' places")
        << nonDvd102 << QList<std::uint64_t>{nonDvd100, nonDvd101} << QList<int>{4, 5};
    QTest::newRow("no table anywhere") << nonDvd102 << QList<std::uint64_t>{} << QList<int>{};
}

// The table in force holds a byte above 10: the record loads it as ever and
// names the versions whose own position holds a table of 0 to 10.
void TestKnownFiles::findsTheVersionWhoseTableFits()
{
    QFETCH(std::uint64_t, inForce);
    QFETCH(QList<std::uint64_t>, tablesAt);
    QFETCH(QList<int>, found);
    const QString path = writeGameFile(file("game.exe"), Foreign, GameFileSize, inForce);
    for (const std::uint64_t position : tablesAt)
        QVERIFY(patchFile(path, qint64(position) - 1, tableBytes(factoryBytes())));
    // A table written over the one in force must not make it fit.
    QVERIFY(patchFile(path, qint64(inForce) - 1, QByteArray(1, Filler)));
    const QByteArray before = contents(path);

    Baza b;
    b.setTablePosition(inForce);
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(firstForeignSlot(b.bytes()));
    QCOMPARE(QList<int>(b.FoundVersions().begin(), b.FoundVersions().end()), found);
    QCOMPARE(contents(path), before);
}

// A table that fits where it is read is the one Torvane edits, even when
// another version's place holds one that fits too.
void TestKnownFiles::aTableThatFitsWhereItIsReadLooksNoFurther()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    QVERIFY(patchFile(path, qint64(version(5).tablePosition) - 1, tableBytes(factoryBytes())));
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(b.bytes() == factoryBytes());
    QVERIFY(b.FoundVersions().empty());
    std::vector<int> versions;
    QVERIFY(!b.VersionsWithTable(fs(path), versions));
    QCOMPARE(versions, (std::vector<int>{5, 6, 7}));
}

// A record read at one position is written back there, also when another
// position has come into force since and the load there failed.
void TestKnownFiles::zapiszWritesWhereTheBlockWasRead()
{
    const QString path = writeGameFile(file("game.exe"), Foreign);
    const QByteArray before = contents(path);
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    b.setTablePosition(version(5).tablePosition);
    QVERIFY(!b.Wczytaj(fs(file("missing.exe"))));
    QCOMPARE(b.LoadedPosition(), Baza::BlockPosition);
    QVERIFY(b.Zapisz(fs(path)));
    QCOMPARE(contents(path), before);
    b.setD2(3);
    QVERIFY(b.Zapisz(fs(path)));
    QCOMPARE(contents(path), withBlock(before, withSlot(Foreign, 10, 3)));
}

void TestKnownFiles::onlyAWindowsExecutableHoldingTheTableOpens_data()
{
    QTest::addColumn<Patch>("patch"); // what turns a good game file into this one
    QTest::addColumn<blockfile::Reason>("reason");
    const auto put = [](qint64 at, QByteArray bytes) {
        return Patch([at, bytes](const QString& path) { return patchFile(path, at, bytes); });
    };
    const auto notExe = blockfile::Reason::NotAnExecutable;
    const auto outside = blockfile::Reason::TableOutsideSections;
    const auto cutShort = blockfile::Reason::HeaderCutShort;
    QTest::newRow("zeros from the start") << put(0, QByteArray(0x400, 0)) << notExe;
    QTest::newRow("a text file") << put(0, "#!/bin/sh\nexit 0\n") << notExe;
    QTest::newRow("MZ without a PE signature") << put(pe::SignatureAt, "NE\0\0") << notExe;
    QTest::newRow("e_lfanew inside the DOS header") << put(pe::NewHeaderPointer, le32(0x20)) << notExe;
    QTest::newRow("e_lfanew past the end") << put(pe::NewHeaderPointer, le32(quint32(GameFileSize))) << notExe;
    QTest::newRow("no sections") << put(pe::SectionCountAt, QByteArray(2, 0)) << notExe;
    // The PE header moved to the last bytes of the file, with no room for
    // its COFF header, or for its one section's header.
    const auto peHeaderAtEnd = [](qint64 room) {
        return Patch([room](const QString& path) {
            const QByteArray header = QByteArray("PE\0\0\x4c\x01\x01\x00", 8) + QByteArray(16, 0);
            return patchFile(path, pe::NewHeaderPointer, le32(quint32(GameFileSize - room)))
                   && patchFile(path, GameFileSize - room, header.left(room));
        });
    };
    QTest::newRow("COFF header cut short") << peHeaderAtEnd(8) << cutShort;
    QTest::newRow("section table cut short") << peHeaderAtEnd(30) << cutShort;
    QTest::newRow("table in the headers, before the section")
        << put(pe::RawDataPointerAt, le32(quint32(BlockOffset + 20))) << outside;
    QTest::newRow("table past the last section")
        << put(pe::RawDataSizeAt, le32(quint32(BlockOffset - pe::RawDataAt))) << outside;
    QTest::newRow("table across the section's end")
        << put(pe::RawDataSizeAt, le32(quint32(BlockOffset + 10 - pe::RawDataAt))) << outside;
}

// Refused with its reason when loading and when saving, whatever the table
// holds; the file is left as it was.
void TestKnownFiles::onlyAWindowsExecutableHoldingTheTableOpens()
{
    QFETCH(Patch, patch);
    QFETCH(blockfile::Reason, reason);
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(patch(path));
    const QByteArray before = contents(path);

    Baza fresh;
    QCOMPARE(fresh.Load(fs(path)).reason, reason);
    QVERIFY(!fresh.Loaded());
    std::vector<int> versions;
    const blockfile::Failure lookedFor = fresh.VersionsWithTable(fs(path), versions);
    QVERIFY(lookedFor ? lookedFor.reason == reason : versions.empty());

    b.setEurope(5);
    QCOMPARE(b.Save(fs(path)).failure.reason, reason);
    QCOMPARE(b.Rewrite(fs(path), [](Baza&) { return true; }).reason, reason);
    QCOMPARE(contents(path), before);
}

QTEST_GUILESS_MAIN(TestKnownFiles)
#include "tst_knownfiles.moc"
