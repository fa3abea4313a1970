/*
 * Runs the built command-line program as a separate process on game files written into temporary
 * folders, then checks its exit status, standard output, standard error and every byte of the file
 * afterwards. invocation takes its rows from invocation_data. Each row names the arguments, the
 * kind of file writeContent builds, where its path lies, and what must come out. The string FILE
 * in arguments and expected text is replaced by the real path, and DIR by its folder. The
 * remaining tests check locking and which file gets written: several processes write at once, the
 * path is swapped under a running process, or the test holds the file's lock itself.
 */
#include "baza.h"
#include "gamefile.h"
#include "placecases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#ifndef Q_OS_WIN
#include <grp.h>
#include <unistd.h>
#endif

// Runs the built torvane-cli as a whole process: arguments in, exit status,
// standard output, standard error and the whole file afterwards out.

namespace {

// The built program, or where a test run copied it (scripts/windows).
QString cliProgram()
{
    // The environment variable TORVANE_TEST_CLI, when set, overrides the path compiled in as
    // TORVANE_CLI.
    return qEnvironmentVariable("TORVANE_TEST_CLI", QStringLiteral(TORVANE_CLI));
}

// Ten slots at 6 and ten at 3, all within the map range, so check calls it editable; the rows that
// set by name start from it, so changed slots stand out from unchanged ones.
const Baza::Bytes CustomTable{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
// Another version of the game: slot 5 holds 11 and slot 20 holds 255.
const Baza::Bytes ForeignTable = withSlot(withSlot(factoryBytes(), 4, 11), 19, 255);

// NonDvd101: the factory table where 1.0.1 (NonDvd) keeps it, bytes above 10
// at the other versions' places. TwoPlaces: the factory table there and at
// the default position. NotAnExecutable: zeros, as a disk image holds them.
// OutsideSections: a Windows executable whose one section ends before the
// table. Padded100: a 1.0.0 (NonDvd) file whose 16 bytes before the table are
// zeros, so that the 1.0.2/1.0.3 (NonDvd) place, which overlaps it, holds a
// table too. Library: a DLL. NoProgramImage: a COFF header without the
// executable-image flag. RomImage: an optional header with the ROM magic.
// CutShort: an executable whose section runs past the end of the file.
// Discardable: the table in a section the loader may drop (debug data).
// ShortText: a few bytes of text.
enum class Content {
    Factory,
    Custom,
    Foreign,
    Short,
    // Missing: nothing is made at the path. Folder: a directory stands there instead. writeContent
    // builds neither; invocation handles both itself.
    Missing,
    Folder,
    NonDvd101,
    TwoPlaces,
    NotAnExecutable,
    OutsideSections,
    Padded100,
    Library,
    NoProgramImage,
    RomImage,
    CutShort,
    Discardable,
    ShortText
};

const std::uint64_t NonDvd101Position = GameVersions.at(5).tablePosition;
// Read-only: the file allows reading only, and the program runs as an
// unprivileged user, since root writes whatever the permissions say.
// Control: a file name with an escape sequence and a line feed in it.
enum class Where { Plain, NonAscii, ReadOnly, Control, Invisible };

// Writes the game file of a row; false when it could not.
bool writeContent(const QString& path, Content content)
{
    // Each helper here reports failure either by an empty returned path or by a false result, and
    // && stops at the first failure, so a row whose fixture could not be built fails at its
    // QVERIFY instead of running on a wrong file.
    switch (content) {
    case Content::Factory: return !writeGameFile(path, factoryBytes()).isEmpty();
    case Content::Custom: return !writeGameFile(path, CustomTable).isEmpty();
    case Content::Foreign: return !writeGameFile(path, ForeignTable).isEmpty();
    // Ends one byte before the end of the table.
    case Content::Short: return !writeGameFile(path, factoryBytes(), qint64(Baza::BlockEnd) - 1).isEmpty();
    // The extra arguments give the file size and the place the table is written to, so the default
    // place holds other bytes.
    case Content::NonDvd101: return !writeGameFile(path, factoryBytes(), GameFileSize, NonDvd101Position).isEmpty();
    case Content::TwoPlaces:
        // The factory file already holds the table at the default place; the patch adds a second
        // copy near the 1.0.1 (NonDvd) place, so check finds tables where three versions keep
        // theirs.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, qint64(NonDvd101Position) - 1, tableBytes(factoryBytes()));
    case Content::NotAnExecutable: {
        QFile f(path);
        // Grows an empty file to the game's length, so it has the size of the game but none of its
        // structure.
        return f.open(QIODevice::WriteOnly) && f.resize(GameFileSize);
    }
    case Content::OutsideSections:
        // The section's raw size becomes BlockOffset minus pe::RawDataAt, so a section whose data
        // starts at pe::RawDataAt ends exactly where the table begins.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, pe::RawDataSizeAt, le32(quint32(BlockOffset - pe::RawDataAt)));
    case Content::Padded100:
        // The 1.0.0 (NonDvd) table starts 16 bytes after the default place (15613089 - 15613073);
        // with 20 slots the default table spans 15613073 to 15613092, so its last four bytes are
        // the first four of the 1.0.0 table.
        return !placecase::writeCaseFile(path, {"", {placecase::NonDvd100}, true, 0, 0, {}}).isEmpty();
    case Content::Library:
        // Overwrites two bytes of the COFF characteristics; the row expects the program to refuse
        // the file as a library.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, pe::CharacteristicsAt, QByteArray("\x02\x21", 2));
    case Content::NoProgramImage:
        // Two other characteristics bytes, which the row expects to be refused as not runnable.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, pe::CharacteristicsAt, QByteArray("\x00\x01", 2));
    case Content::RomImage:
        // Replaces the optional header's first two bytes; the row expects the program to call the
        // optional header not valid.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, pe::OptionalHeaderAt, QByteArray("\x07\x01", 2));
    case Content::Discardable:
        // Rewrites the section's 32-bit flags, stored little-endian by le32.
        return !writeGameFile(path, factoryBytes()).isEmpty() && patchFile(path, pe::SectionFlagsAt, le32(0x42000040));
    case Content::CutShort:
        // The raw size becomes GameFileSize + 1 - pe::RawDataAt, one byte more than the file holds
        // from pe::RawDataAt on.
        return !writeGameFile(path, factoryBytes()).isEmpty()
               && patchFile(path, pe::RawDataSizeAt, le32(quint32(GameFileSize + 1 - pe::RawDataAt)));
    case Content::ShortText: {
        QFile f(path);
        // Three bytes in all, the two letters and a line feed; the row expects 'not a Windows
        // executable'.
        return f.open(QIODevice::WriteOnly) && f.write("MZ\n", 3) == 3;
    }
    // Missing and Folder land here; invocation never passes them in, because it builds those cases
    // itself.
    default: return false;
    }
}

// Expected output of show for the factory table: the slot number right-aligned in two columns, the
// slot name left-aligned in 18, the byte right-aligned in three, then the map's name. Slots 10, 12
// and 18 share map 0 (Europe) with slot 1.
const QString FactoryText = QStringLiteral(
    " 1  Europe               0  Europe\n"
    " 2  Africa               1  Africa\n"
    " 3  America              2  America\n"
    " 4  Asia                 3  Asia\n"
    " 5  PrimerLeague         4  England\n"
    " 6  Ligue1               5  France\n"
    " 7  SerieA               6  Italy\n"
    " 8  Eredvisie            7  Holland\n"
    " 9  LigaBBVA             8  Spain\n"
    "10  TolmLeague           0  Europe\n"
    "11  D2                  10  World\n"
    "12  OtherEuropean        0  Europe\n"
    "13  OtherLatinAmerican   9  Libertadores\n"
    "14  Libertadores        10  World\n"
    "15  UserData            10  World\n"
    "16  unnamed             10  World\n"
    "17  unnamed1            10  World\n"
    "18  CL                   0  Europe\n"
    "19  Libertadores2        9  Libertadores\n"
    "20  unnamed3            10  World\n");

// Builds show's output for ForeignTable by changing only the rows of slots 5 and 20, whose bytes
// 11 and 255 have no map and print '-'.
QString foreignText()
{
    return QString(FactoryText)
        .replace(" 5  PrimerLeague         4  England\n", " 5  PrimerLeague        11  -\n")
        .replace("20  unnamed3            10  World\n", "20  unnamed3           255  -\n");
}

// Expected show --json output for ForeignTable at the default place: not editable, no version
// whose place holds an editable table, and a null map for the two values beyond the last map. FILE
// is replaced by the real path before comparing.
const QString ForeignJson = QStringLiteral(
    "{\n"
    "  \"path\": \"FILE\",\n"
    "  \"editable\": false,\n"
    "  \"position\": 15613073,\n"
    "  \"versions\": [\"1.0.2-nondvd\", \"1.0.3-nondvd\"],\n"
    "  \"versionsWithTable\": [],\n"
    "  \"slots\": [\n"
    "    {\"number\": 1, \"name\": \"Europe\", \"value\": 0, \"map\": \"Europe\"},\n"
    "    {\"number\": 2, \"name\": \"Africa\", \"value\": 1, \"map\": \"Africa\"},\n"
    "    {\"number\": 3, \"name\": \"America\", \"value\": 2, \"map\": \"America\"},\n"
    "    {\"number\": 4, \"name\": \"Asia\", \"value\": 3, \"map\": \"Asia\"},\n"
    "    {\"number\": 5, \"name\": \"PrimerLeague\", \"value\": 11, \"map\": null},\n"
    "    {\"number\": 6, \"name\": \"Ligue1\", \"value\": 5, \"map\": \"France\"},\n"
    "    {\"number\": 7, \"name\": \"SerieA\", \"value\": 6, \"map\": \"Italy\"},\n"
    "    {\"number\": 8, \"name\": \"Eredvisie\", \"value\": 7, \"map\": \"Holland\"},\n"
    "    {\"number\": 9, \"name\": \"LigaBBVA\", \"value\": 8, \"map\": \"Spain\"},\n"
    "    {\"number\": 10, \"name\": \"TolmLeague\", \"value\": 0, \"map\": \"Europe\"},\n"
    "    {\"number\": 11, \"name\": \"D2\", \"value\": 10, \"map\": \"World\"},\n"
    "    {\"number\": 12, \"name\": \"OtherEuropean\", \"value\": 0, \"map\": \"Europe\"},\n"
    "    {\"number\": 13, \"name\": \"OtherLatinAmerican\", \"value\": 9, \"map\": \"Libertadores\"},\n"
    "    {\"number\": 14, \"name\": \"Libertadores\", \"value\": 10, \"map\": \"World\"},\n"
    "    {\"number\": 15, \"name\": \"UserData\", \"value\": 10, \"map\": \"World\"},\n"
    "    {\"number\": 16, \"name\": \"unnamed\", \"value\": 10, \"map\": \"World\"},\n"
    "    {\"number\": 17, \"name\": \"unnamed1\", \"value\": 10, \"map\": \"World\"},\n"
    "    {\"number\": 18, \"name\": \"CL\", \"value\": 0, \"map\": \"Europe\"},\n"
    "    {\"number\": 19, \"name\": \"Libertadores2\", \"value\": 9, \"map\": \"Libertadores\"},\n"
    "    {\"number\": 20, \"name\": \"unnamed3\", \"value\": 255, \"map\": null}\n"
    "  ]\n"
    "}\n");

// Fills a zeroed table from the front with the given values in slot order; slots past the last
// value stay 0. The rows list all 20.
Baza::Bytes table(std::initializer_list<int> values)
{
    Baza::Bytes bytes{};
    std::size_t i = 0;
    for (int v : values)
        bytes.at(i++) = std::uint8_t(v);
    return bytes;
}

} // namespace

// Each slot is a separate test; invocation runs once for each row of invocation_data.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    void invocation_data();
    void invocation();
    void helpNamesCommandsAndExitStatuses();
    void showJsonNamesTheVersionAndPosition();
    void writersOnDifferentSlotsKeepEachOthersChanges();
    void aSwappedPathIsNeverWrittenUnchecked();
    void lockHeldByAnotherProgram_data();
    void lockHeldByAnotherProgram();
};

