#pragma once

// A game-shaped file for the model, command-line and window tests, and the
// small helpers around its table.

#include "baza.h"
#include "leagueslot.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <QString>

#include <cstdint>

constexpr qint64 BlockOffset = qint64(Baza::BlockPosition) - 1;
// The length of a game file unless a test asks for another one.
constexpr qint64 GameFileSize = qint64(Baza::BlockEnd) + 4096;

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

// Writes a sparse executable-shaped file of `size` bytes: "MZ" at the start,
// the table at its place with the marker 0xAA before it and 0xBB after it,
// 0xCC as the last byte, zeros between, so that a stray write anywhere shows
// in a whole-file compare. A file too short for the table holds what fits of
// it. Returns the path, or an empty string when the file cannot be written.
inline QString writeGameFile(const QString& path, const Baza::Bytes& block, qint64 size = GameFileSize)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return {};
    const auto put = [&f, size](qint64 at, const char* bytes, qint64 count) {
        if (at < size && f.seek(at))
            f.write(bytes, std::min(count, size - at));
    };
    put(0, "MZ", 2);
    put(BlockOffset - 1, "\xAA", 1);
    put(BlockOffset, reinterpret_cast<const char*>(block.data()), qint64(block.size()));
    put(BlockOffset + qint64(block.size()), "\xBB", 1);
    if (size > qint64(Baza::BlockEnd) + 1)
        put(size - 1, "\xCC", 1);
    return f.error() == QFileDevice::NoError ? path : QString();
}

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The whole file as it reads after its table became `block`.
inline QByteArray withBlock(QByteArray file, const Baza::Bytes& block)
{
    file.replace(BlockOffset, qsizetype(block.size()),
                 QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size())));
    return file;
}
