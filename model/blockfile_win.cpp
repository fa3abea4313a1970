#include "blockfile_native.h"

#include <cwctype>
#include <string_view>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#ifndef ERROR_DISK_QUOTA_EXCEEDED
#define ERROR_DISK_QUOTA_EXCEEDED 1295L
#endif

// Wide-character calls throughout, so that any Unicode path works.
namespace blockfile::native {
namespace {

HANDLE toHandle(Handle::Native h)
{
    return static_cast<HANDLE>(h);
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The names Windows gives to devices in every folder (CON, NUL, COM1.txt,
// ...), and the device and pipe namespaces: refused by name, never opened.
bool reservedDeviceName(std::wstring_view name)
{
    const std::size_t dot = name.find(L'.');
    std::wstring base(name.substr(0, dot));
    while (!base.empty() && (base.back() == L' ' || base.back() == L':'))
        base.pop_back();
    for (wchar_t& c : base)
        c = static_cast<wchar_t>(std::towupper(c));
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (base == device)
            return true;
    if (base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) && base[3] >= L'1'
        && base[3] <= L'9')
        return true;
    return false;
}

Kind kindOfName(const std::filesystem::path& path)
{
    const std::wstring& text = path.native();
    std::wstring lower;
    for (wchar_t c : text.substr(0, 9))
        lower += static_cast<wchar_t>(std::towlower(c == L'/' ? L'\\' : c));
    if (lower.starts_with(L"\\\\.\\pipe\\") || lower.starts_with(L"\\\\?\\pipe\\"))
        return Kind::Pipe;
    if (lower.starts_with(L"\\\\.\\"))
        return Kind::Device;
    if (reservedDeviceName(path.filename().native()))
        return Kind::Device;
    return Kind::Regular;
}

// File times count 100-nanosecond ticks from 1601; in nanoseconds that
// overflows 64 bits, so the stamp counts from 1970, as on POSIX.
constexpr std::int64_t TicksTo1970 = 116'444'736'000'000'000;

Stamp stampFrom(const BY_HANDLE_FILE_INFORMATION& info)
{
    const std::int64_t ticks = (std::int64_t(info.ftLastWriteTime.dwHighDateTime) << 32)
                               | info.ftLastWriteTime.dwLowDateTime;
    return Stamp{(std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow, (ticks - TicksTo1970) * 100,
                 info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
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

// The most one ReadFile or WriteFile call moves; the core loops for the rest.
constexpr std::size_t MaxChunk = 1u << 30;

} // namespace

int statusOfPath(const std::filesystem::path& path, Status& status)
{
    status = Status{};
    status.kind = kindOfName(path);
    if (status.kind != Kind::Regular)
        return 0;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return static_cast<int>(GetLastError());
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        status.kind = Kind::Folder;
    status.stamp.size = (std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return 0;
}

int statusOf(Handle::Native handle, Status& status)
{
    status = Status{};
    switch (GetFileType(toHandle(handle))) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_CHAR: status.kind = Kind::Device; return 0;
    case FILE_TYPE_PIPE: status.kind = Kind::Pipe; return 0;
    default: status.kind = Kind::Other; return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(toHandle(handle), &info))
        return static_cast<int>(GetLastError());
    status.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::Regular;
    status.stamp = stampFrom(info);
    return 0;
}

int open(const std::filesystem::path& path, bool writing, Handle& handle)
{
    // Sharing read and write lets a file that the running game holds open be read.
    const HANDLE h = CreateFileW(path.c_str(), writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, ShareAll, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return static_cast<int>(GetLastError());
    handle = Handle(h);
    return 0;
}

bool opensForReading(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

int tryLock(Handle::Native handle, bool exclusive, LockAnswer& answer)
{
    OVERLAPPED ov = at(LockOffset);
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(toHandle(handle), flags, 0, 1, 0, &ov)) {
        answer = LockAnswer::Taken;
        return 0;
    }
    const DWORD err = GetLastError();
    if (err == ERROR_NOT_SUPPORTED || err == ERROR_INVALID_FUNCTION) {
        answer = LockAnswer::Unsupported;
        return 0;
    }
    if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) {
        answer = LockAnswer::Busy;
        return 0;
    }
    return static_cast<int>(err);
}

int readAt(Handle::Native handle, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& done)
{
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!ReadFile(toHandle(handle), data, static_cast<DWORD>(size < MaxChunk ? size : MaxChunk), &n, &ov)) {
        const DWORD err = GetLastError();
        if (err == ERROR_HANDLE_EOF) {
            done = 0;
            return 0;
        }
        return static_cast<int>(err);
    }
    done = n;
    return 0;
}

int writeAt(Handle::Native handle, std::uint64_t offset, const std::uint8_t* data, std::size_t size, std::size_t& done)
{
    OVERLAPPED ov = at(offset);
    DWORD n = 0;
    if (!WriteFile(toHandle(handle), data, static_cast<DWORD>(size < MaxChunk ? size : MaxChunk), &n, &ov))
        return static_cast<int>(GetLastError());
    done = n;
    return 0;
}

int flush(Handle::Native handle)
{
    if (!FlushFileBuffers(toHandle(handle)))
        return static_cast<int>(GetLastError());
    // NTFS settles the last-write time of a written file when its handle
    // closes, unless it was set through the handle: set it now, so that the
    // time read through the handle is the one the file keeps.
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    if (!SetFileTime(toHandle(handle), nullptr, nullptr, &now))
        return static_cast<int>(GetLastError());
    return 0;
}

int setModifiedTime(Handle::Native handle, std::int64_t modifiedNs)
{
    const std::int64_t ticks = modifiedNs / 100 + TicksTo1970;
    FILETIME time{};
    time.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    return SetFileTime(toHandle(handle), nullptr, nullptr, &time) ? 0 : static_cast<int>(GetLastError());
}

// The lock is given back before the handle closes: a lock left to the close
// is released only when the system gets to it, and a program trying the file
// meanwhile still finds it locked. A handle that holds no lock (a read
// without one, a file system without locks) answers ERROR_NOT_LOCKED, which
// changes nothing here.
int closeHandle(Handle::Native handle)
{
    OVERLAPPED ov = at(LockOffset);
    UnlockFileEx(toHandle(handle), 0, 1, 0, &ov);
    return CloseHandle(toHandle(handle)) ? 0 : static_cast<int>(GetLastError());
}

bool interrupted(int)
{
    return false;
}

Failure failureFor(int code)
{
    switch (static_cast<DWORD>(code)) {
    case 0: return {};
    // A missing folder on the way, as ENOENT says on POSIX.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return {Reason::NoSuchFile, code};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_PARAMETER: return {Reason::InvalidName, code};
    case ERROR_FILENAME_EXCED_RANGE: return {Reason::NameTooLong, code};
    case ERROR_CANT_RESOLVE_FILENAME: return {Reason::SymlinkLoop, code};
    case ERROR_ACCESS_DENIED: return {Reason::PermissionDenied, code};
    case ERROR_SHARING_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_LOCK_VIOLATION: return {Reason::InUse, code};
    case ERROR_WRITE_PROTECT: return {Reason::ReadOnlyDisk, code};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_QUOTA_EXCEEDED: return {Reason::DiskFull, code};
    case ERROR_TOO_MANY_OPEN_FILES: return {Reason::TooManyOpenFiles, code};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return {Reason::OutOfMemory, code};
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return {Reason::NetworkPath, code};
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_SEM_TIMEOUT: return {Reason::NetworkFailure, code};
    case ERROR_NOT_READY: return {Reason::DriveNotReady, code};
    // What a handle that is not a file answers (a console, NUL, a pipe).
    case ERROR_INVALID_HANDLE:
    case ERROR_BAD_DEVICE:
    case ERROR_INVALID_FUNCTION:
    case ERROR_BAD_PIPE:
    case ERROR_PIPE_BUSY:
    case ERROR_BAD_NET_RESP: return {Reason::NotARegularFile, code};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return {Reason::InputOutput, code};
    default: return {Reason::System, code};
    }
}

} // namespace blockfile::native

namespace blockfile {

std::string systemText(int systemCode)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(systemCode), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), nullptr, 0, nullptr,
                                             nullptr);
        text.resize(static_cast<std::size_t>(size));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text.data(), size, nullptr, nullptr);
    }
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

} // namespace blockfile
