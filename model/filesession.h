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

// The table of one game executable as a file holds it: where it sits, and
// what the file held when this program last read or wrote it. Knows nothing
// of slots; Baza keeps the values, this keeps the file.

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

// A look at the open, locked file before its table is read or written (a
// header, say); a failure stops the open, and nothing is written.
using Inspect = std::function<blockfile::Failure(blockfile::OpenFile&)>;

// The first slot holding a value above 10, the mark of an executable of
// another version of the game, whose table Torvane does not edit.
std::optional<int> firstForeignSlot(const TableBytes& bytes);

class FileSession {
public:
    explicit FileSession(std::uint64_t tableOffset = DefaultTableOffset) : tableOffset_(tableOffset) {}

    std::uint64_t tableOffset() const { return tableOffset_; }
    // The first byte after the table: the least length of a file that holds it.
    std::uint64_t tableEnd() const { return tableOffset_ + TableSize; }
    // The file the last successful load read.
    const std::filesystem::path& path() const { return path_; }
    // The file as the last load read it or the last write left it.
    const OnDisk& seen() const { return seen_; }
    bool hasRead() const { return hasRead_; }

    struct Loaded {
        blockfile::Failure failure;
        TableBytes bytes{};
        // When the table read holds a byte above 10: those of the other
        // offsets asked about at which the file's sections hold a table of
        // 20 bytes from 0 to 10. Empty otherwise.
        std::vector<std::uint64_t> tablesElsewhere;
    };
    // Reads the table under a shared lock; on success the session is of that
    // file. On failure the session stays as it was. Every open of the file,
    // here and below, first checks that it is a Windows executable whose
    // sections hold the table (Reason::NotAnExecutable, HeaderCutShort,
    // TableOutsideSections).
    Loaded load(const std::filesystem::path& path, blockfile::LockWait wait = blockfile::DefaultLockWait,
                const Inspect& inspect = {}, const std::vector<std::uint64_t>& otherOffsets = {});

    // Those of the zero-based offsets at which the Windows executable's
    // sections hold a table of 20 bytes from 0 to 10, read only. The file
    // need not hold this session's table.
    blockfile::Failure tablesAt(const std::filesystem::path& path, const std::vector<std::uint64_t>& offsets,
                                std::vector<std::uint64_t>& found,
                                blockfile::LockWait wait = blockfile::DefaultLockWait) const;

    struct Looked {
        blockfile::Failure failure;
        OnDisk now;
    };
    // The stamp and table of the file now, under a shared lock.
    Looked look(const std::filesystem::path& path, blockfile::LockWait wait = blockfile::DefaultLockWait) const;
    // Whether the file is no longer as this session last read or wrote it:
    // another file stands there now, its size or modification time differ,
    // or its table holds other bytes. False before any read.
    bool changedOnDisk(const OnDisk& now) const;
    // Whether the file now holds the table of another version of the game
    // that this session did not read or write.
    bool foreignOnDisk(const OnDisk& now) const;

    struct Saved {
        blockfile::Failure failure;
        // Set when nothing was written because the file is not `expected`:
        // what it holds now.
        std::optional<OnDisk> changed;
    };
    // Writes the table into the file in place through one handle under an
    // exclusive lock. With `expected`, only while the file under the lock is
    // exactly that (stamp and table); otherwise writes nothing and answers
    // `changed`. Refuses a file that holds another version's table this
    // session did not read or write (Reason::OtherVersion). After a failed
    // write that left the table as it was, the file's modification time is
    // put back, so that the next look does not take the attempt for another
    // program's change.
    Saved save(const std::filesystem::path& path, const TableBytes& table, const std::optional<OnDisk>& expected,
               blockfile::LockWait wait = blockfile::DefaultLockWait, const Inspect& inspect = {});

    // Reads the table and writes it back through one handle held under an
    // exclusive lock from the read to the write; edit sees the table read and
    // changes it, or answers false to write nothing. The session is of the
    // file from the read on.
    blockfile::Failure rewrite(const std::filesystem::path& path, const std::function<bool(TableBytes&)>& edit,
                               blockfile::LockWait wait = blockfile::DefaultLockWait, const Inspect& inspect = {});

private:
    blockfile::Failure openAndRead(blockfile::OpenFile& file, const std::filesystem::path& path,
                                   blockfile::OpenFile::Mode mode, blockfile::LockWait wait, OnDisk& now,
                                   const Inspect& inspect = {}, exeimage::Sections* sections = nullptr) const;
    blockfile::Failure writeAndClose(blockfile::OpenFile& file, const TableBytes& table, const TableBytes& before);

    std::uint64_t tableOffset_;
    std::filesystem::path path_;
    OnDisk seen_;
    bool hasRead_ = false;
};
