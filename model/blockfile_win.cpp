#include "blockfile.h"

#include <chrono>
#include <thread>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Wide-character calls throughout, so that any Unicode path works.
namespace blockfile {
namespace {

std::string reasonFor(DWORD err)
{
    switch (err) {
    // A missing folder on the way, as ENOENT says on POSIX.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return reason::NoSuchFile;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY: return reason::InvalidName;
    case ERROR_FILENAME_EXCED_RANGE: return reason::NameTooLong;
    case ERROR_CANT_RESOLVE_FILENAME: return reason::SymlinkLoop;
    case ERROR_ACCESS_DENIED: return reason::PermissionDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return reason::InUse;
    case ERROR_WRITE_PROTECT: return reason::ReadOnlyDisk;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return reason::DiskFull;
    case ERROR_TOO_MANY_OPEN_FILES: return reason::TooManyOpenFiles;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return reason::NetworkPath;
    case ERROR_NOT_READY: return reason::DriveNotReady;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return reason::InputOutput;
    default: return "system error " + std::to_string(err);
    }
}

HANDLE toHandle(void* h)
{
    return static_cast<HANDLE>(h);
}

bool checkTarget(HANDLE h, std::uint64_t end, Stamp& stamp, std::string& error)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = reason::IsAFolder;
        return false;
    }
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size < end) {
        error = reason::TooShort;
        return false;
    }
    const std::int64_t ticks = (std::int64_t(info.ftLastWriteTime.dwHighDateTime) << 32)
                               | info.ftLastWriteTime.dwLowDateTime;
    stamp = Stamp{size, ticks * 100, info.dwVolumeSerialNumber,
                  (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    return true;
}

// The stamp of a file after its writing handle has closed, through a handle
// that only reads attributes. An unreadable one is left empty, so that the
// next changed-on-disk check asks rather than stays silent.
void stampAfterClose(const std::filesystem::path& path, std::uint64_t end, Stamp& stamp)
{
    stamp = Stamp{};
    const HANDLE h = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    std::string ignored;
    if (!checkTarget(h, end, stamp, ignored))
        stamp = Stamp{};
    CloseHandle(h);
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return ov;
}

// Byte-range locks on Windows are binding for everyone who reads or writes
// the range, so the lock sits on one byte far beyond the end of any
// executable, where no one reads: it binds only those who ask for it.
constexpr std::uint64_t LockOffset = std::uint64_t(1) << 62;

// Waits up to ten seconds for another Torvane to finish with the file. A file
// system without locks is used unlocked, as every program but Torvane uses it.
bool lock(HANDLE h, bool exclusive, std::string& error)
{
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(10);
    for (;;) {
        OVERLAPPED ov = at(LockOffset);
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (LockFileEx(h, flags, 0, 1, 0, &ov))
            return true;
        const DWORD err = GetLastError();
        if (err == ERROR_NOT_SUPPORTED || err == ERROR_INVALID_FUNCTION)
            return true;
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING) {
            error = reasonFor(err);
            return false;
        }
        if (steady_clock::now() >= giveUp) {
            error = reason::Locked;
            return false;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

} // namespace

bool exists(const std::filesystem::path& path, std::string& error)
{
    if (!validPath(path)) {
        error = path.empty() ? reason::NoSuchFile : reason::InvalidName;
        return false;
    }
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    error = reasonFor(GetLastError());
    return false;
}

OpenFile::~OpenFile()
{
    if (toHandle(handle_) != INVALID_HANDLE_VALUE)
        CloseHandle(toHandle(handle_));
}

bool OpenFile::open(const std::filesystem::path& path, Mode mode, std::uint64_t end, std::string& error)
{
    if (!validPath(path)) {
        error = path.empty() ? reason::NoSuchFile : reason::InvalidName;
        return false;
    }
    // A folder does not open without backup semantics and would report only
    // "access denied"; name the real reason instead.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = reason::IsAFolder;
        return false;
    }
    const bool writing = mode == Mode::ReadWrite;
    // Sharing read and write lets a file that the running game holds open be read.
    const HANDLE h = CreateFileW(path.c_str(), writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        error = reasonFor(err);
        if (writing && err == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_READONLY))
            error = reason::ReadOnlyFile;
        return false;
    }
    handle_ = h;
    path_ = path;
    written_ = false;
    return checkTarget(h, end, stamp_, error) && lock(h, writing, error) && checkTarget(h, end, stamp_, error);
}

bool OpenFile::read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error)
{
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!ReadFile(toHandle(handle_), out.data(), static_cast<DWORD>(out.size()), &n, &ov)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (n != out.size()) {
        error = reason::TooShort;
        return false;
    }
    return true;
}

bool OpenFile::write(std::uint64_t offset, std::span<const std::uint8_t> data, std::string& error)
{
    written_ = true;
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!WriteFile(toHandle(handle_), data.data(), static_cast<DWORD>(data.size()), &n, &ov)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (n != data.size()) {
        error = reason::NotWritten;
        return false;
    }
    if (!FlushFileBuffers(toHandle(handle_))) {
        error = reasonFor(GetLastError());
        return false;
    }
    return true;
}

bool OpenFile::close(std::string& error)
{
    const HANDLE h = toHandle(handle_);
    if (h == INVALID_HANDLE_VALUE)
        return true;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(h) && written_) {
        error = reasonFor(GetLastError());
        return false;
    }
    // NTFS settles the last-write time only when the writing handle closes, so
    // a time read through the handle could differ from the one seen later and
    // make our own save look like someone else's change.
    if (written_)
        stampAfterClose(path_, stamp_.size, stamp_);
    return true;
}

} // namespace blockfile
