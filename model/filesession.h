#pragma once

#include "blockfile.h"
#include "exeimage.h"
#include "gameversion.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// The table of one game executable as a file holds it: which file, where its
// table sits, and what the file held when this program last read or wrote it.
// Knows nothing of slots; Baza keeps the values, this keeps the file. Every
// place here is a zero-based offset into the file.

inline constexpr std::size_t TableSize = 20;
using TableBytes = std::array<std::uint8_t, TableSize>;
// Zero-based offset of the table in the executable the program was made for.
inline constexpr std::uint64_t DefaultTableOffset = DefaultTablePosition - 1;

// What a file holds now: which file it is, and its table.
struct OnDisk {
    blockfile::Stamp stamp;
    TableBytes bytes{};
    bool operator==(const OnDisk&) const = default;
};

// The first slot holding a value above 10, the mark of an executable of
// another version of the game, whose table Torvane does not edit.
std::optional<int> firstForeignSlot(const TableBytes& bytes);

// The distinct known table places, zero-based, ascending: 1.0.2 and 1.0.3
// (NonDvd) share one.
const std::vector<std::uint64_t>& knownTableOffsets();
// The versions (indices into GameVersions) whose table lies at one of the
// zero-based places, in the order of GameVersions.
std::vector<int> versionsAtOffsets(const std::vector<std::uint64_t>& offsets);

// Where a load reads the table.
struct LoadAt {
    // The place the user named (a version chosen): read there, whatever
    // the other places hold. None: the place is settled from what every
    // known place holds.
    std::optional<std::uint64_t> named;
    // With a named place: open only when it holds a table of 0 to 10.
    bool editableOnly = false;
};

class FileSession {
public:
    struct Loaded {
        blockfile::Failure failure;
        // Whether the file opened: its table is the session's from now on.
        // A file that holds a table at another known place than the one in
        // force, or at several, opens only where the user names.
        bool opened = false;
        // Where the table was read when the file opened; 0 otherwise.
        std::uint64_t offset = 0;
        TableBytes bytes{};
        // The first slot above 10 of the table opened.
        std::optional<int> foreignSlot;
        // Every known place at which a kept section of the file holds a
        // table of 20 bytes from 0 to 10, ascending.
        std::vector<std::uint64_t> fitting;
    };

    // The session of a place in force: the default one, or the one a user named.
    explicit FileSession(std::uint64_t tableOffset = DefaultTableOffset) : tableOffset_(tableOffset) {}

    // The place in force: where the table last opened lies, or the place the
    // session was made with before any opened.
    std::uint64_t tableOffset() const { return tableOffset_; }
    // The file the last successful load read.
    const std::filesystem::path& path() const { return path_; }
    void setPath(std::filesystem::path path) { path_ = std::move(path); }
    // The file as the last load read it or the last write left it.
    const OnDisk& seen() const { return seen_; }
    bool hasRead() const { return hasRead_; }

    // Reads the 20 bytes at every known place through one handle under a
    // shared lock, and settles where the file opens:
    // - with a named place, there (when it holds an editable table, with
    //   editableOnly);
    // - exactly one place holds an editable table and it is the place in
    //   force: there;
    // - several do, and the user named one of them for this same file (path
    //   and identity) before in this session: there;
    // - none does: at the place in force, whose bytes then hold a value above
    //   10 (the file is of another version);
    // - otherwise the file does not open, and `fitting` says where tables are.
    // On success the session is of that file; otherwise it stays as it was.
    // Every open of the file, here and below, first checks that it is a
    // program's Windows executable whose kept sections hold the place read
    // (exeimage::readSections, Reason::TableOutsideSections and
    // TableInDiscardableSection).
    Loaded load(const std::filesystem::path& path, const LoadAt& where = {},
                blockfile::LockWait wait = blockfile::DefaultLockWait);

    struct Saved {
        blockfile::Failure failure;
        // Set when nothing was written because the file is not `expected`:
        // what it holds now.
        std::optional<OnDisk> changed;
    };
    // Writes the table into the file in place through one handle under an
    // exclusive lock. With `expected`, only while the file under the lock is
    // the same file (device and inode, or the Windows file ID) with the same
    // table; a change of time or size alone does not count. Otherwise writes
    // nothing and answers `changed`. Refuses a file that holds another
    // version's table this session did not read or write (Reason::OtherVersion).
    // After a failed write that left the table as it was, the file's
    // modification time is put back, so that the attempt does not look like
    // another program's change.
    Saved save(const std::filesystem::path& path, const TableBytes& table, const std::optional<OnDisk>& expected,
               blockfile::LockWait wait = blockfile::DefaultLockWait);

    // Settles the place as load does and, when the file opens, writes the
    // table back through the same handle held under an exclusive lock from
    // the read to the write; edit sees the table read and changes it, or
    // answers false to write nothing. The session is of the file from the
    // read on.
    Loaded rewrite(const std::filesystem::path& path, const std::function<bool(TableBytes&)>& edit,
                   const LoadAt& where = {}, blockfile::LockWait wait = blockfile::DefaultLockWait);

private:
    Loaded openAndSettle(blockfile::OpenFile& file, const std::filesystem::path& path, blockfile::OpenFile::Mode mode,
                         const LoadAt& where, blockfile::LockWait wait);
    void take(const std::filesystem::path& path, const Loaded& loaded, const blockfile::Stamp& stamp);
    blockfile::Failure writeAndClose(blockfile::OpenFile& file, const TableBytes& table, const TableBytes& before);

    std::uint64_t tableOffset_;
    std::filesystem::path path_;
    OnDisk seen_;
    bool hasRead_ = false;
    // The places the user named for files whose several places hold a
    // table: each holds for its file, and no other, while the session lasts.
    struct Choice {
        std::filesystem::path path;
        blockfile::Stamp stamp;
        std::uint64_t offset = 0;
    };
    std::vector<Choice> choices_;
};
