/*
 * Runs one parsed command line and turns each outcome into an exit status and a message. Help,
 * version and versions are answered without touching a file. Any other command opens the file
 * once, through Baza::Load to read or Baza::Rewrite to check and write. runCli then judges what
 * that open reported: a file failure, the places where a fitting table stands, and whether the
 * table read holds a foreign value. Each helper writes one kind of message to standard error and
 * returns its status. File names pass through terminalSafe first.
 */
#include "commands.h"

#include "arguments.h"
#include "baza.h"
#include "console.h"
#include "gameversion.h"
#include "leagueslot.h"
#include "report.h"

#ifndef TORVANE_VERSION
#error "TORVANE_VERSION must be defined by the build"
#endif

namespace {

constexpr std::string_view Program = "torvane-cli: ";

int usageFailure(const std::string& message)
{
    // The message quotes the user's arguments as they were given.
    writeErr(std::string(Program) + terminalSafe(message) + "\nTry 'torvane-cli --help' for more information.\n");
    return ExitUsage;
}

// A file that is no Windows executable holding the table's place is not a
// version Torvane can edit; every other failure is one of reading or writing.
int fileFailure(const std::string& file, const blockfile::Failure& failure)
{
    writeErr(std::string(Program) + terminalSafe(file) + ": " + terminalSafe(blockfile::describe(failure)) + "\n");
    using blockfile::Reason;
    // These reasons say the file is not a program image with the table at a readable place, and
    // they give status 3. Every other reason gives 2.
    for (const Reason notTheGame : {Reason::NotAnExecutable, Reason::HeaderCutShort, Reason::TableOutsideSections,
                                    Reason::Library, Reason::NotAProgramImage, Reason::BadOptionalHeader,
                                    Reason::ExecutableCutShort, Reason::TableInDiscardableSection})
        if (failure.reason == notTheGame)
            return ExitForeignVersion;
    return ExitFileFailure;
}

int unknownTablePosition(const GameVersion& version)
{
    writeErr(std::string(Program) + "Torvane does not know where version " + std::string(version.name)
             + " keeps its table; nothing was read or written\n");
    return ExitForeignVersion;
}

// Builds one "--game-version NAME" per version, joined by " or ", for the user to copy.
std::string gameVersionOption(const std::vector<int>& versions)
{
    std::string names;
    for (const int version : versions)
        names += std::string(names.empty() ? "" : " or ") + "--game-version "
                 + std::string(GameVersions.at(static_cast<std::size_t>(version)).name);
    return names;
}

// `found`: the versions whose own place, another than the one read, holds a
// table that fits, named so that the user can ask for one of them.
int foreignVersion(const Invocation& inv, const Baza& baza, int slot, const std::vector<int>& found)
{
    const LeagueSlot& row = LeagueSlots[static_cast<std::size_t>(slot)];
    std::string message = std::string(Program) + terminalSafe(inv.file) + ": slot " + std::to_string(slot + 1) + " ("
                          + std::string(row.property) + ") holds " + std::to_string(baza.slot(slot))
                          + ", above the last map 10: this is not a version of the game Torvane can edit";
    if (inv.command == Command::Set || inv.command == Command::Factory)
        message += "; nothing was written (--force writes anyway)";
    if (!found.empty())
        message += "; a table Torvane can edit stands where " + versionNames(found) + " keep"
                   + (found.size() == 1 ? "s" : "") + " it (" + gameVersionOption(found) + ")";
    writeErr(message + "\n");
    return ExitForeignVersion;
}

// The file holds a table Torvane can edit at another place than the default
// one, or at several places: which one is the file's is the user's to say.
int versionNotSettled(const Invocation& inv, const std::vector<std::uint64_t>& fitting)
{
    std::string message = std::string(Program) + terminalSafe(inv.file) + ": ";
    // fitting holds 0-based file offsets, so each place is printed with 1 added. With one place,
    // the user is told to name the version that keeps its table there. With several, every place
    // is listed with its versions.
    const std::vector<int> found = versionsAtOffsets(fitting);
    if (fitting.size() == 1)
        message += "the table Torvane can edit stands where " + versionNames(found) + " keep"
                   + (found.size() == 1 ? "s" : "") + " it, not at " + std::to_string(DefaultTablePosition)
                   + ": this is that version (" + gameVersionOption(found) + ")";
    else {
        message += "tables Torvane can edit stand at " + std::to_string(fitting.size())
                   + " places, where these versions keep theirs: ";
        for (std::size_t i = 0; i < fitting.size(); ++i)
            message += (i > 0 ? "; " : "") + versionNames(versionsAtOffsets({fitting[i]})) + " at "
                       + std::to_string(fitting[i] + 1);
        message += ": name the file's version (" + gameVersionOption(found) + ")";
    }
    message += inv.command == Command::Set || inv.command == Command::Factory ? "; nothing was written\n"
                                                                              : "; no table was read\n";
    writeErr(message);
    return ExitForeignVersion;
}

// A failed write to standard output, such as into a closed pipe, gives status 2, so a cut-short
// listing does not end with status 0.
int output(const std::string& text)
{
    if (writeOut(text))
        return ExitDone;
    writeErr(std::string(Program) + "standard output: cannot write\n");
    return ExitFileFailure;
}

} // namespace

