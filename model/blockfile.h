#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// The few file calls the slot record needs, kept apart so that each platform
// has one small file of them. Paths are Unicode on every platform.
namespace blockfile {

// What identifies one state of a file on disk, for telling whether someone
// else wrote to it or put another file in its place. A copy moved over the
// file can have the same size, time and contents; only the identity tells it.
struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    // Which file it is: device and inode on POSIX, volume serial number and
    // file index on Windows.
    std::uint64_t device = 0;
    std::uint64_t fileId = 0;
    bool operator==(const Stamp&) const = default;
    bool sameFileAs(const Stamp& other) const { return device == other.device && fileId == other.fileId; }
};

// Marks a fixed phrase that the windows show in the user's language: the
// translation tools collect every phrase so marked, under the context
// "blockfile::reason". The phrase itself stays English here, and torvane-cli
// prints it as it is.
#define TORVANE_REASON(phrase) phrase

// The reasons a failure gives, short fixed phrases that a window can show or
// translate. A system error without a phrase of its own is given as the
// system words it.
namespace reason {
inline constexpr const char* NoSuchFile = TORVANE_REASON("no such file");
inline constexpr const char* NotAFolder = TORVANE_REASON("a part of the path is not a folder");
inline constexpr const char* PermissionDenied = TORVANE_REASON("permission denied");
inline constexpr const char* ReadOnlyFile = TORVANE_REASON("the file is read-only");
inline constexpr const char* ReadOnlyDisk = TORVANE_REASON("the disk is read-only");
inline constexpr const char* SymlinkLoop = TORVANE_REASON("too many symbolic links");
inline constexpr const char* NameTooLong = TORVANE_REASON("the name is too long");
inline constexpr const char* InvalidName = TORVANE_REASON("not a valid file name");
inline constexpr const char* IsAFolder = TORVANE_REASON("it is a folder, not a file");
inline constexpr const char* NotARegularFile = TORVANE_REASON("it is not a regular file");
inline constexpr const char* TooShort = TORVANE_REASON("the file is too short to hold the table");
inline constexpr const char* InUse = TORVANE_REASON("the file is in use by another program");
inline constexpr const char* Locked = TORVANE_REASON("another Torvane keeps the file locked");
inline constexpr const char* DiskFull = TORVANE_REASON("the disk is full");
inline constexpr const char* TooManyOpenFiles = TORVANE_REASON("too many files are open");
inline constexpr const char* InputOutput = TORVANE_REASON("the disk could not be read or written");
inline constexpr const char* NotWritten = TORVANE_REASON("the file could not be written");
inline constexpr const char* NetworkPath = TORVANE_REASON("the network path was not found");
inline constexpr const char* DriveNotReady = TORVANE_REASON("the drive is not ready");
// What the slot record itself refuses.
inline constexpr const char* NotLoaded = TORVANE_REASON("no executable has been loaded");
inline constexpr const char* NoFileName = TORVANE_REASON("no file name was given");
inline constexpr const char* Replaced = TORVANE_REASON("another file has taken its place");
inline constexpr const char* OtherVersion = TORVANE_REASON("it now holds the table of another version of the game");
// What the executable check refuses.
inline constexpr const char* NotAnExecutable = TORVANE_REASON("not a Windows executable");
inline constexpr const char* HeaderCutShort = TORVANE_REASON("the Windows executable's header is cut short");
inline constexpr const char* TableOutsideSections = TORVANE_REASON(
    "the table's place lies outside the program's sections");
} // namespace reason

// Whether the path can name a file at all. The system calls take C strings,
// so a path holding a NUL character would name the file before it instead:
// every call below refuses such a path.
inline bool validPath(const std::filesystem::path& path)
{
    const std::filesystem::path::string_type& text = path.native();
    return !text.empty() && text.find(std::filesystem::path::value_type()) == text.npos;
}

// Whether anything (file, folder, ...) exists at the path. When it does not,
// or the system cannot tell, error says why.
bool exists(const std::filesystem::path& path, std::string& error);

// One open handle on an existing regular file that holds at least `end`
// bytes, locked from open to close: shared for reading, exclusive for
// reading and writing. Reading, checking and writing through one handle means
// that what was checked is what gets written, whatever happens to the path
// meanwhile.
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
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Opens and locks; waits a few seconds for another Torvane's lock. A
    // ReadWrite open never creates, truncates or extends the file. On failure
    // returns false with a short reason in error.
    bool open(const std::filesystem::path& path, Mode mode, std::uint64_t end, std::string& error);
    // Exactly out.size() bytes at the zero-based offset.
    bool read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error);
    // Overwrites exactly data.size() bytes at the offset and flushes them to
    // the disk before it returns true. ReadWrite only.
    bool write(std::uint64_t offset, std::span<const std::uint8_t> data, std::string& error);
    // Closes and so releases the lock; after a write, false when the system
    // reports that the data did not reach the file.
    bool close(std::string& error);

    // The file as opened, or as the last write left it.
    const Stamp& stamp() const { return stamp_; }

private:
    std::filesystem::path path_;
    Stamp stamp_;
    bool written_ = false;
#ifdef _WIN32
    void* handle_ = reinterpret_cast<void*>(-1);
#else
    int fd_ = -1;
#endif
};

} // namespace blockfile
