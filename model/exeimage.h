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
    bool holds(std::uint64_t offset, std::uint64_t size) const { return offset >= begin && offset + size <= end; }
};

struct Sections {
    // PointerToRawData .. + SizeOfRawData of each section, clipped to the
    // file; a section without raw data in the file is left out.
    std::vector<Range> rawData;
    // Whether the `size` bytes from the zero-based offset lie inside the raw
    // data of one section.
    bool hold(std::uint64_t offset, std::uint64_t size) const;
};

// The sections of the Windows executable of `fileSize` bytes that `read`
// reads. Nothing, with the reason in failure, when the file is no such
// executable ("MZ", the PE signature at the place e_lfanew gives inside the
// file, a COFF header and a section table that fit the file) or cannot be read.
std::optional<Sections> readSections(const ReadAt& read, std::uint64_t fileSize, blockfile::Failure& failure);

} // namespace exeimage