// Each row spells out the whole expected stdout, a part of stderr and the table afterwards; a row
// with no table afterwards demands that the file stay byte for byte as it was written.
void TestCli::invocation_data()
{
    QTest::addColumn<QStringList>("args"); // "FILE" stands for the fixture's path
    QTest::addColumn<Content>("content");
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");                      // the whole standard output
    QTest::addColumn<QString>("err");                      // a part of standard error; empty: nothing at all
    QTest::addColumn<std::optional<Baza::Bytes>>("after"); // the table afterwards; none: the file is as it was
    QTest::addColumn<std::uint64_t>("position");           // where that table stands

    // Shorthands for rows: no arguments, no change to the file, and an empty stream.
    const QStringList none;
    const std::optional<Baza::Bytes> unchanged;
    const QString quiet;
    // Rows name only what differs: the path is plain and the table sits at Baza::BlockPosition
    // unless the row says otherwise.
    const auto row = [](const char* tag, const QStringList& args, Content content, int status, const QString& out,
                        const QString& err, const std::optional<Baza::Bytes>& after, Where where = Where::Plain,
                        std::uint64_t position = Baza::BlockPosition) {
        QTest::newRow(tag) << args << content << where << status << out << err << after << position;
    };
    const auto c = Content::Factory;

    // show
    row("show", {"show", "FILE"}, c, 0, FactoryText, quiet, unchanged);
    // A file of another version is still shown in full on stdout, with status 3 and the reason on
    // stderr.
    row("show of another version: table, reason, 3", {"show", "FILE"}, Content::Foreign, 3, foreignText(),
        "torvane-cli: FILE: slot 5 (PrimerLeague) holds 11, above the last map 10", unchanged);
    // --json prints ForeignJson with the real path in it; the non-ASCII folder checks that the
    // path reaches the JSON and the error text intact as UTF-8.
    row("show --json, non-ASCII path", {"show", "--json", "FILE"}, Content::Foreign, 3, ForeignJson,
        "torvane-cli: FILE: slot 5", unchanged, Where::NonAscii);
    // Reading needs no write permission, so show succeeds with status 0.
    row("show of a read-only file", {"show", "FILE"}, c, 0, FactoryText, quiet, unchanged, Where::ReadOnly);

    // set
    row("set by numbers", {"set", "FILE", "1=6", "20=0", "11=4"}, c, 0, quiet, quiet,
        table({6, 1, 2, 3, 4, 5, 6, 7, 8, 0, 4, 0, 9, 10, 10, 10, 10, 0, 9, 0}));
    // Slot and map names match in any case, and a map may be given by name or by number. A slot
    // given twice with the same value (europe=ITALY, then europe=6, both 6) is accepted. From
    // CustomTable, slot 5 becomes 10 (World), slot 14 becomes 0, slot 17 becomes 8 (Spain) and
    // slot 19 becomes 9.
    row("set by names in any case",
        {"set", "FILE", "europe=ITALY", "PrimerLeague=world", "LIBERTADORES2=Libertadores", "unnamed1=spain",
         "Libertadores=0", "europe=6"},
        Content::Custom, 0, quiet, quiet, table({6, 6, 6, 6, 10, 6, 6, 6, 6, 6, 3, 3, 3, 0, 3, 3, 8, 3, 9, 3}));
    // --force may come after the file; on the factory table TolmLeague (slot 10) goes from 0 to 1
    // and nothing else moves.
    row("set, options after the file", {"set", "FILE", "--force", "TolmLeague=1"}, c, 0, quiet, quiet,
        table({0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 10, 0, 9, 10, 10, 10, 10, 0, 9, 10}));
    row("set, non-ASCII path", {"set", "FILE", "CL=Holland"}, c, 0, quiet, quiet,
        table({0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 7, 9, 10}), Where::NonAscii);
    // Slots run from 1 to 20; the message quotes both the slot and the whole assignment.
    row("set slot 21", {"set", "FILE", "21=1"}, c, 1, quiet, "unknown slot '21' in '21=1'", unchanged);
    row("set slot 0", {"set", "FILE", "0=1"}, c, 1, quiet, "unknown slot '0'", unchanged);
    row("set unknown slot name", {"set", "FILE", "Europa=1"}, c, 1, quiet, "unknown slot 'Europa'", unchanged);
    row("set label, not name", {"set", "FILE", "Primer League=1"}, c, 1, quiet, "unknown slot 'Primer League'",
        unchanged);
    // Values run from 0 to the last map, 10.
    row("set value 11", {"set", "FILE", "1=11"}, c, 1, quiet, "unknown map '11' in '1=11'", unchanged);
    row("set value -1", {"set", "FILE", "1=-1"}, c, 1, quiet, "unknown map '-1'", unchanged);
    row("set unknown map", {"set", "FILE", "1=Mars"}, c, 1, quiet, "unknown map 'Mars'", unchanged);
    // An empty value is an unknown map, not zero.
    row("set empty value", {"set", "FILE", "1="}, c, 1, quiet, "unknown map ''", unchanged);
    row("set without =", {"set", "FILE", "Europe"}, c, 1, quiet, "'Europe' is not SLOT=VALUE", unchanged);
    // Every assignment is checked before anything is written: the first two are valid, yet the
    // file stays unchanged.
    row("set: one bad assignment, nothing written", {"set", "FILE", "1=2", "2=3", "3=Mars"}, c, 1, quiet,
        "unknown map 'Mars'", unchanged);
    // Two different values for one slot, given once by number and once by name, are refused,
    // unlike the same value given twice in the named row.
    row("set one slot to two values", {"set", "FILE", "1=2", "Europe=3"}, c, 1, quiet,
        "slot 1 (Europe) is given two values, 2 and 3", unchanged);
    row("set without assignment", {"set", "FILE"}, c, 1, quiet, "set: no SLOT=VALUE given", unchanged);
    // Status 3 means the table is not one this program edits; without --force the file is left
    // alone.
    row("set another version", {"set", "FILE", "1=1"}, Content::Foreign, 3, quiet,
        "FILE: slot 5 (PrimerLeague) holds 11, above the last map 10: this is not a version of the game "
        "Torvane can edit; nothing was written (--force writes anyway)",
        unchanged);
    // Only slot 1 is written (to 10, World); the foreign bytes 11 and 255 in slots 5 and 20 stay
    // as they were.
    row("set --force another version keeps the other bytes", {"set", "--force", "FILE", "1=World"}, Content::Foreign, 0,
        quiet, quiet, table({10, 1, 2, 3, 11, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 0, 9, 255}));
    // Status 2 covers files that cannot be read or written; none of these errors creates, extends
    // or writes the file.
    row("set read-only file", {"set", "FILE", "1=1"}, c, 2, quiet, "torvane-cli: FILE: the file is read-only\n",
        unchanged, Where::ReadOnly);
    row("set missing file is not created", {"set", "FILE", "1=1"}, Content::Missing, 2, quiet,
        "torvane-cli: FILE: no such file\n", unchanged);
    row("set folder", {"set", "FILE", "1=1"}, Content::Folder, 2, quiet,
        "torvane-cli: FILE: it is a folder, not a file\n", unchanged);
    row("set short file is not extended", {"set", "FILE", "1=1"}, Content::Short, 2, quiet,
        "torvane-cli: FILE: the file is too short to hold the table\n", unchanged);

    // factory
    row("factory", {"factory", "FILE"}, Content::Custom, 0, quiet, quiet, factoryBytes());
    // factory is refused on another version just as set is, and the message points to --force.
    row("factory of another version", {"factory", "FILE"}, Content::Foreign, 3, quiet, "(--force writes anyway)",
        unchanged);
    // --force before the command is accepted too, and the foreign table becomes the factory one.
    row("factory --force of another version", {"--force", "factory", "FILE"}, Content::Foreign, 0, quiet, quiet,
        factoryBytes());
    row("factory of a missing file", {"factory", "FILE"}, Content::Missing, 2, quiet, "FILE: no such file", unchanged);

    // check
    const QString places = QStringLiteral("FILE: versions whose table position holds a table Torvane can edit: ");
    // CustomTable sits at the default place, which 1.0.2-nondvd and 1.0.3-nondvd share (15613073
    // in the versions listing), so both are named.
    row("check", {"check", "FILE"}, Content::Custom, 0,
        "FILE: a table Torvane can edit\n" + places + "1.0.2-nondvd, 1.0.3-nondvd\n", quiet, unchanged);
    row("check another version", {"check", "FILE"}, Content::Foreign, 3, places + "none\n",
        "FILE: slot 5 (PrimerLeague) holds 11", unchanged);
    // The default place holds no editable table but the 1.0.1 (NonDvd) place does: check names
    // that version, suggests the option and ends with status 3.
    row("check names the version whose place holds the table", {"check", "FILE"}, Content::NonDvd101, 3,
        places + "1.0.1-nondvd\n",
        "FILE: the table Torvane can edit stands where 1.0.1-nondvd keeps it, not at 15613073: this is that version "
        "(--game-version 1.0.1-nondvd); no table was read\n",
        unchanged);
    // With tables at two places the program cannot choose: it lists each place with the versions
    // that keep a table there, and reads nothing.
    row("check names every version whose place holds a table", {"check", "FILE"}, Content::TwoPlaces, 3,
        places + "1.0.1-nondvd, 1.0.2-nondvd, 1.0.3-nondvd\n",
        "FILE: tables Torvane can edit stand at 2 places, where these versions keep theirs: 1.0.1-nondvd at 15609489; "
        "1.0.2-nondvd, 1.0.3-nondvd at 15613073: name the file's version (--game-version 1.0.1-nondvd or "
        "--game-version 1.0.2-nondvd or --game-version 1.0.3-nondvd); no table was read\n",
        unchanged);
    // Naming the version makes the 1.0.1 place the one read, so the same file checks clean.
    row("check --game-version", {"check", "--game-version", "1.0.1-nondvd", "FILE"}, Content::NonDvd101, 0,
        "FILE: a table Torvane can edit\n" + places + "1.0.1-nondvd\n", quiet, unchanged);
    row("check short file", {"check", "FILE"}, Content::Short, 2, quiet,
        "FILE: the file is too short to hold the table", unchanged);
    row("check missing file", {"check", "FILE"}, Content::Missing, 2, quiet, "FILE: no such file", unchanged,
        Where::NonAscii);
    row("check folder", {"check", "FILE"}, Content::Folder, 2, quiet, "FILE: it is a folder, not a file", unchanged);

    // the game version
    row("show --game-version in any case", {"show", "--game-version", "1.0.1-NonDvd", "FILE"}, Content::NonDvd101, 0,
        FactoryText, quiet, unchanged);
    // --game-version=NAME works like --game-version NAME; the table is written at 1.0.1's place,
    // so the row's position is NonDvd101Position.
    row("set --game-version= writes at its place", {"set", "--game-version=1.0.1-nondvd", "FILE", "1=6"},
        Content::NonDvd101, 0, quiet, quiet, table({6, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 0, 9, 10}),
        Where::Plain, NonDvd101Position);
    // Without --game-version, set reads the default place; a table found elsewhere yields only
    // advice and status 3.
    row("set without the version names the one whose table fits", {"set", "FILE", "1=6"}, Content::NonDvd101, 3, quiet,
        "FILE: the table Torvane can edit stands where 1.0.1-nondvd keeps it, not at 15613073: this is that version "
        "(--game-version 1.0.1-nondvd); nothing was written\n",
        unchanged);
    // --force overrides the table check, not the choice of place.
    row("set --force does not choose the version", {"set", "--force", "FILE", "1=6"}, Content::NonDvd101, 3, quiet,
        "(--game-version 1.0.1-nondvd); nothing was written\n", unchanged);
    // The 1.0.0 (NonDvd) table and the default place overlap by four bytes:
    // a file whose default place holds small bytes is not taken for 1.0.2.
    const QString padded = QStringLiteral(
        "FILE: tables Torvane can edit stand at 2 places, where these versions keep theirs: 1.0.2-nondvd, "
        "1.0.3-nondvd at 15613073; 1.0.0-nondvd at 15613089: name the file's version (--game-version 1.0.0-nondvd or "
        "--game-version 1.0.2-nondvd or --game-version 1.0.3-nondvd); ");
    // With two places holding tables, factory writes at neither, with or without --force, and show
    // reads neither.
    row("factory of overlapping tables writes nothing", {"factory", "FILE"}, Content::Padded100, 3, quiet,
        padded + "nothing was written\n", unchanged);
    row("factory --force of overlapping tables chooses none", {"factory", "--force", "FILE"}, Content::Padded100, 3,
        quiet, padded + "nothing was written\n", unchanged);
    row("show of overlapping tables", {"show", "FILE"}, Content::Padded100, 3, quiet, padded + "no table was read\n",
        unchanged);
    // Naming 1.0.0-nondvd picks its place, placecase::NonDvd100, and only slot 20 changes there,
    // to 1.
    row("set --game-version of overlapping tables writes at that place",
        {"set", "--game-version", "1.0.0-nondvd", "FILE", "20=1"}, Content::Padded100, 0, quiet, quiet,
        withSlot(factoryBytes(), 19, 1), Where::Plain, placecase::NonDvd100);
    // Only a program's own executable.
    row("set of a library", {"set", "FILE", "1=1"}, Content::Library, 3, quiet,
        "FILE: it is a library (DLL), not a program\n", unchanged);
    // Each of these files fails one check of the executable's headers or sections before the table
    // is read, even with --force, and gets status 3.
    row("factory --force of a cut-short executable", {"factory", "--force", "FILE"}, Content::CutShort, 3, quiet,
        "FILE: the Windows executable is cut short\n", unchanged);
    row("factory --force without the executable-image flag", {"factory", "--force", "FILE"}, Content::NoProgramImage, 3,
        quiet, "FILE: the Windows executable is not marked as a program that can run\n", unchanged);
    row("set of a ROM image", {"set", "FILE", "1=1"}, Content::RomImage, 3, quiet,
        "FILE: the Windows executable's optional header is not valid\n", unchanged);
    row("factory --force of a table in a discardable section", {"factory", "--force", "FILE"}, Content::Discardable, 3,
        quiet, "FILE: the table's place lies in a section the program discards\n", unchanged);
    row("show of three bytes starting with MZ", {"show", "FILE"}, Content::ShortText, 3, quiet,
        "FILE: not a Windows executable\n", unchanged);
    QString filler; // every slot of the table where the file holds none: 204
    // Laid out like FactoryText's rows: slot index 0 prints as ' 1', its property padded to 18
    // columns, then ' 204  -'.
    for (const LeagueSlot& slot : LeagueSlots)
        filler += QString::asprintf("%2d  %-18s 204  -\n", slot.index + 1, slot.property.data());
    // Forcing the wrong version reads the bytes at that version's place anyway: show prints them,
    // with status 3 and a hint naming the version whose place holds the table.
    row("show of a 1.0.1 (NonDvd) file read as 1.0.2 (NonDvd)", {"show", "--game-version", "1.0.2-nondvd", "FILE"},
        Content::NonDvd101, 3, filler,
        "a table Torvane can edit stands where 1.0.1-nondvd keeps it (--game-version 1.0.1-nondvd)\n", unchanged);
    // Options may follow the file; factory writes at the 1.0.1 place and leaves the default place
    // as it was.
    row("factory --game-version", {"factory", "FILE", "--game-version", "1.0.1-nondvd"}, Content::NonDvd101, 0, quiet,
        quiet, factoryBytes(), Where::Plain, NonDvd101Position);
    // Versions shown with '-' as their position in the versions output have no known table place;
    // naming one stops the program before the file is read or written, even with --force.
    row("a version without a known position never writes", {"set", "--game-version", "1.0.0", "FILE", "1=1"}, c, 3,
        quiet, "torvane-cli: Torvane does not know where version 1.0.0 keeps its table; nothing was read or written\n",
        unchanged);
    row("a version without a known position, --force", {"factory", "--force", "--game-version", "1.0.3", "FILE"}, c, 3,
        quiet, "Torvane does not know where version 1.0.3 keeps its table", unchanged);
    // The message lists the accepted names; only its start, up to the first NonDvd entry, is
    // checked.
    row("unknown game version", {"show", "--game-version", "2.0", "FILE"}, c, 1, quiet,
        "unknown game version '2.0': give one of 1.0.0, 1.0.1, 1.0.2, 1.0.3, 1.0.0-nondvd,", unchanged);
    row("--game-version without a name", {"show", "FILE", "--game-version"}, c, 1, quiet,
        "--game-version: no version given", unchanged);
    // The versions listing: name, table position or '-', and label, in fixed columns.
    row("versions", {"versions"}, c, 0,
        "1.0.0          -         1.0.0\n"
        "1.0.1          -         1.0.1\n"
        "1.0.2          -         1.0.2\n"
        "1.0.3          -         1.0.3\n"
        "1.0.0-nondvd   15613089  1.0.0 (NonDvd)\n"
        "1.0.1-nondvd   15609489  1.0.1 (NonDvd)\n"
        "1.0.2-nondvd   15613073  1.0.2 (NonDvd)\n"
        "1.0.3-nondvd   15613073  1.0.3 (NonDvd)\n",
        quiet, unchanged);
    row("versions takes no file", {"versions", "FILE"}, c, 1, quiet, "versions: unexpected argument", unchanged);

    // files that are not the game: refused before the table is read, --force or not
    for (const bool force : {false, true}) {
        // The same two files are refused with and without --force; the tags differ so that each
        // row stays unique.
        const QStringList set = force ? QStringList{"set", "--force", "FILE", "1=1"}
                                      : QStringList{"set", "FILE", "1=1"};
        row(force ? "set --force, not an executable" : "set, not an executable", set, Content::NotAnExecutable, 3,
            quiet, "torvane-cli: FILE: not a Windows executable\n", unchanged);
        row(force ? "set --force, table outside the sections" : "set, table outside the sections", set,
            Content::OutsideSections, 3, quiet,
            "torvane-cli: FILE: the table's place lies outside the program's sections\n", unchanged);
    }
    // show and check refuse a non-executable in the same words as set.
    row("show, not an executable", {"show", "FILE"}, Content::NotAnExecutable, 3, quiet,
        "torvane-cli: FILE: not a Windows executable\n", unchanged);
    row("check, not an executable", {"check", "FILE"}, Content::NotAnExecutable, 3, quiet,
        "torvane-cli: FILE: not a Windows executable\n", unchanged);

    // control characters in a file name reach the terminal escaped ("DIR" is the file's folder)
#ifndef Q_OS_WIN
    const QString shown = QStringLiteral("DIR/tint\\x1b]0;x\\x07\\x0a.exe");
    // The file name carries ESC, BEL and a line feed, which reach the terminal as \x escapes; only
    // the start of stdout is compared.
    row("check, file name with control characters", {"check", "FILE"}, c, 0, shown + ": a table Torvane can edit\n",
        quiet, unchanged, Where::Control);
    row("set, missing file with control characters", {"set", "FILE", "1=1"}, Content::Missing, 2, quiet,
        "torvane-cli: " + shown + ": no such file\n", unchanged, Where::Control);
    row("set, another version with control characters", {"set", "FILE", "1=1"}, Content::Foreign, 3, quiet,
        "torvane-cli: " + shown + ": slot 5 (PrimerLeague) holds 11", unchanged, Where::Control);
    row("show --json escapes as JSON does", {"show", "--json", "FILE"}, c, 0,
        "{\n  \"path\": \"DIR/tint\\u001b]0;x\\u0007\\u000a.exe\",", quiet, unchanged, Where::Control);
    // DEL, U+009B and U+202E are escaped byte by byte from their UTF-8 form, so U+202E shows as
    // \xe2\x80\xae and U+009B as \xc2\x9b.
    row("check, file name with DEL, a C1 control and a direction override", {"check", "FILE"}, c, 0,
        "DIR/del\\x7f c1\\xc2\\x9b rlo\\xe2\\x80\\xae.exe: a table Torvane can edit\n", quiet, unchanged,
        Where::Invisible);
    row("show --json escapes DEL, C1 controls and direction overrides", {"show", "--json", "FILE"}, c, 0,
        "{\n  \"path\": \"DIR/del\\u007f c1\\u009b rlo\\u202e.exe\",", quiet, unchanged, Where::Invisible);
#endif

    // the user's arguments reach the terminal escaped in usage errors
    row("unknown option with an escape sequence", {"show", "--\x1b]0;x\x07", "FILE"}, c, 1, quiet,
        "unknown option '--\\x1b]0;x\\x07'\n", unchanged);
    // Arguments echoed in usage errors get the same escaping as paths.
    row("unknown slot with a bell", {"set", "FILE", "\x07x=1"}, c, 1, quiet, "unknown slot '\\x07x' in '\\x07x=1'",
        unchanged);
    row("not SLOT=VALUE with a C1 control", {"set", "FILE", "a\u009bb"}, c, 1, quiet,
        "'a\\xc2\\x9bb' is not SLOT=VALUE", unchanged);
    row("unexpected argument with a line break", {"show", "FILE", "x\nSave"}, c, 1, quiet,
        "show: unexpected argument 'x\\x0aSave'", unchanged);
    // --wait takes whole seconds from 0 to 3600, given either as --wait=N or as the next argument.
    row("--wait that is not a number", {"show", "--wait=soon", "FILE"}, c, 1, quiet,
        "--wait takes a number of seconds from 0 to 3600, not 'soon'", unchanged);
    // --wait consumes the '0', so FILE and 1=6 remain the file and the assignment.
    row("--wait SECONDS as the next argument", {"set", "--wait", "0", "FILE", "1=6"}, c, 0, quiet, quiet,
        table({6, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 0, 9, 10, 10, 10, 10, 0, 9, 10}));
    row("--wait followed by no number", {"show", "FILE", "--wait"}, c, 1, quiet, "--wait: no number of seconds given",
        unchanged);
    row("--wait followed by a word", {"show", "--wait", "soon", "FILE"}, c, 1, quiet,
        "--wait takes a number of seconds from 0 to 3600, not 'soon'", unchanged);

    // usage
    row("version", {"--version"}, c, 0, "torvane-cli " TORVANE_VERSION "\n", quiet, unchanged);
#ifdef Q_OS_WIN
    // Only the start of the help text is compared.
    row("/? is help on Windows", {"/?"}, c, 0, "Usage: torvane-cli show [--json] ", quiet, unchanged);
#endif
    // Every usage error gives status 1, with nothing read or written.
    row("no arguments", none, c, 1, quiet, "torvane-cli: no command given\nTry 'torvane-cli --help'", unchanged);
    row("unknown command", {"write", "FILE"}, c, 1, quiet, "unknown command 'write'", unchanged);
    row("unknown option", {"show", "--all", "FILE"}, c, 1, quiet, "unknown option '--all'", unchanged);
    row("no file", {"show"}, c, 1, quiet, "show: no file given", unchanged);
    row("show with an extra argument", {"show", "FILE", "1=2"}, c, 1, quiet, "show: unexpected argument '1=2'",
        unchanged);
    // Options that do not apply to the command are usage errors, not ignored.
    row("--json with set", {"set", "--json", "FILE", "1=2"}, c, 1, quiet, "--json applies to show only", unchanged);
    row("--force with check", {"check", "--force", "FILE"}, c, 1, quiet, "--force applies to set and factory only",
        unchanged);
}

