#include "blockfile_native.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace blockfile::native {
namespace {

Status statusFrom(const struct stat& st)
{
    Status status;
    if (S_ISREG(st.st_mode))
        status.kind = Kind::Regular;
    else if (S_ISDIR(st.st_mode))
        status.kind = Kind::Folder;
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        status.kind = Kind::Device;
    else if (S_ISSOCK(st.st_mode))
        status.kind = Kind::Socket;
    else if (S_ISFIFO(st.st_mode))
        status.kind = Kind::Pipe;
    status.stamp = Stamp{static_cast<std::uint64_t>(st.st_size),
                         static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                         static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return status;
}

int openWith(const std::filesystem::path& path, int flags, int& fd)
{
    // O_NONBLOCK and O_NOCTTY: should a pipe or a terminal be put at the path
    // between the look and the open, the open neither waits for a writer nor
    // takes a terminal; the look through the handle then refuses it. No
    // O_CREAT and no O_TRUNC: only an existing file is ever written, in place.
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? errno : 0;
}

} // namespace

int statusOfPath(const std::filesystem::path& path, Status& status)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    status = statusFrom(st);
    return 0;
}

int statusOf(Handle::Native handle, Status& status)
{
    struct stat st {};
    if (::fstat(handle, &st) != 0)
        return errno;
    status = statusFrom(st);
    return 0;
}

int open(const std::filesystem::path& path, bool writing, Handle& handle)
{
    int fd = -1;
    const int code = openWith(path, writing ? O_RDWR : O_RDONLY, fd);
    if (code == 0)
        handle = Handle(fd);
    return code;
}

bool opensForReading(const std::filesystem::path& path)
{
    int fd = -1;
    if (openWith(path, O_RDONLY, fd) != 0)
        return false;
    ::close(fd);
    return true;
}

int tryLock(Handle::Native handle, bool exclusive, LockAnswer& answer)
{
    if (::flock(handle, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) {
        answer = LockAnswer::Taken;
        return 0;
    }
    const int err = errno;
    if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL) {
        answer = LockAnswer::Unsupported;
        return 0;
    }
    if (err == EWOULDBLOCK) {
        answer = LockAnswer::Busy;
        return 0;
    }
    return err;
}

int readAt(Handle::Native handle, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& done)
{
    const ssize_t n = ::pread(handle, data, size, static_cast<off_t>(offset));
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int writeAt(Handle::Native handle, std::uint64_t offset, const std::uint8_t* data, std::size_t size, std::size_t& done)
{
    const ssize_t n = ::pwrite(handle, data, size, static_cast<off_t>(offset));
    if (n < 0)
        return errno;
    done = static_cast<std::size_t>(n);
    return 0;
}

int flush(Handle::Native handle)
{
    return ::fsync(handle) == 0 ? 0 : errno;
}

int setModifiedTime(Handle::Native handle, std::int64_t modifiedNs)
{
    struct timespec times[2]{};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(modifiedNs / 1'000'000'000);
    times[1].tv_nsec = static_cast<long>(modifiedNs % 1'000'000'000);
    return ::futimens(handle, times) == 0 ? 0 : errno;
}

int closeHandle(Handle::Native handle)
{
    // Not repeated after EINTR: on Linux the descriptor is gone either way.
    return ::close(handle) == 0 ? 0 : errno;
}

bool interrupted(int code)
{
    return code == EINTR;
}

Failure failureFor(int code)
{
    switch (code) {
    case 0: return {};
    case ENOENT: return {Reason::NoSuchFile, code};
    case ENOTDIR: return {Reason::NotAFolder, code};
    case EACCES: return {Reason::PermissionDenied, code};
    // Refused to the owner as well: an immutable or append-only file
    // (chattr +i, +a), or a file a security module keeps unchanged.
    case EPERM: return {Reason::Protected, code};
    case ELOOP: return {Reason::SymlinkLoop, code};
    case ENAMETOOLONG: return {Reason::NameTooLong, code};
    case EISDIR: return {Reason::IsAFolder, code};
    case EROFS: return {Reason::ReadOnlyDisk, code};
    case ETXTBSY: return {Reason::InUse, code};
    case EWOULDBLOCK: return {Reason::Locked, code};
    case ENOSPC:
    case EDQUOT: return {Reason::DiskFull, code};
    case EMFILE:
    case ENFILE: return {Reason::TooManyOpenFiles, code};
    case ENOMEM: return {Reason::OutOfMemory, code};
    case EIO: return {Reason::InputOutput, code};
    // What opening a socket or a device without a driver answers.
    case ENXIO:
    case ENODEV: return {Reason::IsADevice, code};
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ETIMEDOUT:
    case ECONNABORTED:
    case ECONNRESET:
    case ESTALE: return {Reason::NetworkFailure, code};
    default: return {Reason::System, code};
    }
}

} // namespace blockfile::native

namespace blockfile {

std::string systemText(int systemCode)
{
    return std::strerror(systemCode);
}

} // namespace blockfile
