#pragma once

// The one table of files whose known table places hold tables or not, with
// the place in force, and where each opens: shared by the model's and the
// window's tests.

#include "gamefile.h"

#include <QList>

#include <cstdint>

namespace placecase {

// 1-based, as the versions table keeps them.
inline const std::uint64_t NonDvd100 = GameVersions[4].tablePosition;
inline const std::uint64_t NonDvd101 = GameVersions[5].tablePosition;
inline const std::uint64_t NonDvd102 = GameVersions[6].tablePosition;

struct Case {
    const char* tag;
    // The places holding the factory table, written in this order over a
    // file whose known places hold only the filler.
    QList<std::uint64_t> tablesAt;
    // The 16 bytes before the 1.0.0 (NonDvd) table are zeros, so that the
    // 1.0.2/1.0.3 (NonDvd) place, which shares four bytes with it, holds a
    // table too.
    bool zerosBefore100;
    std::uint64_t inForce;
    // Where the file opens without a question; 0: it does not, the user is asked.
    std::uint64_t opensAt;
    // The places at which a table Torvane can edit stands.
    QList<std::uint64_t> fitting;
};

inline const QList<Case>& cases()
{
    static const QList<Case> all{
        {"1.0.2 file, default in force", {NonDvd102}, false, NonDvd102, NonDvd102, {NonDvd102}},
        {"1.0.1 file, 1.0.1 in force", {NonDvd101}, false, NonDvd101, NonDvd101, {NonDvd101}},
        {"1.0.0 file, 1.0.0 in force", {NonDvd100}, false, NonDvd100, NonDvd100, {NonDvd100}},
        {"1.0.0 file, default in force", {NonDvd100}, false, NonDvd102, 0, {NonDvd100}},
        {"1.0.1 file, default in force", {NonDvd101}, false, NonDvd102, 0, {NonDvd101}},
        {"1.0.2 file, 1.0.1 in force", {NonDvd102}, false, NonDvd101, 0, {NonDvd102}},
        {"1.0.0 file padded with zeros, default in force", {NonDvd100}, true, NonDvd102, 0, {NonDvd102, NonDvd100}},
        {"1.0.0 file padded with zeros, 1.0.0 in force", {NonDvd100}, true, NonDvd100, 0, {NonDvd102, NonDvd100}},
        {"1.0.2 file with a table at the 1.0.1 place too, 1.0.1 in force",
         {NonDvd101, NonDvd102},
         false,
         NonDvd101,
         0,
         {NonDvd101, NonDvd102}},
        {"tables at every place, default in force",
         {NonDvd101, NonDvd102, NonDvd100},
         false,
         NonDvd102,
         0,
         {NonDvd101, NonDvd102, NonDvd100}},
        // No table anywhere: read where the place in force is, as a table
        // of another version.
        {"no table, default in force", {}, false, NonDvd102, NonDvd102, {}},
        {"no table, 1.0.1 in force", {}, false, NonDvd101, NonDvd101, {}},
    };
    return all;
}

// Writes the case's file; an empty string when it cannot be written.
inline QString writeCaseFile(const QString& path, const Case& c)
{
    const Baza::Bytes filler = [] {
        Baza::Bytes bytes{};
        bytes.fill(std::uint8_t(Filler));
        return bytes;
    }();
    if (writeGameFile(path, filler).isEmpty())
        return {};
    // The builder's markers around its table: filler again.
    if (!patchFile(path, qint64(NonDvd102) - 2, QByteArray(1, Filler))
        || !patchFile(path, qint64(NonDvd102) - 1 + 20, QByteArray(1, Filler)))
        return {};
    if (c.zerosBefore100 && !patchFile(path, qint64(NonDvd100) - 1 - 16, QByteArray(16, 0)))
        return {};
    for (const std::uint64_t position : c.tablesAt)
        if (!patchFile(path, qint64(position) - 1, tableBytes(factoryBytes())))
            return {};
    return path;
}

inline QList<std::uint64_t> offsetsToPositions(const std::vector<std::uint64_t>& offsets)
{
    QList<std::uint64_t> positions;
    for (const std::uint64_t offset : offsets)
        positions.append(offset + 1);
    return positions;
}

} // namespace placecase
