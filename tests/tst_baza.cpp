/*
 * Tests Baza, a record of twenty one-byte slots that is read from and written into a fixed block
 * of a game executable. The boolean calls Wczytaj and Zapisz are checked alongside Load, Save and
 * Rewrite, whose blockfile::Failure is turned into the user's sentence and compared word for word.
 * Each test function and each data row gets a new temporary folder from init, so no fixture
 * carries over. The tests hold to two rules: a failed load or save leaves both the record and the
 * file as they were, and a Save given the session's seen() state is held back only when the table
 * bytes or the file at the path have changed. Checks that need the permission bits to count run in
 * an unprivileged child through runUnprivileged, which returns 0 on success and a distinct code
 * for each other outcome.
 */
#include "baza.h"
#include "gamefile.h"
#include "unprivileged.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstring>
#include <functional>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// Converted to qint64 so it can be mixed with file sizes. For example, BlockEnd - 1 makes a file
// one byte too short to hold the table.
constexpr qint64 BlockEnd = qint64(Baza::BlockEnd);

// Built from UTF-16 so names such as the one in nonAsciiPathRoundTrip, and the embedded NUL in
// pathWithNulIsRefused, reach Baza as they are.
std::filesystem::path fs(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// The tests expect empty text for a failure that did not happen;
// zapiszRefusesAnotherVersionPutInPlace compares the writing rows against QString().
QString said(const blockfile::Failure& failure)
{
    return QString::fromStdString(blockfile::describe(failure));
}

// Whether a save of the record's own table over what it last read or wrote
// would be held back for the user's word; when not, it is written.
bool heldBack(const Baza& b, const QString& path)
{
    // The copy carries b's session, so the check is made against what b last read or wrote, and b
    // itself is left unchanged. When the save is not held back, the probe really writes b's table,
    // so call this only after the file's contents have been checked.
    Baza probe = b;
    return probe.Save(fs(path), b.session().seen()).changed.has_value();
}

} // namespace

// Registered so the sharing mode can be a QTest data column.
Q_DECLARE_METATYPE(HeldByAnotherProgram::Sharing)

class TestBaza : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before every test function and every data row; resetting dir_ deletes the
    // previous folder with everything in it.
    void init();
    void freshRecordIsEmpty();
    void getStatLimitsToTen_data();
    void getStatLimitsToTen();
    void zmienDaneNeedsALoadAndLimits();
    void slotPropertiesKeepRawBytes();
    void wczytajReadsTheBlockAndKeepsValuesAboveTen();
    void failingWczytajLeavesRecordUnchanged_data();
    void failingWczytajLeavesRecordUnchanged();
    void unreadableFileDoesNotLoad();
    void zapiszChangesExactlyTheBlock();
    void zapiszWithEmptyPathUsesPath();
    void zapiszBeforeLoadWritesNothing();
    void zapiszNeverCreatesOrExtends_data();
    void zapiszNeverCreatesOrExtends();
    void readOnlyFileLoadsButDoesNotSave();
    void fileInUseByAnotherProgram_data();
    void fileInUseByAnotherProgram();
    void nonAsciiPathRoundTrip();
    void saveIsHeldBackForAnotherTableOrFileOnly_data();
    void saveIsHeldBackForAnotherTableOrFileOnly();
    void pathWithNulIsRefused();
    void existenceCheckSaysWhy_data();
    void existenceCheckSaysWhy();
    void zapiszRefusesAnotherVersionPutInPlace_data();
    void zapiszRefusesAnotherVersionPutInPlace();
    void zapiszIntoTheSameFileOnly();
    void rewriteWritesWhatEditLeaves_data();
    void rewriteWritesWhatEditLeaves();
    void notARegularFileIsRefused_data();
    void notARegularFileIsRefused();
    void fileShortenedUnderTheLockIsNotExtended();
    void lockHeldByAnotherIsToldAtOnce();
    void unknownSystemErrorSaysItsNumber();
    void failedWriteCanPutTheTimeBack();

private:
    // Held by pointer so init can replace it with a new, empty folder for each run.
    std::unique_ptr<QTemporaryDir> dir_;
    // Only builds a path inside the current folder; nothing is created.
    QString file(const QString& name) const { return dir_->filePath(name); }
};