// Builds the row's file in a fresh temporary folder, runs the program with FILE replaced by its
// path, and compares status, streams and the whole file.
void TestCli::invocation()
{
    QFETCH(QStringList, args);
    QFETCH(Content, content);
    QFETCH(Where, where);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(std::optional<Baza::Bytes>, after);
    QFETCH(std::uint64_t, position);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Only NonAscii adds a subfolder; the file name below depends on the row's kind of path.
    QString folder = tmp.path();
    if (where == Where::NonAscii) {
        folder += QStringLiteral("/mapy Ł ü 地図");
        QVERIFY(QDir().mkpath(folder));
    }
    const QString file = folder
                         + (where == Where::NonAscii    ? QStringLiteral("/gra é.exe")
                            : where == Where::Control   ? QStringLiteral("/tint\x1b]0;x\x07\n.exe")
                            : where == Where::Invisible ? QStringLiteral("/del\x7f c1\u009b rlo\u202e.exe")
                                                        : QStringLiteral("/game.exe"));
    // Missing leaves nothing at the path; Folder makes a directory there.
    if (content == Content::Folder)
        QVERIFY(QDir().mkdir(file));
    else if (content != Content::Missing)
        QVERIFY(writeContent(file, content));
    // Snapshot taken before the run; Missing and Folder do not use it in the final comparison.
    const QByteArray before = contents(file);

    QProcess cli;
    // Replaced by a copy when the read-only row runs as root.
    QString program = cliProgram();
    if (where == Where::ReadOnly) {
        // The unprivileged user must reach the file through the folder.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
        // Only read bits remain on the file, so any write by the program must fail with its
        // read-only message.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadOther));
#ifndef Q_OS_WIN
        // Windows has no user switch: there the read-only attribute holds for
        // everyone, and scripts/windows runs the tests as an ordinary user.
        cli.setChildProcessModifier([] {
            // Runs in the child before the program starts. As root it drops supplementary groups,
            // then the group, then the user; the user goes last because after setuid the process
            // can no longer change its group. Exit status 99 marks a failed switch.
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(99);
        });
        // Nor may the build folder be within its reach (a clone in a folder
        // only its owner may enter): it runs a copy beside the file.
        if (::geteuid() == 0) {
            // The copy lies in the temporary folder, whose permission bits let other users enter
            // it, and it may be read and run by anyone.
            program = tmp.filePath(QStringLiteral("torvane-cli"));
            QVERIFY(QFile::copy(cliProgram(), program));
            QVERIFY(QFile::setPermissions(program,
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
#endif
    }
    // Arguments get the real path in place of FILE before the run; the expected texts are replaced
    // the same way below.
    args.replaceInStrings(QStringLiteral("FILE"), file);
    cli.start(program, args);
    // A minute's limit; on timeout the process's error string is shown.
    QVERIFY2(cli.waitForFinished(60000), qPrintable(cli.errorString()));
    // Without this, a crash would be read as an ordinary exit code.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    const QString stdOut = QString::fromUtf8(cli.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(cli.readAllStandardError());

    // QTEST compares the exit code with the row's status column.
    QTEST(cli.exitCode(), "status");
    out.replace(QStringLiteral("FILE"), file).replace(QStringLiteral("DIR"), folder);
    // These rows hold only the start of stdout: the escaped path is checked in the first line
    // only, and the help text is long.
    if (where == Where::Control || where == Where::Invisible || args.contains(QStringLiteral("/?")))
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    else
        QCOMPARE(stdOut, out);
    // An empty expected err means standard error must be entirely empty.
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err.replace(QStringLiteral("FILE"), file).replace(QStringLiteral("DIR"), folder)),
                 qPrintable(stdErr));

    // Missing must still not exist and Folder must still be a folder. Every other file must equal
    // the snapshot, or the snapshot with only the table at the row's position replaced.
    switch (content) {
    case Content::Missing: QVERIFY(!QFileInfo::exists(file)); break;
    case Content::Folder: QVERIFY(QFileInfo(file).isDir()); break;
    default:
        // The whole file: only the table may differ, and the length never.
        QCOMPARE(contents(file), after ? withBlock(before, *after, position) : before);
    }
}

// Checks that --help names every command, option, version and exit status, on stdout with nothing
// on stderr.
void TestCli::helpNamesCommandsAndExitStatuses()
{
    QProcess cli;
    cli.start(cliProgram(), {QStringLiteral("--help")});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(cli.readAllStandardError(), QByteArray());
    const QString help = QString::fromUtf8(cli.readAllStandardOutput());
    for (const char* part :
         {"torvane-cli show [--json] FILE", "torvane-cli set [--force] FILE SLOT=VALUE...",
          "torvane-cli factory [--force] FILE", "torvane-cli check FILE", "--version", "torvane-cli versions\n",
          "--game-version VERSION", "1.0.2-nondvd, 1.0.3-nondvd", "OtherLatinAmerican Libertadores", "10 World",
          "  0  done\n", "  1  usage error", "  2  FILE cannot be read or written", "  3  FILE is not a version"})
        QVERIFY2(help.contains(QLatin1String(part)), part);
}

// The TwoPlaces file is read as 1.0.1 (named in upper case). The JSON reports the place read and
// the one version it was read as. It also lists every version whose place holds a table, and slot
// 5's factory value.
void TestCli::showJsonNamesTheVersionAndPosition()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath(QStringLiteral("game.exe"));
    QVERIFY(writeContent(file, Content::TwoPlaces));
    QProcess cli;
    cli.start(cliProgram(), {QStringLiteral("show"), QStringLiteral("--json"), QStringLiteral("--game-version"),
                             QStringLiteral("1.0.1-NONDVD"), file});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(json.value(QStringLiteral("position")).toInteger(), qint64(NonDvd101Position));
    QCOMPARE(json.value(QStringLiteral("versions")).toArray(), QJsonArray{QStringLiteral("1.0.1-nondvd")});
    // Apart from the place read: every version whose place holds a table.
    const QJsonArray withTable{QStringLiteral("1.0.1-nondvd"), QStringLiteral("1.0.2-nondvd"),
                               QStringLiteral("1.0.3-nondvd")};
    QCOMPARE(json.value(QStringLiteral("versionsWithTable")).toArray(), withTable);
    QCOMPARE(json.value(QStringLiteral("editable")).toBool(), true);
    // Slot 5 is index 4 of the array; its factory value is 4 (England).
    QCOMPARE(json.value(QStringLiteral("slots")).toArray().at(4).toObject().value(QStringLiteral("value")).toInt(), 4);
}

