#pragma once

#include "failure.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The few header fields of a Windows executable (PE) that tell whether a file
// is one, and where its sections' raw data lie. Only the headers are read:
// the DOS header's first 64 bytes, the 24 bytes of the PE signature and COFF
// header, and the section table.
namespace exeimage {

// Reads exactly out.size() bytes at the zero-based offset, or says why not.
using ReadAt = std::function<blockfile::Failure(std::uint64_t offset, std::span<std::uint8_t> out)>;

// Zero-based, end exclusive.
struct Range {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    // Data the loader may drop once the program runs (debug information).
    bool discardable = false;
    bool holds(std::uint64_t offset, std::uint64_t size) const { return offset >= begin && offset + size <= end; }
};

struct Sections {
    // PointerToRawData .. + SizeOfRawData of each section, all inside the
    // file; a section without raw data is left out.
    std::vector<Range> rawData;
    // Whether the `size` bytes from the zero-based offset lie inside the raw
    // data of one section that the program keeps: None when they do,
    // TableInDiscardableSection or TableOutsideSections when not.
    blockfile::Reason place(std::uint64_t offset, std::uint64_t size) const;
    bool hold(std::uint64_t offset, std::uint64_t size) const { return place(offset, size) == blockfile::Reason::None; }
};

// The sections of the Windows executable of `fileSize` bytes that `read`
// reads. Nothing, with the reason in failure, when the file is no such
// executable or cannot be read. A program's own executable has "MZ", the PE
// signature at the place e_lfanew gives inside the file, a COFF header that
// says an executable image and not a library (DLL), an optional header with
// the PE32 or PE32+ magic and at least that format's fields, a section table
// that fits the file, and every section's raw data inside the file.
std::optional<Sections> readSections(const ReadAt& read, std::uint64_t fileSize, blockfile::Failure& failure);

} // namespace exeimage
