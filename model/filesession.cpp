#include "filesession.h"

#include "leagueslot.h"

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

namespace {

// The sections of the open file, when it is a Windows executable.
std::optional<exeimage::Sections> sectionsOf(OpenFile& file, Failure& failure)
{
    return exeimage::readSections([&file](std::uint64_t at, std::span<std::uint8_t> out) { return file.read(at, out); },
                                  file.stamp().size, failure);
}

// Those of the offsets at which the sections hold a table of 0 to 10. An
// offset that cannot be read counts as holding none.
std::vector<std::uint64_t> editableTables(OpenFile& file, const exeimage::Sections& sections,
                                          const std::vector<std::uint64_t>& offsets)
{
    std::vector<std::uint64_t> found;
    for (const std::uint64_t offset : offsets) {
        TableBytes bytes{};
        if (sections.hold(offset, TableSize) && !file.read(offset, bytes) && !firstForeignSlot(bytes))
            found.push_back(offset);
    }
    return found;
}

} // namespace

Failure FileSession::openAndRead(OpenFile& file, const std::filesystem::path& path, OpenFile::Mode mode,
                                 blockfile::LockWait wait, OnDisk& now, const Inspect& inspect,
                                 exeimage::Sections* sections) const
{
    if (Failure failure = file.open(path, mode, tableEnd(), wait))
        return failure;
    Failure failure;
    std::optional<exeimage::Sections> found = sectionsOf(file, failure);
    if (!found)
        return failure;
    if (!found->hold(tableOffset_, TableSize))
        return {Reason::TableOutsideSections};
    if (sections)
        *sections = std::move(*found);
    if (inspect) {
        if (Failure failure = inspect(file))
            return failure;
    }
    if (Failure failure = file.read(tableOffset_, now.bytes))
        return failure;
    now.stamp = file.stamp();
    return {};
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

FileSession::Loaded FileSession::load(const std::filesystem::path& path, blockfile::LockWait wait,
                                      const Inspect& inspect, const std::vector<std::uint64_t>& otherOffsets)
{
    Loaded result;
    if ((result.failure = blockfile::exists(path)))
        return result;
    OpenFile file;
    OnDisk now;
    exeimage::Sections sections;
    if ((result.failure = openAndRead(file, path, OpenFile::Mode::Read, wait, now, inspect, &sections)))
        return result;
    if (firstForeignSlot(now.bytes))
        result.tablesElsewhere = editableTables(file, sections, otherOffsets);
    file.close();
    path_ = path;
    seen_ = now;
    hasRead_ = true;
    result.bytes = now.bytes;
    return result;
}

Failure FileSession::tablesAt(const std::filesystem::path& path, const std::vector<std::uint64_t>& offsets,
                              std::vector<std::uint64_t>& found, blockfile::LockWait wait) const
{
    if (Failure failure = blockfile::exists(path))
        return failure;
    OpenFile file;
    if (Failure failure = file.open(path, OpenFile::Mode::Read, 0, wait))
        return failure;
    Failure failure;
    const std::optional<exeimage::Sections> sections = sectionsOf(file, failure);
    if (!sections)
        return failure;
    found = editableTables(file, *sections, offsets);
    return {};
}

FileSession::Looked FileSession::look(const std::filesystem::path& path, blockfile::LockWait wait) const
{
    Looked result;
    OpenFile file;
    result.failure = openAndRead(file, path, OpenFile::Mode::Read, wait, result.now);
    return result;
}

bool FileSession::changedOnDisk(const OnDisk& now) const
{
    return hasRead_ && !(now == seen_);
}

bool FileSession::foreignOnDisk(const OnDisk& now) const
{
    return firstForeignSlot(now.bytes) && !(hasRead_ && now.bytes == seen_.bytes);
}

FileSession::Saved FileSession::save(const std::filesystem::path& path, const TableBytes& table,
                                     const std::optional<OnDisk>& expected, blockfile::LockWait wait,
                                     const Inspect& inspect)
{
    Saved result;
    OpenFile file;
    OnDisk now;
    if ((result.failure = openAndRead(file, path, OpenFile::Mode::ReadWrite, wait, now, inspect)))
        return result;
    if (foreignOnDisk(now)) {
        result.failure = {Reason::OtherVersion};
        return result;
    }
    if (expected && !(now == *expected)) {
        result.changed = now;
        return result;
    }
    result.failure = writeAndClose(file, table, now.bytes);
    return result;
}

Failure FileSession::rewrite(const std::filesystem::path& path, const std::function<bool(TableBytes&)>& edit,
                             blockfile::LockWait wait, const Inspect& inspect)
{
    if (Failure failure = blockfile::exists(path))
        return failure;
    OpenFile file;
    OnDisk now;
    if (Failure failure = openAndRead(file, path, OpenFile::Mode::ReadWrite, wait, now, inspect))
        return failure;
    path_ = path;
    seen_ = now;
    hasRead_ = true;
    TableBytes table = now.bytes;
    if (!edit(table))
        return {};
    return writeAndClose(file, table, now.bytes);
}
