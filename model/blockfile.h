#pragma once

#include "failure.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

// The few file calls the slot record needs: one core shared by every platform
// (blockfile.cpp) over a thin native layer (blockfile_posix.cpp,
// blockfile_win.cpp). Paths are Unicode on every platform.
namespace blockfile {

// What identifies one state of a file on disk, for telling whether someone
// else wrote to it or put another file in its place. A copy moved over the
// file can have the same size, time and contents; only the identity tells it.
struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since 1970
    // Which file it is: device and inode on POSIX, volume serial number and
    // file index on Windows.
    std::uint64_t device = 0;
    std::uint64_t fileId = 0;
    bool operator==(const Stamp&) const = default;
    bool sameFileAs(const Stamp& other) const { return device == other.device && fileId == other.fileId; }
};

// How long an open waits for another program's lock: zero tries once.
using LockWait = std::chrono::milliseconds;
inline constexpr LockWait TryOnce{0};
// Another Torvane's read-check-write takes milliseconds; a program that has
// not let go after this long is not about to.
inline constexpr LockWait DefaultLockWait{10'000};

// Whether the path can name a file at all. The system calls take C strings,
// so a path holding a NUL character would name the file before it instead:
// every call below refuses such a path.
inline bool validPath(const std::filesystem::path& path)
{
    const std::filesystem::path::string_type& text = path.native();
    return !text.empty() && text.find(std::filesystem::path::value_type()) == text.npos;
}

// Whether anything (file, folder, ...) exists at the path; when it does not,
// or the system cannot tell, why.
Failure exists(const std::filesystem::path& path);

// An open system handle, closed when it goes out of scope; moved, never copied.
class Handle {
public:
#ifdef _WIN32
    using Native = void*;
    static inline Native const None = reinterpret_cast<void*>(-1);
#else
    using Native = int;
    static constexpr Native None = -1;
#endif
    Handle() = default;
    explicit Handle(Native native) : native_(native)
    {
    }
    Handle(Handle&& other) noexcept : native_(std::exchange(other.native_, None))
    {
    }
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            reset();
            native_ = std::exchange(other.native_, None);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        reset();
    }

    Native get() const
    {
        return native_;
    }
    bool isOpen() const
    {
        return native_ != None;
    }
    // Closes now; the system's error code, 0 when it closed cleanly.
    int close();

private:
    void reset()
    {
        close();
    }
    Native native_ = None;
};

// One open handle on an existing regular file that holds at least `end`
// bytes, locked from open to close: shared for reading, exclusive for reading
// and writing. Reading, checking and writing through one handle means that
// what was checked is what gets written, whatever happens to the path
// meanwhile.
//
// What stands at the path is looked at before it is opened, so that a device,
// a pipe or a socket is refused without being opened (opening some devices
// does something), and looked at again through the handle.
//
// The lock is advisory (flock on POSIX, LockFileEx on a byte far beyond the
// end of the file on Windows): it keeps other Torvane processes, the window
// and torvane-cli alike, from reading or writing the table in the middle of
// another one's read-check-write, so that no change is lost. The game and
// other programs take no such lock and are not held back by it.
class OpenFile {
public:
    enum class Mode { Read, ReadWrite };

    OpenFile() = default;
    OpenFile(OpenFile&&) noexcept = default;
    OpenFile& operator=(OpenFile&&) noexcept = default;

    // Opens and locks, waiting up to `wait` for a lock another program holds
    // (Reason::Locked after that). A ReadWrite open never creates, truncates
    // or extends the file. An open file is closed first.
    Failure open(const std::filesystem::path& path, Mode mode, std::uint64_t end, LockWait wait = DefaultLockWait);
    // Exactly out.size() bytes at the zero-based offset.
    Failure read(std::uint64_t offset, std::span<std::uint8_t> out);
    // Overwrites exactly data.size() bytes at the offset and flushes them to
    // the disk. ReadWrite only. Refused (TooShort) when the file has become
    // shorter than the end of the bytes: they are written only over bytes
    // that are there. A program that takes no lock can still shorten the file
    // between that look and the write; the write then extends it again, and
    // no lock can prevent that.
    Failure write(std::uint64_t offset, std::span<const std::uint8_t> data);
    // After a failed write: puts the modification time back as it was at the
    // open, so that a write that changed nothing does not look like another
    // program's change. Only a caller that has read back what it meant to
    // keep should ask for it.
    void restoreModifiedTime();
    // Closes and so releases the lock; after a write, the reason when the
    // system reports that the data did not reach the file.
    Failure close();

    bool isOpen() const { return handle_.isOpen(); }
    // The file as opened, or as the last successful write left it, taken
    // through the handle.
    const Stamp& stamp() const { return stamp_; }

private:
    Handle handle_;
    Stamp stamp_;
    Stamp opened_;
    bool written_ = false;
};

} // namespace blockfile