int runCli(const std::vector<std::string>& args)
{
    auto parsed = parseArguments(args);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return usageFailure(error->message);
    const Invocation& inv = std::get<Invocation>(parsed);
    // These three return before any path is built, so they need no file.
    if (inv.command == Command::Help)
        return output(helpText());
    if (inv.command == Command::Version)
        return output("torvane-cli " TORVANE_VERSION "\n");
    if (inv.command == Command::Versions)
        return output(versionTable());

    const std::filesystem::path path = pathFromArgument(inv.file);
    Baza baza;
    LoadAt at;
    // A named version with no known table position ends the run before the file is opened.
    // Otherwise its 1-based position becomes the 0-based offset at.named.
    if (inv.gameVersion) {
        const GameVersion& version = GameVersions.at(static_cast<std::size_t>(*inv.gameVersion));
        if (!version.knowsTable())
            return unknownTablePosition(version);
        at.named = version.tablePosition - 1;
    }
    // One open of the file reads every known place: what it found is all
    // that is said about the file, refused or not.
    FileSession::Loaded loaded;
    const bool writes = inv.command == Command::Set || inv.command == Command::Factory;
    if (writes) {
        // Checked and written through one locked handle: the table checked
        // is the table written, and another writer's change is not lost.
        loaded = baza.Rewrite(
            path,
            [&inv](Baza& record) {
                // Returning false makes Rewrite write nothing. With --force a table holding a
                // foreign value is overwritten. Factory sets every slot first and the assignments
                // go on top, though parseArguments gives factory none.
                if (firstForeignSlot(record.bytes()) && !inv.force)
                    return false;
                if (inv.command == Command::Factory) {
                    for (const LeagueSlot& slot : LeagueSlots)
                        record.setSlot(slot.index, slot.factoryValue);
                }
                for (const Assignment& a : inv.assignments)
                    record.setSlot(a.slot, a.value);
                return true;
            },
            at, inv.lockWait);
    } else {
        loaded = baza.Load(path, at, inv.lockWait);
    }
    if (loaded.failure)
        return fileFailure(inv.file, loaded.failure);
    const std::vector<int> withTable = versionsAtOffsets(loaded.fitting);
    const std::string name = terminalSafe(inv.file);
    const std::string withTableLine = name + ": versions whose table position holds a table Torvane can edit: "
                                      + versionNames(withTable) + "\n";
    // No failure and no open means the place to read was not settled. check still prints which
    // versions' places fit, then versionNotSettled ends the run with status 3.
    if (!loaded.opened) {
        if (inv.command == Command::Check && output(withTableLine) != ExitDone)
            return ExitFileFailure;
        return versionNotSettled(inv, loaded.fitting);
    }
    // The place actually read is removed, so found names only the other versions whose place holds
    // a fitting table.
    std::vector<std::uint64_t> elsewhere = loaded.fitting;
    std::erase(elsewhere, loaded.offset);
    const std::vector<int> found = versionsAtOffsets(elsewhere);
    if (writes) {
        // A foreign table that the lambda refused gives status 3. A written table, forced or not,
        // ends with 0.
        if (loaded.foreignSlot && !inv.force)
            return foreignVersion(inv, baza, *loaded.foreignSlot, found);
        return ExitDone;
    }
    const std::optional<int> foreign = loaded.foreignSlot;
    // Help, Version, Versions, Set and Factory have all returned above, so only Show and Check
    // reach here.
    switch (inv.command) {
    case Command::Show: {
        // Without --game-version, the versions listed are those whose table position equals this
        // 1-based one.
        const std::uint64_t position = loaded.offset + 1;
        const std::vector<int> versions = inv.gameVersion ? std::vector<int>{*inv.gameVersion}
                                                          : gameVersionsAt(position);
        const int status = output(inv.json ? slotTableJson(inv.file, baza.bytes(), position, versions, withTable)
                                           : slotTable(baza.bytes()));
        // The table is printed even when it holds a foreign value, and only then does the status
        // become 3. A failed print keeps its status 2.
        return status == ExitDone && foreign ? foreignVersion(inv, baza, *foreign, found) : status;
    }
    case Command::Check: {
        // A foreign table drops the "can edit" line but keeps the list of fitting versions.
        std::string text = foreign ? std::string() : name + ": a table Torvane can edit\n";
        const int status = output(text + withTableLine);
        return status == ExitDone && foreign ? foreignVersion(inv, baza, *foreign, found) : status;
    }
    default: return ExitUsage;
    }
}