void TestBaza::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestBaza::freshRecordIsEmpty()
{
    Baza b;
    QVERIFY(!b.Loaded());
    QVERIFY(b.Path().empty());
    // All twenty slots start at zero.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(b.slot(i), 0);
}

// clang-format off
void TestBaza::getStatLimitsToTen_data()
{
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // Get_Stat caps at ten: 0 and 10 pass through, while 11 and 255 both become 10.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("11") << 11 << 10;
    QTest::newRow("255") << 255 << 10;
}
// clang-format on

void TestBaza::getStatLimitsToTen()
{
    QFETCH(int, in);
    // QTEST compares with the "out" column of the current row.
    QTEST(int(Baza::Get_Stat(std::uint8_t(in))), "out");
}

void TestBaza::zmienDaneNeedsALoadAndLimits()
{
    Baza b;
    b.setAsia(7);
    // Before any load, Zmien_Dane refuses and sets nothing: Asia keeps 7 and Europe stays 0.
    QVERIFY(!b.Zmien_Dane(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 200));
    QCOMPARE(b.Asia(), 7);
    QCOMPARE(b.Europe(), 0);

    QVERIFY(b.Wczytaj(fs(writeGameFile(file("game.exe"), factoryBytes()))));
    QVERIFY(b.Zmien_Dane(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 200));
    // The first ten arguments, 1 to 10, are kept; 11 to 19 and 200 are all capped to 10, as
    // Get_Stat does.
    const Baza::Bytes expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    QVERIFY(b.bytes() == expected);
}

void TestBaza::slotPropertiesKeepRawBytes()
{
    Baza b;
    // The setters store the raw byte without the cap of ten. unnamed3 is slot 19 and
    // OtherLatinAmerican is slot 12.
    b.setunnamed3(200);
    QCOMPARE(b.unnamed3(), 200);
    QCOMPARE(b.slot(19), 200);
    b.setSlot(12, 11);
    QCOMPARE(b.OtherLatinAmerican(), 11);
    // Setting slots does not count as loading.
    QVERIFY(!b.Loaded());

    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    QVERIFY(b.Wczytaj(fs(path)));
    b.setunnamed3(200);
    QVERIFY(b.Zapisz(fs(path)));
    // Zapisz writes the uncapped 200 into the file's block.
    QCOMPARE(quint8(contents(path).at(BlockOffset + 19)), quint8(200));
}

void TestBaza::wczytajReadsTheBlockAndKeepsValuesAboveTen()
{
    Baza::Bytes block = factoryBytes();
    // A value above the cap in the file is read as it is, not clamped.
    block[19] = 11;
    Baza b;
    QVERIFY(b.Wczytaj(fs(writeGameFile(file("game.exe"), block))));
    QVERIFY(b.Loaded());
    QVERIFY(b.bytes() == block);
    QCOMPARE(b.unnamed3(), 11);
    QCOMPARE(b.Path(), fs(file("game.exe")));
}

// clang-format off
void TestBaza::failingWczytajLeavesRecordUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.exe" << "no such file";
    QTest::newRow("empty path") << "" << "no such file";
    QTest::newRow("folder") << "folder" << "it is a folder, not a file";
    QTest::newRow("one byte short") << "short.exe" << "the file is too short to hold the table";
    QTest::newRow("empty file") << "empty.exe" << "not a Windows executable";
#ifndef Q_OS_WIN
    QTest::newRow("named pipe, no writer") << "pipe" << "it is a pipe, not a file";
#endif
}
// clang-format on

void TestBaza::failingWczytajLeavesRecordUnchanged()
{
    QFETCH(QString, name);
    // Every fixture is made for every row, whichever name the row uses.
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
#ifndef Q_OS_WIN
    QVERIFY(::mkfifo(QFile::encodeName(file("pipe")).constData(), 0600) == 0);
#endif
    // BlockEnd - 1 bytes, one short of the table's end; the next line makes a file of zero bytes.
    writeGameFile(file("short.exe"), factoryBytes(), BlockEnd - 1);
    writeGameFile(file("empty.exe"), factoryBytes(), 0);

    Baza::Bytes first{};
    // A table of all 6s is loaded, and then CL is changed to 3. The record then differs from every
    // file, so a failed Load that reset or reread anything would show.
    first.fill(6);
    Baza b;
    QVERIFY(b.Wczytaj(fs(writeGameFile(file("good.exe"), first))));
    b.setCL(3);
    const Baza::Bytes before = b.bytes();

    // An empty name maps to an empty path. file("") would give the temporary folder itself, which
    // is the "folder" row.
    const blockfile::Failure failure = b.Load(name.isEmpty() ? std::filesystem::path() : fs(file(name))).failure;
    QVERIFY(b.bytes() == before);
    // A failed Load keeps the earlier loaded state as well as the bytes.
    QVERIFY(b.Loaded());
    QTEST(said(failure), "reason");

    Baza fresh;
    // On a record that was never loaded, a failure leaves it unloaded.
    QVERIFY(!fresh.Wczytaj(name.isEmpty() ? std::filesystem::path() : fs(file(name))));
    QVERIFY(!fresh.Loaded());
}

