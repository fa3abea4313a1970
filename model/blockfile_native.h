#pragma once

// The native layer under blockfile.cpp: one small function a system call,
// each answering the system's error code (0 for success).

#include "blockfile.h"

#include <cstddef>

namespace blockfile::native {

enum class Kind { Regular, Folder, Device, Socket, Pipe, Other };

struct Status {
    Kind kind = Kind::Other;
    Stamp stamp;
};

// What stands at the path, following symbolic links, without opening it.
int statusOfPath(const std::filesystem::path& path, Status& status);
int statusOf(Handle::Native handle, Status& status);

int open(const std::filesystem::path& path, bool writing, Handle& handle);
// After an open for writing was denied: whether the file is read-only rather
// than out of reach (it opens for reading on POSIX; it carries the read-only
// attribute on Windows).
bool opensForReading(const std::filesystem::path& path);

enum class LockAnswer { Taken, Busy, Unsupported };
int tryLock(Handle::Native handle, bool exclusive, LockAnswer& answer);

// One read or write call at the offset; done says how many bytes moved (0 on
// a read: the end of the file).
int readAt(Handle::Native handle, std::uint64_t offset, std::uint8_t* data, std::size_t size, std::size_t& done);
int writeAt(Handle::Native handle, std::uint64_t offset, const std::uint8_t* data, std::size_t size, std::size_t& done);
// Flushes the written bytes to the disk and settles the modification time,
// so that the stamp taken through the handle is the one the file keeps.
int flush(Handle::Native handle);
int setModifiedTime(Handle::Native handle, std::int64_t modifiedNs);
int closeHandle(Handle::Native handle);

// An interrupted call, to be made again.
bool interrupted(int code);
Failure failureFor(int code);

} // namespace blockfile::native