// Each run reads, checks and writes the table under one lock: runs at the
// same moment on different slots lose none of each other's changes.
void TestCli::writersOnDifferentSlotsKeepEachOthersChanges()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = writeGameFile(tmp.filePath(QStringLiteral("game.exe")), factoryBytes());
    const QByteArray before = contents(file);
    // Indices 0, 5, 12 and 19, that is slots 1, 6, 13 and 20; each writer owns one slot.
    constexpr std::array<int, 4> targets{0, 5, 12, 19};
    Baza::Bytes expected = factoryBytes();
    // 25 rounds, each with four writers started together.
    for (int round = 0; round < 25; ++round) {
        std::array<QProcess, targets.size()> writers;
        for (std::size_t k = 0; k < targets.size(); ++k) {
            // Stays within 0 to 10: in round 3, k = 0..3 gives 3, 6, 9 and 12 % 11 = 1.
            const int value = (round + int(k) * 3) % 11;
            // The expected table changes before the writers run; since each writer's slot differs,
            // the final table does not depend on the order they finish in.
            expected = withSlot(expected, targets[k], std::uint8_t(value));
            writers[k].start(cliProgram(),
                             {QStringLiteral("set"), file, QStringLiteral("%1=%2").arg(targets[k] + 1).arg(value)});
        }
        for (QProcess& writer : writers) {
            QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitCode(), 0);
        }
        // Reads the table back through Wczytaj and demands all four changes of the round.
        Baza now;
        QVERIFY(now.Wczytaj(file.toStdU16String()));
        QCOMPARE(now.bytes(), expected);
    }
    // After all rounds, nothing outside the table has changed.
    QCOMPARE(contents(file), withBlock(before, expected));
}