void TestBaza::unreadableFileDoesNotLoad()
{
#ifdef Q_OS_WIN
    QSKIP(
        "A file no one may read needs an access list on Windows; fileInUseByAnotherProgram covers the unreadable file there");
#else
    const QString path = writeGameFile(file("locked.exe"), factoryBytes());
    // The folder is opened to everyone so the child can reach the file, and the file is closed to
    // all. The check runs unprivileged because root ignores these permission bits.
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0000) == 0);
    const int rc = runUnprivileged([&] {
        Baza b;
        b.setAsia(9);
        const blockfile::Failure failure = b.Load(fs(path)).failure;
        // Codes: 1 means it loaded, 2 means the record changed, 3 means the reason was wrong.
        if (!failure)
            return 1;
        if (b.Asia() != 9 || b.Loaded())
            return 2;
        return failure.reason == blockfile::Reason::PermissionDenied ? 0 : 3;
    });
    QCOMPARE(rc, 0);
#endif
}

void TestBaza::zapiszChangesExactlyTheBlock()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    // 10 - i % 11 keeps every value within 0 to 10: slots 0 to 10 get 10 down to 0, and slots 11
    // to 19 get 10 down to 2 (i = 19 gives 10 - 8).
    for (int i = 0; i < 20; ++i)
        b.setSlot(i, std::uint8_t(10 - i % 11));
    QVERIFY(b.Zapisz(fs(path)));

    QByteArray expected = before;
    for (int i = 0; i < 20; ++i)
        expected[BlockOffset + i] = char(10 - i % 11);
    const QByteArray after = contents(path);
    // Same size, and only the twenty bytes at BlockOffset differ.
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == expected);
}

void TestBaza::zapiszWithEmptyPathUsesPath()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    b.setEurope(9);
    // Zapisz with an empty path writes to Path().
    b.setPath(fs(path));
    QVERIFY(b.Zapisz({}));
    QCOMPARE(int(contents(path).at(BlockOffset)), 9);
}

void TestBaza::zapiszBeforeLoadWritesNothing()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    Baza b;
    b.setEurope(9);
    // Save before any load refuses with this text and leaves the file untouched.
    QCOMPARE(said(b.Save(fs(path)).failure), "no executable has been loaded");
    QVERIFY(contents(path) == before);
}

// clang-format off
void TestBaza::zapiszNeverCreatesOrExtends_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.exe" << "no such file";
    QTest::newRow("folder") << "folder" << "it is a folder, not a file";
    QTest::newRow("one byte short") << "short.exe" << "the file is too short to hold the table";
    QTest::newRow("empty file") << "empty.exe" << "not a Windows executable";
}
// clang-format on

void TestBaza::zapiszNeverCreatesOrExtends()
{
    QFETCH(QString, name);
    QVERIFY(QDir(dir_->path()).mkdir("folder"));
    writeGameFile(file("short.exe"), factoryBytes(), BlockEnd - 1);
    writeGameFile(file("empty.exe"), factoryBytes(), 0);
    const QString target = file(name);
    // A missing target gives no contents. Comparing existence afterwards proves that Save did not
    // create it.
    const bool existed = QFileInfo::exists(target);
    const QByteArray before = contents(target);

    Baza b;
    // The record is loaded from another file, so each refusal comes from the target and not from
    // an unloaded record.
    QVERIFY(b.Wczytaj(fs(writeGameFile(file("good.exe"), factoryBytes()))));
    QTEST(said(b.Save(fs(target)).failure), "reason");
    QCOMPARE(QFileInfo::exists(target), existed);
    QVERIFY(contents(target) == before);
}

