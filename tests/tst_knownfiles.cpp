#include "baza.h"
#include "gamefile.h"
#include "placecases.h"
#include "gameversion.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Which files the slot record opens, and where in them it reads and writes:
// only a program's Windows executable whose kept sections hold the table,
// at the one known place that holds a table when it is the place in force,
// at a place the user names, or, when none holds one, at the place in force.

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

// The place in force becomes `position` the way it does in use: a file of
// that version opens where the user names it.
bool putInForce(Baza& b, const QString& dir, std::uint64_t position)
{
    const QString prior = writeGameFile(dir + QStringLiteral("/prior.exe"), factoryBytes(), GameFileSize, position);
    return b.Load(fs(prior), LoadAt{position - 1}).opened && b.TableOffset() == position - 1;
}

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
    void everyKnownPlaceSettlesWhereTheFileOpens_data();
    void everyKnownPlaceSettlesWhereTheFileOpens();
    void aChoiceHoldsForThatFileOnly();
    void aChosenPlaceWithoutATableDoesNotOpen();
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
    const FileSession::Loaded loaded = b.Load(fs(path), LoadAt{position - 1});
    QVERIFY(loaded.opened && !loaded.failure);
    QVERIFY(b.bytes() == factoryBytes());
    QCOMPARE(loaded.fitting, std::vector<std::uint64_t>{position - 1});
    b.setEurope(6);
    b.setunnamed3(0);
    QVERIFY(b.Zapisz(fs(path)));
    QCOMPARE(contents(path), withBlock(before, withSlot(withSlot(factoryBytes(), 0, 6), 19, 0), position));
}

void TestKnownFiles::everyKnownPlaceSettlesWhereTheFileOpens_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < placecase::cases().size(); ++row)
        QTest::newRow(placecase::cases()[row].tag) << row;
}

// Every known place is read on every load: the file opens where the one
// table stands when that is the place in force, or where the place in force
// is when no place holds a table (and the record then holds the other
// version's bytes); in every other case it does not open, and the record and
// the place in force stay as they were. Nothing is written.
void TestKnownFiles::everyKnownPlaceSettlesWhereTheFileOpens()
{
    QFETCH(int, row);
    const placecase::Case& c = placecase::cases()[row];
    Baza b;
    QVERIFY(putInForce(b, dir_->path(), c.inForce));
    const Baza::Bytes held = b.bytes();
    const QString path = placecase::writeCaseFile(file("game.exe"), c);
    QVERIFY(!path.isEmpty());
    const QByteArray before = contents(path);

    const FileSession::Loaded loaded = b.Load(fs(path));
    QVERIFY(!loaded.failure);
    QCOMPARE(placecase::offsetsToPositions(loaded.fitting), c.fitting);
    QCOMPARE(loaded.opened, c.opensAt != 0);
    if (loaded.opened) {
        QCOMPARE(loaded.offset + 1, c.opensAt);
        QCOMPARE(b.Path(), fs(path));
        QCOMPARE(loaded.foreignSlot.has_value(), c.fitting.isEmpty());
    } else {
        QVERIFY(b.bytes() == held);
        QVERIFY(b.Path() != fs(path));
    }
    QCOMPARE(b.TableOffset() + 1, loaded.opened ? c.opensAt : c.inForce);
    // The read-check-write of torvane-cli settles the same way, and writes
    // only where the file opened.
    Baza writer;
    QVERIFY(putInForce(writer, dir_->path(), c.inForce));
    const FileSession::Loaded rewritten = writer.Rewrite(fs(path), [](Baza& record) {
        for (int i = 0; i < SlotCount; ++i)
            record.setSlot(i, 7);
        return true;
    });
    QVERIFY(!rewritten.failure);
    QCOMPARE(rewritten.opened, loaded.opened);
    Baza::Bytes sevens{};
    sevens.fill(7);
    QCOMPARE(contents(path), loaded.opened ? withBlock(before, sevens, c.opensAt) : before);
}

// A place the user names for a file whose places are in doubt holds for
// that same file for the rest of the session: not for a copy of it, nor for
// another file moved to its path.
void TestKnownFiles::aChoiceHoldsForThatFileOnly()
{
    const placecase::Case padded{"", {placecase::NonDvd100}, true, placecase::NonDvd102, 0, {}};
    const QString path = placecase::writeCaseFile(file("game.exe"), padded);
    const QString copy = placecase::writeCaseFile(file("copy.exe"), padded);
    const QString spare = placecase::writeCaseFile(file("spare.exe"), padded);
    Baza b;
    QVERIFY(!b.Load(fs(path)).opened);
    QVERIFY(b.Load(fs(path), LoadAt{placecase::NonDvd100 - 1, true}).opened);
    const FileSession::Loaded again = b.Load(fs(path));
    QVERIFY(again.opened);
    QCOMPARE(again.offset + 1, placecase::NonDvd100);
    // A choice for another file leaves this one's.
    const QString second = placecase::writeCaseFile(file("second.exe"), padded);
    QVERIFY(b.Load(fs(second), LoadAt{placecase::NonDvd102 - 1, true}).opened);
    QCOMPARE(b.Load(fs(path)).offset + 1, placecase::NonDvd100);
    QVERIFY(!b.Load(fs(copy)).opened);
    std::filesystem::rename(fs(spare), fs(path));
    QVERIFY(!b.Load(fs(path)).opened);
    QCOMPARE(b.TableOffset() + 1, placecase::NonDvd100);
}

