/*
 * Looks up the constant GameVersions table by torvane-cli name or by table position, and lists the
 * distinct known positions; each function scans every row and returns row indexes.
 */
#include "gameversion.h"

#include <algorithm>

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<int> gameVersionByName(std::string_view name)
{
    for (const GameVersion& version : GameVersions) {
        // Unequal lengths never match, so "1.0.1-NonDvd" finds index 5 while "1.0.1" finds only
        // index 1.
        if (std::ranges::equal(name, version.name, [](char a, char b) { return lowerAscii(a) == lowerAscii(b); }))
            return version.index;
    }
    return std::nullopt;
}

std::vector<int> gameVersionsAt(std::uint64_t tablePosition)
{
    std::vector<int> found;
    // Zero means unknown; without this check the four rows holding it would be returned.
    if (tablePosition == 0)
        return found;
    for (const GameVersion& version : GameVersions)
        if (version.tablePosition == tablePosition)
            found.push_back(version.index);
    return found;
}

std::vector<std::uint64_t> knownTablePositions()
{
    std::vector<std::uint64_t> positions;
    for (const GameVersion& version : GameVersions)
        if (version.knowsTable())
            positions.push_back(version.tablePosition);
    // unique drops only adjacent repeats, so the sort comes first: the four known positions become
    // three.
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}