void TestBaza::readOnlyFileLoadsButDoesNotSave()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    // The file and its folder are made read-only, and the check runs unprivileged so the bits take
    // effect. Codes: 1 means it did not load, 2 means it saved, 3 means the reason was wrong.
    QVERIFY(makeReadOnly(dir_->path(), path));
    const int rc = runUnprivileged([&] {
        Baza b;
        if (!b.Wczytaj(fs(path)))
            return 1;
        b.setEurope(5);
        const blockfile::Failure failure = b.Save(fs(path)).failure;
        if (!failure)
            return 2;
        return failure.reason == blockfile::Reason::ReadOnlyFile ? 0 : 3;
    });
    QCOMPARE(rc, 0);
    QVERIFY(contents(path) == before);
}

// clang-format off
void TestBaza::fileInUseByAnotherProgram_data()
{
    QTest::addColumn<HeldByAnotherProgram::Sharing>("sharing");
    QTest::addColumn<bool>("loads");
    // With no sharing, even Load fails; with read sharing, Load works and only Save meets the
    // lock.
    QTest::newRow("held with no sharing: neither loads nor saves") << HeldByAnotherProgram::Sharing::Nothing << false;
    QTest::newRow("held sharing reading: loads, does not save") << HeldByAnotherProgram::Sharing::ReadOnly << true;
}
// clang-format on

// What the user meets on Windows while the game runs: its executable is open
// without write sharing.
void TestBaza::fileInUseByAnotherProgram()
{
#ifndef Q_OS_WIN
    // QSKIP ends the function here; the rest runs on Windows only.
    QSKIP("Sharing modes are Windows'");
#endif
    QFETCH(HeldByAnotherProgram::Sharing, sharing);
    QFETCH(bool, loads);
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    const QByteArray before = contents(path);
    Baza b;
    b.setAsia(9);
    {
        // The other program's handle lives until the closing brace.
        const HeldByAnotherProgram game(path, sharing);
        QVERIFY(game.isOpen());
        blockfile::Failure failure = b.Load(fs(path)).failure;
        // A null Failure means success, so !failure is true exactly when the load worked.
        QCOMPARE(!failure, loads);
        if (loads) {
            QVERIFY(b.bytes() == factoryBytes());
            b.setEurope(5);
            failure = b.Save(fs(path)).failure;
        } else {
            // A refused Load leaves the record alone: Asia is still 9, and the record is not
            // loaded.
            QCOMPARE(b.Asia(), std::uint8_t(9));
            QVERIFY(!b.Loaded());
        }
        // Either way, the last failure is InUse: Load's in the first row, Save's in the second.
        QCOMPARE(failure.reason, blockfile::Reason::InUse);
    }
    QVERIFY(contents(path) == before);
    if (loads) {
        // The handle is closed at the brace above, so the same record now saves. Europe is slot 0
        // at BlockOffset.
        QVERIFY(b.Zapisz(fs(path))); // once the game has closed it
        QCOMPARE(int(contents(path).at(BlockOffset)), 5);
    }
}

void TestBaza::nonAsciiPathRoundTrip()
{
    // Polish and Japanese letters and a dash, so the path cannot pass through a narrow encoding
    // unchanged.
    const QString path = writeGameFile(file(QStringLiteral("Gra łódź — 試合.exe")), factoryBytes());
    QVERIFY(!path.isEmpty());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    QVERIFY(b.bytes() == factoryBytes());
    b.setD2(3);
    QVERIFY(b.Zapisz(fs(path)));
    Baza again;
    QVERIFY(again.Wczytaj(fs(path)));
    // D2 is read back through a second record, so the value came from the file.
    QCOMPARE(again.D2(), 3);
}

using Change = std::function<bool(const QString& path, const QString& spare)>;
// Registered so a lambda can be a QTest data column. It gets the game file and a spare file and
// reports whether its change succeeded.
Q_DECLARE_METATYPE(Change)

