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
    for (const Reason notTheGame : {Reason::NotAnExecutable, Reason::HeaderCutShort, Reason::TableOutsideSections})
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

// `found`: the other versions whose own table position holds a table that
// fits, named so that the user can ask for one of them.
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
                   + (found.size() == 1 ? "s" : "") + " it (--game-version "
                   + std::string(GameVersions.at(static_cast<std::size_t>(found.front())).name) + ")";
    writeErr(message + "\n");
    return ExitForeignVersion;
}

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
    if (inv.command == Command::Help)
        return output(helpText());
    if (inv.command == Command::Version)
        return output("torvane-cli " TORVANE_VERSION "\n");
    if (inv.command == Command::Versions)
        return output(versionTable());

    const std::filesystem::path path = pathFromArgument(inv.file);
    Baza baza;
    if (inv.gameVersion) {
        const GameVersion& version = GameVersions.at(static_cast<std::size_t>(*inv.gameVersion));
        if (!version.knowsTable())
            return unknownTablePosition(version);
        baza.setTablePosition(version.tablePosition);
    }
    if (inv.command == Command::Set || inv.command == Command::Factory) {
        // Checked and written through one locked handle: the table checked
        // is the table written, and another writer's change is not lost.
        std::optional<int> foreign;
        const blockfile::Failure failure = baza.Rewrite(
            path,
            [&inv, &foreign](Baza& record) {
                foreign = firstForeignSlot(record.bytes());
                if (foreign && !inv.force)
                    return false;
                if (inv.command == Command::Factory) {
                    for (const LeagueSlot& slot : LeagueSlots)
                        record.setSlot(slot.index, slot.factoryValue);
                }
                for (const Assignment& a : inv.assignments)
                    record.setSlot(a.slot, a.value);
                return true;
            },
            inv.lockWait);
        if (failure)
            return fileFailure(inv.file, failure);
        if (foreign && !inv.force) {
            // Read only, after the refusal: where else a table that fits stands.
            std::vector<int> found;
            if (!baza.VersionsWithTable(path, found))
                std::erase_if(found, [&baza](int v) {
                    return GameVersions.at(static_cast<std::size_t>(v)).tablePosition == baza.LoadedPosition();
                });
            return foreignVersion(inv, baza, *foreign, found);
        }
        return ExitDone;
    }

    if (const blockfile::Failure failure = baza.Load(path, inv.lockWait))
        return fileFailure(inv.file, failure);
    const std::optional<int> foreign = firstForeignSlot(baza.bytes());
    switch (inv.command) {
    case Command::Show: {
        const std::vector<int> versions = inv.gameVersion ? std::vector<int>{*inv.gameVersion}
                                                          : gameVersionsAt(baza.TablePosition());
        const int status = output(inv.json ? slotTableJson(inv.file, baza.bytes(), baza.TablePosition(), versions)
                                           : slotTable(baza.bytes()));
        return status == ExitDone && foreign ? foreignVersion(inv, baza, *foreign, baza.FoundVersions()) : status;
    }
    case Command::Check: {
        std::vector<int> editable;
        if (const blockfile::Failure failure = baza.VersionsWithTable(path, editable))
            return fileFailure(inv.file, failure);
        const std::string name = terminalSafe(inv.file);
        std::string text = foreign ? std::string() : name + ": a table Torvane can edit\n";
        text += name + ": versions whose table position holds a table Torvane can edit: " + versionNames(editable)
                + "\n";
        const int status = output(text);
        return status == ExitDone && foreign ? foreignVersion(inv, baza, *foreign, baza.FoundVersions()) : status;
    }
    default: return ExitUsage;
    }
}
