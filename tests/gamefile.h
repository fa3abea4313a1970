#pragma once

// A game-shaped file for the model, command-line and window tests, and the
// small helpers around its table.

#include "baza.h"
#include "gameversion.h"
#include "leagueslot.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <QString>

#include <cstdint>
#include <vector>

constexpr qint64 BlockOffset = qint64(Baza::BlockPosition) - 1;
// The length of a game file unless a test asks for another one.
constexpr qint64 GameFileSize = qint64(Baza::BlockEnd) + 4096;

// The minimal Windows executable the game files are: a DOS header whose
// e_lfanew points at the PE signature, a COFF header of an executable image,
// a PE32 optional header, and one section whose raw data run from RawDataAt
// to the end of the file. A test that needs a broken header overwrites one of
// these fields.
namespace pe {
constexpr qint64 NewHeaderPointer = 0x3C; // e_lfanew, 32 bits
constexpr qint64 SignatureAt = 0x80;
constexpr qint64 SectionCountAt = SignatureAt + 4 + 2;        // 16 bits
constexpr qint64 OptionalHeaderSizeAt = SignatureAt + 4 + 16; // 16 bits
constexpr qint64 CharacteristicsAt = SignatureAt + 4 + 18;    // 16 bits
constexpr qint64 OptionalHeaderAt = SignatureAt + 4 + 20;     // its magic, 16 bits
constexpr qint64 OptionalHeaderSize = 224;                    // PE32 with 16 data directories
constexpr quint16 Characteristics = 0x0102;                   // executable image, 32-bit machine
constexpr qint64 SectionTableAt = OptionalHeaderAt + OptionalHeaderSize;
constexpr qint64 SectionFlagsAt = SectionTableAt + 36; // of the first section, 32 bits
constexpr qint64 RawDataSizeAt = SectionTableAt + 16;  // of the first section, 32 bits
constexpr qint64 RawDataPointerAt = SectionTableAt + 20;
constexpr qint64 RawDataAt = 0x200;
} // namespace pe

// Every known table position is surrounded by this byte, above 10, so that
// only the position a file is written for holds a table Torvane can edit,
// as in the game where other data stand around the table.
constexpr char Filler = char(0xCC);

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, 0);
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// Overwrites bytes of an existing file in place.
inline bool patchFile(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(at) && f.write(bytes) == bytes.size();
}

inline QByteArray tableBytes(const Baza::Bytes& block)
{
    return QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size()));
}

inline Baza::Bytes factoryBytes()
{
    Baza::Bytes bytes{};
    for (const LeagueSlot& slot : LeagueSlots)
        bytes.at(std::size_t(slot.index)) = slot.factoryValue;
    return bytes;
}

inline Baza::Bytes withSlot(Baza::Bytes block, int slot, std::uint8_t value)
{
    block.at(std::size_t(slot)) = value;
    return block;
}

// Writes a sparse game file of `size` bytes: the PE headers above, the table
// at the 1-based `position` with the marker 0xAA before it and 0xBB after it,
// the filler around the other known positions, 0xCC as the last byte, zeros
// elsewhere, so that a stray write anywhere shows in a whole-file compare. A
// file too short for the table holds what fits of it. Returns the path, or an
// empty string when the file cannot be written.
inline QString writeGameFile(const QString& path, const Baza::Bytes& block, qint64 size = GameFileSize,
                             std::uint64_t position = Baza::BlockPosition)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return {};
    const auto put = [&f, size](qint64 at, const QByteArray& bytes) {
        if (at < size && f.seek(at))
            f.write(bytes.constData(), std::min(qint64(bytes.size()), size - at));
    };
    put(0, "MZ");
    put(pe::NewHeaderPointer, le32(pe::SignatureAt));
    put(pe::SignatureAt, QByteArray("PE\0\0", 4));
    put(pe::SignatureAt + 4, QByteArray("\x4c\x01\x01\x00", 4)); // i386, one section
    put(pe::OptionalHeaderSizeAt, le32(quint32(pe::OptionalHeaderSize) | quint32(pe::Characteristics) << 16));
    put(pe::OptionalHeaderAt, QByteArray("\x0b\x01", 2)); // PE32
    put(pe::SectionTableAt, ".data");
    put(pe::RawDataSizeAt, le32(quint32(std::max<qint64>(size - pe::RawDataAt, 0))));
    put(pe::RawDataPointerAt, le32(quint32(pe::RawDataAt)));
    put(pe::SectionFlagsAt, le32(0xC0000040)); // initialised data, read and write
    const std::vector<std::uint64_t> known = knownTablePositions();
    const qint64 fillFrom = qint64(known.front()) - 1 - 64;
    put(fillFrom, QByteArray(qsizetype(qint64(known.back()) + 64 - fillFrom), Filler));
    const qint64 offset = qint64(position) - 1;
    put(offset - 1, "\xAA");
    put(offset, tableBytes(block));
    put(offset + qint64(block.size()), "\xBB");
    if (size > offset + qint64(block.size()) + 1)
        put(size - 1, "\xCC");
    return f.error() == QFileDevice::NoError ? path : QString();
}

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The whole file as it reads after its table at the 1-based position became `block`.
inline QByteArray withBlock(QByteArray file, const Baza::Bytes& block, std::uint64_t position = Baza::BlockPosition)
{
    file.replace(qint64(position) - 1, qsizetype(block.size()), tableBytes(block));
    return file;
}