void TestBaza::saveIsHeldBackForAnotherTableOrFileOnly_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("heldBack");
    QTest::newRow("nothing changed") << Change([](const QString&, const QString&) { return true; }) << false;
    QTest::newRow("another program wrote a table byte")
        << Change([](const QString& path, const QString&) { return patchFile(path, BlockOffset + 1, "\x07"); }) << true;
    // Only the time moves, an hour ahead; the table is the same, so nothing is held back.
    QTest::newRow("only the time changed") << Change([](const QString& path, const QString&) {
        std::filesystem::last_write_time(fs(path),
                                         std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
        return true;
    }) << false;
    // A byte at 0x300, outside the table, changes and the file grows by one. Neither counts as a
    // change to what the user saw.
    QTest::newRow("a byte outside the table changed, the file grew") << Change([](const QString& path, const QString&) {
        QFile f(path);
        return patchFile(path, 0x300, "\x01") && f.open(QIODevice::ReadWrite) && f.resize(f.size() + 1);
    }) << false;
    // The same size, time and table: only the identity tells it.
    QTest::newRow("another file moved in") << Change([](const QString& path, const QString& spare) {
        // The spare gets the game file's time and then replaces it by rename. Size, time and table
        // all match, and only the file's identity differs.
        std::filesystem::last_write_time(fs(spare), std::filesystem::last_write_time(fs(path)));
        std::filesystem::rename(fs(spare), fs(path));
        return true;
    }) << true;
}

// Save's question is asked only when what the user saw is gone: the table
// bytes differ, or another file stands at the path. Held back, nothing is
// written; otherwise the record's table is.
void TestBaza::saveIsHeldBackForAnotherTableOrFileOnly()
{
    QFETCH(Change, change);
    QFETCH(bool, heldBack);
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    // The spare holds the same factory table as the game file.
    const QString spare = writeGameFile(file("spare.exe"), factoryBytes());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    // Asia is slot 3, as the expected block built with withSlot(..., 3, 9) shows.
    b.setAsia(9);
    QVERIFY(change(path, spare));
    const QByteArray before = contents(path);
    // seen() is the state recorded at Wczytaj, before the change.
    const FileSession::Saved saved = b.Save(fs(path), b.session().seen());
    QVERIFY(!saved.failure);
    QCOMPARE(saved.changed.has_value(), heldBack);
    // When held back, the file stays exactly as the change left it. Otherwise its block is
    // replaced by the factory table with Asia set to 9.
    QCOMPARE(contents(path), heldBack ? before : withBlock(before, withSlot(factoryBytes(), 3, 9)));
}

// The system calls would cut the path at the NUL and reach "game.exe".
void TestBaza::pathWithNulIsRefused()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    // The path to the real file, followed by a NUL and "other.exe".
    std::u16string withNul = path.toStdU16String();
    withNul += u'\0';
    withNul += u"other.exe";
    const std::filesystem::path bad(withNul);
    const QByteArray before = contents(path);

    Baza b;
    // Both the existence check and the load turn the path down, and the record stays unloaded.
    QVERIFY(!Baza::File_Exists(bad));
    QVERIFY(!b.Wczytaj(bad));
    QVERIFY(!b.Loaded());
    QVERIFY(b.Wczytaj(fs(path)));
    b.setEurope(7);
    // After a good load, a save to the NUL path is refused with its own text, and game.exe keeps
    // its bytes.
    QCOMPARE(said(b.Save(bad).failure), "not a valid file name");
    QCOMPARE(contents(path), before);
}

// clang-format off
void TestBaza::existenceCheckSaysWhy_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder
    QTest::addColumn<bool>("unprivileged");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.exe" << false << "no such file";
    QTest::newRow("missing folder on the way") << "gone/game.exe" << false << "no such file";
#ifndef Q_OS_WIN
    // game.exe is a file and is used here as a folder.
    QTest::newRow("a file on the way") << "game.exe/x.exe" << false << "a part of the path is not a folder";
    // "loop" is a symbolic link to itself, so resolving it never ends.
    QTest::newRow("symbolic link loop") << "loop/game.exe" << false << "too many symbolic links";
    // 300 characters in one name, beyond the 255-byte name limit of common file systems.
    QTest::newRow("name too long") << QString(300, u'n') << false << "the name is too long";
    // "closed" is 0700 and owned by the test's user, so only an unprivileged child is kept out.
    QTest::newRow("folder the user cannot enter") << "closed/game.exe" << true << "permission denied";
#endif
}
// clang-format on

