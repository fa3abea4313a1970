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
};

// Whether the path can name a file at all. The system calls take C strings,
// so a path holding a NUL character would name the file before it instead:
// every call below refuses such a path.
inline bool validPath(const std::filesystem::path& path)
{
    const std::filesystem::path::string_type& text = path.native();
    return !text.empty() && text.find(std::filesystem::path::value_type()) == text.npos;
}

// Whether anything (file, folder, ...) exists at the path.
bool exists(const std::filesystem::path& path);

// Reads exactly out.size() bytes at the zero-based offset of an existing
// regular file, opened read-only. A file that ends before offset + size fails.
// On failure returns false and puts a short reason into error.
bool readAt(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out, Stamp& stamp,
            std::string& error);

// Overwrites exactly data.size() bytes at the offset of an existing regular
// file that already reaches offset + size: never creates, truncates or extends.
// The bytes are flushed to the disk before it returns true.
bool writeAt(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> data, Stamp& stamp,
             std::string& error);

} // namespace blockfile
