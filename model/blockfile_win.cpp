#include "blockfile.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Wide-character calls throughout, so that any Unicode path works.
namespace blockfile {
namespace {

std::string reasonFor(DWORD err)
{
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME: return "no such file";
    case ERROR_ACCESS_DENIED: return "permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "the file is in use by another program";
    case ERROR_WRITE_PROTECT: return "the disk is read-only";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "the disk is full";
    default: return "system error " + std::to_string(err);
    }
}

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    HANDLE release()
    {
        HANDLE h = h_;
        h_ = INVALID_HANDLE_VALUE;
        return h;
    }
private:
    HANDLE h_;
};

bool checkTarget(HANDLE h, std::uint64_t end, Stamp& stamp, std::string& error)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        error = "it is a folder, not a file";
        return false;
    }
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size < end) {
        error = "the file is too short to hold the table";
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
    Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string ignored;
    if (file.get() == INVALID_HANDLE_VALUE || !checkTarget(file.get(), end, stamp, ignored))
        stamp = Stamp{};
}

HANDLE openFile(const std::filesystem::path& path, DWORD access, std::string& error)
{
    if (!validPath(path)) {
        error = "not a valid file name";
        return INVALID_HANDLE_VALUE;
    }
    // A folder does not open without backup semantics and would report only
    // "access denied"; name the real reason instead.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = "it is a folder, not a file";
        return INVALID_HANDLE_VALUE;
    }
    // Sharing read and write lets a file that the running game holds open be read.
    HANDLE h = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        error = reasonFor(GetLastError());
    return h;
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    ov.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return ov;
}

} // namespace

bool exists(const std::filesystem::path& path)
{
    return validPath(path) && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool readAt(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out, Stamp& stamp,
            std::string& error)
{
    Handle file(openFile(path, GENERIC_READ, error));
    if (file.get() == INVALID_HANDLE_VALUE || !checkTarget(file.get(), offset + out.size(), stamp, error))
        return false;
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!ReadFile(file.get(), out.data(), static_cast<DWORD>(out.size()), &n, &ov)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (n != out.size()) {
        error = "the file is too short to hold the table";
        return false;
    }
    return true;
}

bool writeAt(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> data, Stamp& stamp,
             std::string& error)
{
    Handle file(openFile(path, GENERIC_READ | GENERIC_WRITE, error));
    if (file.get() == INVALID_HANDLE_VALUE || !checkTarget(file.get(), offset + data.size(), stamp, error))
        return false;
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &n, &ov)) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (n != data.size()) {
        error = "the file could not be written";
        return false;
    }
    if (!FlushFileBuffers(file.get())) {
        error = reasonFor(GetLastError());
        return false;
    }
    if (!CloseHandle(file.release())) {
        error = reasonFor(GetLastError());
        return false;
    }
    // NTFS settles the last-write time only when the writing handle closes, so
    // a time read through the handle could differ from the one seen later and
    // make our own save look like someone else's change.
    stampAfterClose(path, offset + data.size(), stamp);
    return true;
}

} // namespace blockfile