// Wczytaj's first step, the existence check, tells one failure from another.
void TestBaza::existenceCheckSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, unprivileged);
    QFETCH(QString, reason);
    // This file serves the "a file on the way" row.
    writeGameFile(file("game.exe"), factoryBytes());
#ifndef Q_OS_WIN
    // The relative target "loop" resolves to the link itself.
    QVERIFY(::symlink("loop", QFile::encodeName(file("loop")).constData()) == 0);
    QVERIFY(QDir(dir_->path()).mkdir("closed"));
    writeGameFile(file("closed/game.exe"), factoryBytes());
    // The test folder is opened so the child can reach "closed"; "closed" itself stays shut to
    // others.
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(file("closed")).constData(), 0700) == 0);
#endif
    const std::filesystem::path path = fs(file(name));
    // 1 means Load succeeded or File_Exists said yes; 2 means the text differs from the row's.
    const auto check = [&] {
        Baza b;
        const blockfile::Failure failure = b.Load(path).failure;
        if (!failure || Baza::File_Exists(path))
            return 1;
        return said(failure) == reason ? 0 : 2;
    };
    if (unprivileged)
        QCOMPARE(runUnprivileged(check), 0);
    else
        QCOMPARE(check(), 0);
}

// clang-format off
void TestBaza::zapiszRefusesAnotherVersionPutInPlace_data()
{
    QTest::addColumn<Baza::Bytes>("loaded");
    QTest::addColumn<Baza::Bytes>("onDisk"); // what the file holds at Zapisz
    QTest::addColumn<bool>("writes");
    // A factory table whose slot 4 holds 0xFF stands for another version's table.
    const Baza::Bytes foreign = withSlot(factoryBytes(), 4, 0xFF);
    // A change by another tool within this version is written over. Another version, or one
    // changed since it was loaded, is refused; another version unchanged since loading is written.
    QTest::newRow("a table of this version, changed by another tool") << factoryBytes() << withSlot(factoryBytes(), 3, 9) << true;
    QTest::newRow("another version written over this one") << factoryBytes() << foreign << false;
    QTest::newRow("another version, as it was loaded") << foreign << foreign << true;
    QTest::newRow("another version, changed since it was loaded") << foreign << withSlot(foreign, 0, 3) << false;
}
// clang-format on

void TestBaza::zapiszRefusesAnotherVersionPutInPlace()
{
    QFETCH(Baza::Bytes, loaded);
    QFETCH(Baza::Bytes, onDisk);
    QFETCH(bool, writes);
    const QString path = writeGameFile(file("game.exe"), loaded);
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    b.setEurope(7);
    const Baza::Bytes record = b.bytes();
    // The file is overwritten after the load and before the save.
    QVERIFY(!writeGameFile(path, onDisk).isEmpty());
    const QByteArray before = contents(path);

    QCOMPARE(said(b.Save(fs(path)).failure),
             writes ? QString() : QStringLiteral("it now holds the table of another version of the game"));
    // Written means only the block changes, to the record's bytes. Refused means the file stays as
    // it was.
    QCOMPARE(contents(path), writes ? withBlock(before, record) : before);
    // The record keeps its edit either way.
    QVERIFY(b.bytes() == record);
}

// A save that names what it expects writes only into that: not into another
// file moved to the path, whatever it holds, and not over a change it was
// not shown.
void TestBaza::zapiszIntoTheSameFileOnly()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    b.setAsia(1);
    // The first save against what was seen has nothing in its way. Asia is slot 3, at BlockOffset
    // + 3.
    const FileSession::Saved first = b.Save(fs(path), b.session().seen());
    QVERIFY(!first.failure && !first.changed);
    QCOMPARE(int(contents(path).at(BlockOffset + 3)), 1);

    const QString copy = writeGameFile(file("copy.exe"), factoryBytes());
    // A different file with the same factory table now stands at the path.
    std::filesystem::rename(fs(copy), fs(path));
    const QByteArray before = contents(path);
    b.setAsia(2);
    const FileSession::Saved refused = b.Save(fs(path), b.session().seen());
    // Not a failure, but held back: changed names the file found there, and nothing is written.
    QVERIFY(!refused.failure && refused.changed);
    QCOMPARE(contents(path), before);

    // The stamp it reports is of another file than the one seen.
    QVERIFY(!refused.changed->stamp.sameFileAs(b.session().seen().stamp));
    // Passing the reported state as what is expected stands for the user agreeing, and the save
    // goes into the new file.
    const FileSession::Saved again = b.Save(fs(path), refused.changed);
    QVERIFY(!again.failure && !again.changed);
    QCOMPARE(int(contents(path).at(BlockOffset + 3)), 2);
}

