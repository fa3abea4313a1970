#include "exeimage.h"

#include <algorithm>
#include <array>

namespace exeimage {
namespace {

constexpr std::uint64_t DosHeaderSize = 64;
constexpr std::size_t HeadSize = 1024;
constexpr std::uint64_t NewHeaderPointer = 0x3C; // e_lfanew
constexpr std::uint64_t SignatureAndCoffSize = 4 + 20;
constexpr std::uint64_t SectionHeaderSize = 40;
// The loader of Windows refuses more sections than this.
constexpr std::uint32_t MaxSections = 96;
// COFF characteristics.
constexpr std::uint16_t ExecutableImage = 0x0002;
constexpr std::uint16_t DynamicLibrary = 0x2000;
// The optional header's magic, and the least size of the header of each:
// the standard and the Windows-specific fields up to NumberOfRvaAndSizes.
constexpr std::uint16_t Pe32Magic = 0x10B;
constexpr std::uint16_t Pe32PlusMagic = 0x20B;
constexpr std::uint64_t Pe32OptionalSize = 96;
constexpr std::uint64_t Pe32PlusOptionalSize = 112;
// Section characteristics: the loader may drop the section (debug data).
constexpr std::uint32_t MemDiscardable = 0x02000000;

std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(le16(bytes, at)) | static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16;
}

} // namespace

blockfile::Reason Sections::place(std::uint64_t offset, std::uint64_t size) const
{
    blockfile::Reason reason = blockfile::Reason::TableOutsideSections;
    for (const Range& range : rawData) {
        if (!range.holds(offset, size))
            continue;
        if (!range.discardable)
            return blockfile::Reason::None;
        reason = blockfile::Reason::TableInDiscardableSection;
    }
    return reason;
}

std::optional<Sections> readSections(const ReadAt& read, std::uint64_t fileSize, blockfile::Failure& failure)
{
    // One read of the file's first bytes holds every header of a usual
    // executable; a header beyond them is read where it stands.
    std::array<std::uint8_t, HeadSize> headBytes{};
    const std::span<std::uint8_t> head = std::span(headBytes).first(std::min<std::uint64_t>(fileSize, HeadSize));
    // Shorter than a DOS header: no program, whatever its first bytes.
    if (fileSize < DosHeaderSize) {
        failure = {blockfile::Reason::NotAnExecutable};
        return std::nullopt;
    }
    if ((failure = read(0, head)))
        return std::nullopt;
    const auto fetch = [&read, head](std::uint64_t at, std::span<std::uint8_t> out) {
        if (at + out.size() > head.size())
            return read(at, out);
        std::copy_n(head.begin() + static_cast<std::ptrdiff_t>(at), out.size(), out.begin());
        return blockfile::Failure{};
    };
    const std::span<const std::uint8_t> dos = head;
    if (dos[0] != 'M' || dos[1] != 'Z') {
        failure = {blockfile::Reason::NotAnExecutable};
        return std::nullopt;
    }
    // Where the PE header stands: inside the file, after the DOS header.
    const std::uint64_t peAt = le32(dos, NewHeaderPointer);
    if (peAt < DosHeaderSize || peAt + 4 > fileSize) {
        failure = {blockfile::Reason::NotAnExecutable};
        return std::nullopt;
    }
    std::array<std::uint8_t, SignatureAndCoffSize> coff{};
    const bool coffFits = peAt + SignatureAndCoffSize <= fileSize;
    if ((failure = fetch(peAt, std::span(coff).first(coffFits ? coff.size() : 4))))
        return std::nullopt;
    if (coff[0] != 'P' || coff[1] != 'E' || coff[2] != 0 || coff[3] != 0) {
        failure = {blockfile::Reason::NotAnExecutable};
        return std::nullopt;
    }
    if (!coffFits) {
        failure = {blockfile::Reason::HeaderCutShort};
        return std::nullopt;
    }
    const std::uint32_t sectionCount = le16(coff, 4 + 2);
    const std::uint64_t optionalHeaderSize = le16(coff, 4 + 16);
    const std::uint16_t characteristics = le16(coff, 4 + 18);
    if (sectionCount == 0 || sectionCount > MaxSections) {
        failure = {blockfile::Reason::NotAnExecutable};
        return std::nullopt;
    }
    const std::uint64_t tableAt = peAt + SignatureAndCoffSize + optionalHeaderSize;
    const std::uint64_t tableSize = sectionCount * SectionHeaderSize;
    if (tableAt + tableSize > fileSize) {
        failure = {blockfile::Reason::HeaderCutShort};
        return std::nullopt;
    }
    if (characteristics & DynamicLibrary) {
        failure = {blockfile::Reason::Library};
        return std::nullopt;
    }
    if (!(characteristics & ExecutableImage)) {
        failure = {blockfile::Reason::NotAProgramImage};
        return std::nullopt;
    }
    if (optionalHeaderSize < 2) {
        failure = {blockfile::Reason::BadOptionalHeader};
        return std::nullopt;
    }
    std::array<std::uint8_t, 2> magicBytes{};
    if ((failure = fetch(peAt + SignatureAndCoffSize, magicBytes)))
        return std::nullopt;
    const std::uint16_t magic = le16(magicBytes, 0);
    const bool fitsMagic = (magic == Pe32Magic && optionalHeaderSize >= Pe32OptionalSize)
                           || (magic == Pe32PlusMagic && optionalHeaderSize >= Pe32PlusOptionalSize);
    if (!fitsMagic) {
        failure = {blockfile::Reason::BadOptionalHeader};
        return std::nullopt;
    }
    std::vector<std::uint8_t> table(tableSize);
    if ((failure = fetch(tableAt, table)))
        return std::nullopt;
    Sections sections;
    for (std::uint32_t i = 0; i < sectionCount; ++i) {
        const std::span<const std::uint8_t> header = std::span(table).subspan(i * SectionHeaderSize, SectionHeaderSize);
        const std::uint64_t rawSize = le32(header, 16);
        const std::uint64_t rawAt = le32(header, 20);
        const std::uint32_t flags = le32(header, 36);
        if (rawSize == 0)
            continue;
        // A section whose data the file does not hold in full: the file was
        // cut short (a broken download or copy), and is no program to edit.
        if (rawAt + rawSize > fileSize) {
            failure = {blockfile::Reason::ExecutableCutShort};
            return std::nullopt;
        }
        // Raw data inside the headers is no section's own.
        if (rawAt < tableAt + tableSize)
            continue;
        sections.rawData.push_back(Range{rawAt, rawAt + rawSize, (flags & MemDiscardable) != 0});
    }
    return sections;
}

} // namespace exeimage