// A chosen version whose place holds no table opens nothing when the caller
// asks for a table to edit; named as a version the file is (torvane-cli's
// --game-version), the bytes there are read as another version's table.
void TestKnownFiles::aChosenPlaceWithoutATableDoesNotOpen()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    Baza b;
    const FileSession::Loaded chosen = b.Load(fs(path), LoadAt{placecase::NonDvd101 - 1, true});
    QVERIFY(!chosen.failure && !chosen.opened && !b.Loaded());
    QCOMPARE(b.TableOffset(), DefaultTableOffset);
    const FileSession::Loaded named = b.Load(fs(path), LoadAt{placecase::NonDvd101 - 1});
    QVERIFY(named.opened && named.foreignSlot);
    QCOMPARE(b.TableOffset() + 1, placecase::NonDvd101);
}

// A record read at one position is written back there, also when another
// position has come into force since and the load there failed.
void TestKnownFiles::zapiszWritesWhereTheBlockWasRead()
{
    const QString path = writeGameFile(file("game.exe"), Foreign);
    const QByteArray before = contents(path);
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(b.Load(fs(file("missing.exe")), LoadAt{version(5).tablePosition - 1}).failure);
    QCOMPARE(b.TableOffset(), DefaultTableOffset);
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
    QTest::newRow("table in the headers, before the section") << Patch([](const QString& path) {
        return patchFile(path, pe::RawDataPointerAt, le32(quint32(BlockOffset + 20)))
               && patchFile(path, pe::RawDataSizeAt, le32(quint32(GameFileSize - BlockOffset - 20)));
    }) << outside;
    QTest::newRow("table past the last section")
        << put(pe::RawDataSizeAt, le32(quint32(BlockOffset - pe::RawDataAt))) << outside;
    QTest::newRow("table across the section's end")
        << put(pe::RawDataSizeAt, le32(quint32(BlockOffset + 10 - pe::RawDataAt))) << outside;
    // Each field a program's own executable needs, at its edge.
    const auto none = blockfile::Reason::None;
    const auto characteristics = [&put](quint16 flags) { return put(pe::CharacteristicsAt, le32(flags).left(2)); };
    QTest::newRow("executable image, 32-bit machine") << characteristics(0x0102) << none;
    QTest::newRow("executable image alone") << characteristics(0x0002) << none;
    QTest::newRow("a library (DLL flag)") << characteristics(0x2102) << blockfile::Reason::Library;
    QTest::newRow("no executable image flag") << characteristics(0x0100) << blockfile::Reason::NotAProgramImage;
    const auto optional = [](QByteArray magic, quint16 size) {
        return Patch([magic, size](const QString& path) {
            return patchFile(path, pe::OptionalHeaderAt, magic)
                   && patchFile(path, pe::OptionalHeaderSizeAt, le32(size).left(2))
                   // The section table follows the optional header.
                   && patchFile(path, pe::OptionalHeaderAt + size, contents(path).mid(pe::SectionTableAt, 40));
        });
    };
    const auto badOptional = blockfile::Reason::BadOptionalHeader;
    QTest::newRow("PE32 of its least size") << optional("\x0b\x01", 96) << none;
    QTest::newRow("PE32 one byte short") << optional("\x0b\x01", 95) << badOptional;
    QTest::newRow("PE32+ of its least size") << optional("\x0b\x02", 112) << none;
    QTest::newRow("PE32+ one byte short") << optional("\x0b\x02", 111) << badOptional;
    QTest::newRow("ROM image magic") << optional("\x07\x01", 224) << badOptional;
    QTest::newRow("no optional header") << optional("", 0) << badOptional;
    const auto rawSize = [&put](qint64 end) { return put(pe::RawDataSizeAt, le32(quint32(end - pe::RawDataAt))); };
    QTest::newRow("section ends with the file") << rawSize(GameFileSize) << none;
    QTest::newRow("section one byte past the end: cut short")
        << rawSize(GameFileSize + 1) << blockfile::Reason::ExecutableCutShort;
    QTest::newRow("table in a discardable section")
        << put(pe::SectionFlagsAt, le32(0x42000040)) << blockfile::Reason::TableInDiscardableSection;
    QTest::newRow("short text file") << Patch([](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("hello\n") == 6;
    }) << notExe;
    QTest::newRow("MZ and two bytes") << Patch([](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("MZ\0\0", 4) == 4;
    }) << notExe;
}

// Refused with its reason when loading and when saving, whatever the table
// holds; the file is left as it was. A row without a reason is a file that
// opens, at the edge of a check.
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
    QCOMPARE(fresh.Load(fs(path)).failure.reason, reason);
    QCOMPARE(fresh.Loaded(), reason == blockfile::Reason::None);
    if (reason == blockfile::Reason::None)
        return;

    b.setEurope(5);
    QCOMPARE(b.Save(fs(path)).failure.reason, reason);
    QCOMPARE(b.Rewrite(fs(path), [](Baza&) { return true; }).failure.reason, reason);
    QCOMPARE(contents(path), before);
}

QTEST_GUILESS_MAIN(TestKnownFiles)
#include "tst_knownfiles.moc"
