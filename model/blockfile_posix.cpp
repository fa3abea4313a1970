#include "blockfile.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace blockfile {
namespace {

std::string reasonFor(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return "no such file";
    case EACCES:
    case EPERM: return "permission denied";
    case EISDIR: return "it is a folder, not a file";
    case EROFS: return "the disk is read-only";
    case ETXTBSY: return "the file is in use by another program";
    case ENOSPC: return "the disk is full";
    default: return std::strerror(err);
    }
}

// Closes on every path out of the scope; close errors after a write are
// checked separately.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
private:
    int fd_;
};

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
        error = reasonFor(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) < end) {
        error = "the file is too short to hold the table";
        return false;
    }
    stamp = stampOf(st);
    return true;
}

int openFile(const std::filesystem::path& path, int flags, std::string& error)
{
    if (!validPath(path)) {
        error = "not a valid file name";
        return -1;
    }
    // O_NONBLOCK: a named pipe dropped in place of a file would otherwise keep
    // the open waiting for a writer, and the window with it. On a regular file
    // it changes nothing, and checkTarget turns the pipe away.
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        error = reasonFor(errno);
    return fd;
}

} // namespace

bool exists(const std::filesystem::path& path)
{
    struct stat st {};
    return validPath(path) && ::stat(path.c_str(), &st) == 0;
}

bool readAt(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out, Stamp& stamp,
            std::string& error)
{
    // A folder opens read-only on POSIX; checkTarget turns it away.
    Descriptor file(openFile(path, O_RDONLY, error));
    if (file.get() < 0 || !checkTarget(file.get(), offset + out.size(), stamp, error))
        return false;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::pread(file.get(), out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? reasonFor(errno) : "the file is too short to hold the table";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAt(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> data, Stamp& stamp,
             std::string& error)
{
    // No O_CREAT and no O_TRUNC: only an existing file is ever written, in place.
    Descriptor file(openFile(path, O_RDWR, error));
    if (file.get() < 0 || !checkTarget(file.get(), offset + data.size(), stamp, error))
        return false;
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(file.get(), data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? reasonFor(errno) : "the file could not be written";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.get()) != 0) {
        error = reasonFor(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(file.get(), &st) == 0)
        stamp = stampOf(st);
    if (::close(file.release()) != 0) {
        error = reasonFor(errno);
        return false;
    }
    return true;
}

} // namespace blockfile
