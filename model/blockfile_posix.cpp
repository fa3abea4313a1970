#include "blockfile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace blockfile {
namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOENT: return reason::NoSuchFile;
    case ENOTDIR: return reason::NotAFolder;
    case EACCES:
    case EPERM: return reason::PermissionDenied;
    case ELOOP: return reason::SymlinkLoop;
    case ENAMETOOLONG: return reason::NameTooLong;
    case EISDIR: return reason::IsAFolder;
    case EROFS: return reason::ReadOnlyDisk;
    case ETXTBSY: return reason::InUse;
    case ENOSPC:
    case EDQUOT: return reason::DiskFull;
    case EMFILE:
    case ENFILE: return reason::TooManyOpenFiles;
    case EIO: return reason::InputOutput;
    default: return std::strerror(err);
    }
}

Stamp stampOf(const struct stat& st)
{
    return Stamp{static_cast<std::uint64_t>(st.st_size),
                 static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                 static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// Checks that the open file is a regular file long enough to hold the block.
bool checkTarget(int fd, std::uint64_t end, Stamp& stamp, std::string& error)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = reasonFor(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = reason::IsAFolder;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = reason::NotARegularFile;
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) < end) {
        error = reason::TooShort;
        return false;
    }
    stamp = stampOf(st);
    return true;
}

int openFile(const std::filesystem::path& path, int flags)
{
    // O_NONBLOCK: a named pipe dropped in place of a file would otherwise keep
    // the open waiting for a writer, and the window with it. On a regular file
    // it changes nothing, and checkTarget turns the pipe away. No O_CREAT and
    // no O_TRUNC: only an existing file is ever written, in place.
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Waits up to ten seconds for another Torvane to finish with the file; its
// read-check-write takes milliseconds. A file system without locks (some
// network shares) is used unlocked, as every program but Torvane uses it.
bool lock(int fd, bool exclusive, std::string& error)
{
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(10);
    for (;;) {
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return true;
        const int err = errno;
        if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL)
            return true;
        if (err != EWOULDBLOCK && err != EINTR) {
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
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return true;
    error = reasonFor(errno);
    return false;
}

OpenFile::~OpenFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool OpenFile::open(const std::filesystem::path& path, Mode mode, std::uint64_t end, std::string& error)
{
    if (!validPath(path)) {
        error = path.empty() ? reason::NoSuchFile : reason::InvalidName;
        return false;
    }
    const bool writing = mode == Mode::ReadWrite;
    int fd = openFile(path, writing ? O_RDWR : O_RDONLY);
    if (fd < 0) {
        const int err = errno;
        error = reasonFor(err);
        // Readable but not writable: say that the file is read-only rather
        // than that something is denied.
        if (writing && err == EACCES) {
            const int probe = openFile(path, O_RDONLY);
            if (probe >= 0) {
                ::close(probe);
                error = reason::ReadOnlyFile;
            }
        }
        return false;
    }
    fd_ = fd;
    path_ = path;
    written_ = false;
    // A folder opens read-only on POSIX; checkTarget turns it away.
    return checkTarget(fd_, end, stamp_, error) && lock(fd_, writing, error) && checkTarget(fd_, end, stamp_, error);
}

bool OpenFile::read(std::uint64_t offset, std::span<std::uint8_t> out, std::string& error)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? reasonFor(errno) : reason::TooShort;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool OpenFile::write(std::uint64_t offset, std::span<const std::uint8_t> data, std::string& error)
{
    written_ = true;
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? reasonFor(errno) : reason::NotWritten;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0) {
        error = reasonFor(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0)
        stamp_ = stampOf(st);
    return true;
}

bool OpenFile::close(std::string& error)
{
    if (fd_ < 0)
        return true;
    const int result = ::close(std::exchange(fd_, -1));
    if (result != 0 && written_) {
        error = reasonFor(errno);
        return false;
    }
    return true;
}

} // namespace blockfile
