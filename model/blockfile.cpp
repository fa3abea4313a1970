#include "blockfile.h"

#include "blockfile_native.h"

#include <thread>

namespace blockfile {
namespace {

Failure refusedKind(native::Kind kind)
{
    switch (kind) {
    case native::Kind::Regular: return {};
    case native::Kind::Folder: return {Reason::IsAFolder};
    case native::Kind::Device: return {Reason::IsADevice};
    case native::Kind::Socket: return {Reason::IsASocket};
    case native::Kind::Pipe: return {Reason::IsAPipe};
    case native::Kind::Other: break;
    }
    return {Reason::NotARegularFile};
}

Failure pathCheck(const std::filesystem::path& path)
{
    if (!validPath(path))
        return {path.empty() ? Reason::NoSuchFile : Reason::InvalidName};
    return {};
}

// A regular file long enough to hold the bytes up to `end`.
Failure checkOpen(Handle::Native handle, std::uint64_t end, Stamp& stamp)
{
    native::Status status;
    if (const int code = native::statusOf(handle, status))
        return native::failureFor(code);
    if (const Failure refused = refusedKind(status.kind))
        return refused;
    if (status.stamp.size < end)
        return {Reason::TooShort};
    stamp = status.stamp;
    return {};
}

// A file system without locks (some network shares) is used unlocked, as
// every program but Torvane uses it.
Failure lock(Handle::Native handle, bool exclusive, LockWait wait)
{
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        native::LockAnswer answer = native::LockAnswer::Busy;
        const int code = native::tryLock(handle, exclusive, answer);
        if (code != 0 && !native::interrupted(code))
            return native::failureFor(code);
        if (code == 0 && answer != native::LockAnswer::Busy)
            return {};
        if (std::chrono::steady_clock::now() >= giveUp)
            return {Reason::Locked};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

int Handle::close()
{
    if (native_ == None)
        return 0;
    return native::closeHandle(std::exchange(native_, None));
}

Failure exists(const std::filesystem::path& path)
{
    if (const Failure invalid = pathCheck(path))
        return invalid;
    native::Status status;
    if (const int code = native::statusOfPath(path, status))
        return native::failureFor(code);
    return {};
}

Failure OpenFile::open(const std::filesystem::path& path, Mode mode, std::uint64_t end, LockWait wait)
{
    close();
    if (const Failure invalid = pathCheck(path))
        return invalid;
    // Looked at first, so that what is not a regular file is never opened.
    native::Status status;
    if (const int code = native::statusOfPath(path, status))
        return native::failureFor(code);
    if (const Failure refused = refusedKind(status.kind))
        return refused;

    const bool writing = mode == Mode::ReadWrite;
    Handle handle;
    if (const int code = native::open(path, writing, handle)) {
        Failure failure = native::failureFor(code);
        // Readable but not writable: say that the file is read-only rather
        // than that something is denied.
        if (writing && failure.reason == Reason::PermissionDenied && native::opensForReading(path))
            failure = {Reason::ReadOnlyFile, code};
        return failure;
    }
    // Looked at again through the handle: another file may have been put at
    // the path since the first look.
    Stamp stamp;
    if (Failure failure = checkOpen(handle.get(), end, stamp))
        return failure;
    if (Failure failure = lock(handle.get(), writing, wait))
        return failure;
    // The file as it is under the lock: the lock holder may have changed it.
    if (Failure failure = checkOpen(handle.get(), end, stamp))
        return failure;
    handle_ = std::move(handle);
    stamp_ = stamp;
    opened_ = stamp;
    written_ = false;
    return {};
}

Failure OpenFile::read(std::uint64_t offset, std::span<std::uint8_t> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        std::size_t n = 0;
        const int code = native::readAt(handle_.get(), offset + done, out.data() + done, out.size() - done, n);
        if (code != 0 && native::interrupted(code))
            continue;
        if (code != 0)
            return native::failureFor(code);
        if (n == 0)
            return {Reason::TooShort};
        done += n;
    }
    return {};
}

Failure OpenFile::write(std::uint64_t offset, std::span<const std::uint8_t> data)
{
    Stamp now;
    if (Failure failure = checkOpen(handle_.get(), offset + data.size(), now))
        return failure;
    written_ = true;
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t n = 0;
        const int code = native::writeAt(handle_.get(), offset + done, data.data() + done, data.size() - done, n);
        if (code != 0 && native::interrupted(code))
            continue;
        if (code != 0)
            return native::failureFor(code);
        if (n == 0)
            return {Reason::NotWritten};
        done += n;
    }
    if (const int code = native::flush(handle_.get()))
        return native::failureFor(code);
    // The stamp comes from the handle before it closes: after the close the
    // path may already name another file.
    native::Status status;
    if (native::statusOf(handle_.get(), status) == 0)
        stamp_ = status.stamp;
    return {};
}

void OpenFile::restoreModifiedTime()
{
    if (handle_.isOpen())
        native::setModifiedTime(handle_.get(), opened_.modifiedNs);
}

Failure OpenFile::close()
{
    const int code = handle_.close();
    const bool written = std::exchange(written_, false);
    if (code != 0 && written)
        return native::failureFor(code);
    return {};
}

} // namespace blockfile