// The path turns between a file of this version and one of another version
// while set runs (a link renamed over and over): whichever file set checked
// is the one it writes, so the other version's file is never written.
void TestCli::aSwappedPathIsNeverWrittenUnchecked()
{
#ifdef Q_OS_WIN
    // Symbolic links cannot be created here without extra rights.
    QSKIP("Symbolic links need a privilege on Windows");
#else
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString good = writeGameFile(tmp.filePath(QStringLiteral("good.exe")), factoryBytes());
    const QString other = writeGameFile(tmp.filePath(QStringLiteral("other.exe")), ForeignTable);
    const QByteArray goodBefore = contents(good);
    const QByteArray otherBefore = contents(other);
    const QString link = tmp.filePath(QStringLiteral("game.exe"));
    const QByteArray linkName = QFile::encodeName(link);
    const QByteArray nextName = QFile::encodeName(tmp.filePath(QStringLiteral("next")));
    // The link's target is relative, so it resolves inside the temporary folder.
    QVERIFY(::symlink("good.exe", linkName.constData()) == 0);

    std::atomic<bool> stop = false;
    std::thread swapper([&] {
        // A new link is made under a spare name and renamed over game.exe, so the path names one
        // of the two files at every moment; the unlink clears a link left behind when a rename did
        // not happen.
        for (bool toOther = true; !stop; toOther = !toOther) {
            ::unlink(nextName.constData());
            if (::symlink(toOther ? "other.exe" : "good.exe", nextName.constData()) == 0)
                ::rename(nextName.constData(), linkName.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    int written = 0;
    int refused = 0;
    // Each round counts as written (status 0) or refused (status 3).
    for (int round = 0; round < 40; ++round) {
        QProcess cli;
        cli.start(cliProgram(), {QStringLiteral("set"), link, QStringLiteral("Europe=World")});
        if (!cli.waitForFinished(60000))
            break;
        (cli.exitCode() == 0 ? written : refused) += 1;
        // Any other status, or a change to other.exe, ends the loop early, and the checks below
        // then fail.
        if (cli.exitCode() != 0 && cli.exitCode() != 3)
            break;
        if (contents(other) != otherBefore)
            break;
    }
    // The swapper must stop before the files are inspected.
    stop = true;
    swapper.join();
    QCOMPARE(contents(other), otherBefore);
    // All 40 runs must have ended with 0 or 3. Every write sets slot 1 to 10 (World), so after any
    // number of writes good.exe differs from its start only in that byte.
    QCOMPARE(written + refused, 40);
    // Runs that met this version wrote it, and only its table.
    QCOMPARE(contents(good), written > 0 ? withBlock(goodBefore, withSlot(factoryBytes(), 0, 10)) : goodBefore);
#endif
}

// clang-format off
void TestCli::lockHeldByAnotherProgram_data()
{
    // The wait option passed to set, and whether set must write.
    QTest::addColumn<QString>("wait");
    QTest::addColumn<bool>("written");
    QTest::newRow("--wait=0: tried once, told, nothing written") << "--wait=0" << false;
    QTest::newRow("--wait=30: written once the holder lets go") << "--wait=30" << true;
}
// clang-format on

// While another program keeps the file locked, set waits as long as --wait
// says and writes only once the lock is its own, over the holder's change.
void TestCli::lockHeldByAnotherProgram()
{
    QFETCH(QString, wait);
    QFETCH(bool, written);
    QTemporaryDir tmp;
    const QString file = writeGameFile(tmp.filePath(QStringLiteral("game.exe")), factoryBytes());
    QVERIFY(!file.isEmpty());
    // The test opens the file itself with the program's own locking, trying once; open and write
    // are expected to return a value that tests false when they succeed.
    blockfile::OpenFile holder;
    QVERIFY(!holder.open(std::filesystem::path(file.toStdU16String()), blockfile::OpenFile::Mode::ReadWrite,
                         Baza::BlockEnd, blockfile::TryOnce));
    // Writes 7 at BlockOffset + 4, the table's fifth byte and so slot 5, while holding the lock.
    const std::uint8_t seven[1] = {7};
    QVERIFY(!holder.write(std::uint64_t(BlockOffset + 4), seven));
    const QByteArray held = contents(file);

    QProcess cli;
    // Started while the test still holds the lock.
    cli.start(cliProgram(), {QStringLiteral("set"), wait, file, QStringLiteral("1=9")});
    QVERIFY(cli.waitForStarted());
    if (written) {
        // Still waiting for the lock after a while, and nothing written.
        QVERIFY(!cli.waitForFinished(500));
        QCOMPARE(contents(file), held);
        // Letting go allows the waiting set to take the lock.
        holder.close();
    }
    QVERIFY(cli.waitForFinished(60000));
    holder.close();
    const QString stdErr = QString::fromUtf8(cli.readAllStandardError());
    if (written) {
        QCOMPARE(cli.exitCode(), 0);
        // set read the table after taking the lock, so the holder's 7 in slot 5 survives next to
        // the new 9 in slot 1.
        QCOMPARE(contents(file), withBlock(held, withSlot(withSlot(factoryBytes(), 4, 7), 0, 9)));
    } else {
        // --wait=0 gives up at once with status 2 and leaves the file as the holder left it.
        QCOMPARE(cli.exitCode(), 2);
        QVERIFY2(stdErr.endsWith(QStringLiteral(": another program keeps the file locked\n")), qPrintable(stdErr));
        QCOMPARE(contents(file), held);
    }
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
