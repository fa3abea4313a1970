#include "filesession.h"

#include "leagueslot.h"

#include <algorithm>

using blockfile::Failure;
using blockfile::OpenFile;
using blockfile::Reason;

std::optional<int> firstForeignSlot(const TableBytes& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!mapTexture(bytes[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

const std::vector<std::uint64_t>& knownTableOffsets()
{
    static const std::vector<std::uint64_t> offsets = [] {
        std::vector<std::uint64_t> found;
        for (const std::uint64_t position : knownTablePositions())
            found.push_back(position - 1);
        return found;
    }();
    return offsets;
}

std::vector<int> versionsAtOffsets(const std::vector<std::uint64_t>& offsets)
{
    std::vector<int> versions;
    for (const GameVersion& version : GameVersions)
        if (version.knowsTable() && std::ranges::count(offsets, version.tablePosition - 1) != 0)
            versions.push_back(version.index);
    return versions;
}

namespace {

// The sections of the open file, when it is a program's Windows executable.
std::optional<exeimage::Sections> sectionsOf(OpenFile& file, Failure& failure)
{
    return exeimage::readSections([&file](std::uint64_t at, std::span<std::uint8_t> out) { return file.read(at, out); },
                                  file.stamp().size, failure);
}

// Why the table cannot be read at `at` of a file of `size` bytes with these
// sections; Reason::None when it can.
Reason placeFault(const exeimage::Sections& sections, std::uint64_t at, std::uint64_t size)
{
    // A program cut before the table's end (its sections end with it).
    if (at + TableSize > size)
        return Reason::TooShort;
    return sections.place(at, TableSize);
}

} // namespace

// Reads every known place once, all through the one handle and its lock, and
// settles where the table is from what they hold.
FileSession::Loaded FileSession::openAndSettle(OpenFile& file, const std::filesystem::path& path, OpenFile::Mode mode,
                                               const LoadAt& where, blockfile::LockWait wait)
{
    Loaded result;
    if ((result.failure = file.open(path, mode, 0, wait)))
        return result;
    const blockfile::Stamp stamp = file.stamp();
    const std::optional<exeimage::Sections> sections = sectionsOf(file, result.failure);
    if (!sections)
        return result;
    // What each known place holds, read once: the place settled below is
    // one of them (or the place in force, which is one too) and is not read again.
    const std::vector<std::uint64_t>& known = knownTableOffsets();
    std::vector<std::optional<TableBytes>> held(known.size());
    for (std::size_t i = 0; i < known.size(); ++i) {
        TableBytes bytes{};
        if (!sections->hold(known[i], TableSize) || file.read(known[i], bytes))
            continue;
        held[i] = bytes;
        if (!firstForeignSlot(bytes))
            result.fitting.push_back(known[i]);
    }
    const auto fits = [&result](std::uint64_t offset) { return std::ranges::count(result.fitting, offset) != 0; };

    std::uint64_t at = tableOffset_;
    if (where.named) {
        at = *where.named;
        if (where.editableOnly && !fits(at))
            return result;
    } else if (result.fitting.size() == 1) {
        if (result.fitting.front() != tableOffset_)
            return result;
    } else if (result.fitting.size() > 1) {
        const auto chosen = std::ranges::find_if(choices_, [&](const Choice& choice) {
            return choice.path == path && choice.stamp.sameFileAs(stamp) && fits(choice.offset);
        });
        if (chosen == choices_.end())
            return result;
        at = chosen->offset;
    }
    if (const Reason reason = placeFault(*sections, at, stamp.size); reason != Reason::None) {
        result.failure = {reason};
        return result;
    }
    const auto place = std::ranges::find(known, at);
    if (place != known.end() && held[std::size_t(place - known.begin())])
        result.bytes = *held[std::size_t(place - known.begin())];
    else if ((result.failure = file.read(at, result.bytes)))
        return result;
    result.opened = true;
    result.offset = at;
    result.foreignSlot = firstForeignSlot(result.bytes);
    // A place named for a file whose places are in doubt holds for it.
    if (where.named && result.fitting.size() > 1 && fits(at)) {
        std::erase_if(choices_, [&](const Choice& choice) { return choice.path == path; });
        choices_.push_back(Choice{path, stamp, at});
    }
    return result;
}

void FileSession::take(const std::filesystem::path& path, const Loaded& loaded, const blockfile::Stamp& stamp)
{
    tableOffset_ = loaded.offset;
    path_ = path;
    seen_ = OnDisk{stamp, loaded.bytes};
    hasRead_ = true;
}

// A write that failed is undone as far as the file lets it be: when the table
// reads back as it was, nothing of the attempt is left but the time.
Failure FileSession::writeAndClose(OpenFile& file, const TableBytes& table, const TableBytes& before)
{
    if (Failure failure = file.write(tableOffset_, table)) {
        TableBytes after{};
        if (!file.read(tableOffset_, after) && after == before)
            file.restoreModifiedTime();
        return failure;
    }
    const blockfile::Stamp written = file.stamp();
    if (Failure failure = file.close())
        return failure;
    seen_ = OnDisk{written, table};
    return {};
}

FileSession::Loaded FileSession::load(const std::filesystem::path& path, const LoadAt& where, blockfile::LockWait wait)
{
    OpenFile file;
    Loaded result = openAndSettle(file, path, OpenFile::Mode::Read, where, wait);
    if (result.opened)
        take(path, result, file.stamp());
    return result;
}

FileSession::Saved FileSession::save(const std::filesystem::path& path, const TableBytes& table,
                                     const std::optional<OnDisk>& expected, blockfile::LockWait wait)
{
    Saved result;
    OpenFile file;
    if ((result.failure = file.open(path, OpenFile::Mode::ReadWrite, 0, wait)))
        return result;
    const std::optional<exeimage::Sections> sections = sectionsOf(file, result.failure);
    if (!sections)
        return result;
    if (const Reason reason = placeFault(*sections, tableOffset_, file.stamp().size); reason != Reason::None) {
        result.failure = {reason};
        return result;
    }
    OnDisk now{file.stamp(), {}};
    if ((result.failure = file.read(tableOffset_, now.bytes)))
        return result;
    if (firstForeignSlot(now.bytes) && !(hasRead_ && now.bytes == seen_.bytes)) {
        result.failure = {Reason::OtherVersion};
        return result;
    }
    // Only what the user would care about: another file, or another table.
    if (expected && (now.bytes != expected->bytes || !now.stamp.sameFileAs(expected->stamp))) {
        result.changed = now;
        return result;
    }
    result.failure = writeAndClose(file, table, now.bytes);
    return result;
}

FileSession::Loaded FileSession::rewrite(const std::filesystem::path& path,
                                         const std::function<bool(TableBytes&)>& edit, const LoadAt& where,
                                         blockfile::LockWait wait)
{
    OpenFile file;
    Loaded result = openAndSettle(file, path, OpenFile::Mode::ReadWrite, where, wait);
    if (!result.opened)
        return result;
    take(path, result, file.stamp());
    TableBytes table = result.bytes;
    if (edit(table))
        result.failure = writeAndClose(file, table, result.bytes);
    return result;
}