// clang-format off
void TestBaza::rewriteWritesWhatEditLeaves_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("edit accepts: written") << true;
    QTest::newRow("edit refuses: nothing written") << false;
}
// clang-format on

void TestBaza::rewriteWritesWhatEditLeaves()
{
    QFETCH(bool, accept);
    // The file holds 11 in slot 4, above the cap, to show that Rewrite hands the edit the raw
    // bytes.
    const Baza::Bytes onDisk = withSlot(factoryBytes(), 4, 11);
    const QString path = writeGameFile(file("game.exe"), onDisk);
    const QByteArray before = contents(path);
    Baza b;
    Baza::Bytes seen{};
    // Rewrite loads into b, gives the edit the loaded record, and writes only when the edit
    // returns true.
    QVERIFY(!b.Rewrite(fs(path), [&](Baza& record) {
                  seen = record.bytes();
                  record.setSlot(0, 9);
                  return accept;
              }).failure);
    QVERIFY(seen == onDisk);
    // The record is loaded whether or not the edit accepted.
    QVERIFY(b.Loaded());
    QCOMPARE(contents(path), accept ? withBlock(before, withSlot(onDisk, 0, 9)) : before);
    // Afterwards the session agrees with the file in both rows, so a following save is not held
    // back.
    QVERIFY(!heldBack(b, path));

    Baza missing;
    // A missing file is reported as Load reports it.
    QCOMPARE(said(missing.Rewrite(fs(file("missing.exe")), [](Baza&) { return true; }).failure), "no such file");
}

// clang-format off
void TestBaza::notARegularFileIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
#ifndef Q_OS_WIN
    QTest::newRow("link to /dev/null") << "null.exe" << "it is a device, not a file";
    QTest::newRow("link to /dev/zero") << "zero.exe" << "it is a device, not a file";
    QTest::newRow("socket") << "socket.exe" << "it is a socket, not a file";
    QTest::newRow("named pipe") << "pipe.exe" << "it is a pipe, not a file";
#else
    // Windows treats CON, and NUL even with an extension, as devices.
    QTest::newRow("CON") << "CON" << "it is a device, not a file";
    QTest::newRow("NUL with an extension") << "nul.exe" << "it is a device, not a file";
#endif
}
// clang-format on

// Devices, sockets and pipes are turned away by a look at what stands at the
// path, before anything opens them (opening some devices does something).
void TestBaza::notARegularFileIsRefused()
{
    QFETCH(QString, name);
#ifndef Q_OS_WIN
    // Links to devices, a named pipe and a bound local socket stand where a file is expected.
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), file("null.exe")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file("zero.exe")));
    QVERIFY(::mkfifo(QFile::encodeName(file("pipe.exe")).constData(), 0600) == 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listening >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(file("socket.exe"));
    // Strictly less, so the zeroed sun_path still ends in a NUL after the copy.
    QVERIFY(std::size_t(socketPath.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), std::size_t(socketPath.size()));
    QVERIFY(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    // Closes the socket when the test leaves; its entry in the folder goes with the folder.
    const auto closeSocket = qScopeGuard([listening] { ::close(listening); });
#endif
    Baza b;
    // The same reason is given to Load here and to Save below, after a good load from another
    // file.
    QTEST(said(b.Load(fs(file(name))).failure), "reason");
    QVERIFY(!b.Loaded());
    QVERIFY(b.Wczytaj(fs(writeGameFile(file("game.exe"), factoryBytes()))));
    QTEST(said(b.Save(fs(file(name))).failure), "reason");
}

// Another program shortens the file after the open: the write refuses rather
// than extend it with the table.
void TestBaza::fileShortenedUnderTheLockIsNotExtended()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    blockfile::OpenFile open;
    // A null Failure means the open worked; the block's end is given as the size the file must
    // reach.
    QVERIFY(!open.open(fs(path), blockfile::OpenFile::Mode::ReadWrite, Baza::BlockEnd));
    // Shortened through a second handle while the first is still open.
    QVERIFY(QFile::resize(path, BlockEnd - 5));
    const std::uint8_t table[20] = {};
    // The write at BlockOffset checks the size again and reports TooShort instead of growing the
    // file.
    QCOMPARE(open.write(std::uint64_t(BlockOffset), table).reason, blockfile::Reason::TooShort);
    QVERIFY(!open.close());
    // The file keeps its shortened size.
    QCOMPARE(QFileInfo(path).size(), BlockEnd - 5);
}

// A lock another program holds is told at once when the caller asks not to
// wait, and nothing is read into the record or written.
void TestBaza::lockHeldByAnotherIsToldAtOnce()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    Baza b;
    QVERIFY(b.Wczytaj(fs(path)));
    b.setEurope(9);
    const QByteArray before = contents(path);
    blockfile::OpenFile holder;
    // The holder keeps the file open and locked until close below.
    QVERIFY(!holder.open(fs(path), blockfile::OpenFile::Mode::ReadWrite, Baza::BlockEnd, blockfile::TryOnce));

    Baza other;
    // With TryOnce, the second record hears Locked at once and reads nothing.
    QCOMPARE(other.Load(fs(path), {}, blockfile::TryOnce).failure.reason, blockfile::Reason::Locked);
    QVERIFY(!other.Loaded());
    const FileSession::Saved saved = b.Save(fs(path), b.session().seen(), blockfile::TryOnce);
    QCOMPARE(saved.failure.reason, blockfile::Reason::Locked);
    // A lock is a failure, not a held-back save, so changed stays empty.
    QVERIFY(!saved.changed);
    QCOMPARE(contents(path), before);

    QVERIFY(!holder.close());
    // Once the holder closes, the save goes through, and Europe's 9 is at BlockOffset.
    QVERIFY(!b.Save(fs(path), b.session().seen(), blockfile::TryOnce).failure);
    QCOMPARE(int(contents(path).at(BlockOffset)), 9);
}

void TestBaza::unknownSystemErrorSaysItsNumber()
{
    // 5 is a code both systems know (EIO, ERROR_ACCESS_DENIED): their words follow the number.
    const std::string known = blockfile::describe({blockfile::Reason::System, 5});
    // "system error 5: " is 16 characters, so a longer text proves that words follow the number.
    QVERIFY2(known.starts_with("system error 5: ") && known.size() > 16, known.c_str());
    // Windows has no words for a code it does not know; the number stands alone.
    const std::string text = blockfile::describe({blockfile::Reason::System, 9999});
    // Either the bare number, or the number with words after the 19 characters of "system error
    // 9999: ".
    QVERIFY2(text == "system error 9999" || (text.starts_with("system error 9999: ") && text.size() > 19),
             text.c_str());
    // The Locked reason has a fixed sentence.
    QCOMPARE(blockfile::describe({blockfile::Reason::Locked}), std::string("another program keeps the file locked"));
}

// After a write that failed and left the table as it was, the time the
// system gave the file is put back, so that the next save does not take the
// attempt for another program's change. (A write that fails after the system
// touched the time needs a full disk; the step that puts it back is checked
// here on its own.)
void TestBaza::failedWriteCanPutTheTimeBack()
{
    const QString path = writeGameFile(file("game.exe"), factoryBytes());
    // The time is set a day back, so the write's new time must differ from it.
    const auto old = std::filesystem::last_write_time(fs(path)) - std::chrono::hours(24);
    std::filesystem::last_write_time(fs(path), old);
    blockfile::OpenFile open;
    QVERIFY(!open.open(fs(path), blockfile::OpenFile::Mode::ReadWrite, Baza::BlockEnd));
    // The stamp taken at open is what the write is compared against.
    const blockfile::Stamp opened = open.stamp();
    const Baza::Bytes table = factoryBytes();
    QVERIFY(!open.write(std::uint64_t(BlockOffset), table));
    // The successful write has changed the stamp.
    QVERIFY(!(open.stamp() == opened));
    open.restoreModifiedTime();
    QVERIFY(!open.close());
    // restoreModifiedTime has put back the time the file had at open.
    QVERIFY(std::filesystem::last_write_time(fs(path)) == old);
}

// No QApplication is made; these tests need only files and processes.
QTEST_APPLESS_MAIN(TestBaza)
#include "tst_baza.moc"
