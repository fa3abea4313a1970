/*
 * Reads the constant slot and texture tables: a bounds-checked texture lookup, case-blind lookups
 * by name that return the first matching row's index, and the list line for a slot.
 */
#include "leagueslot.h"

#include <algorithm>
#include <cctype>

const MapTexture* mapTexture(int value)
{
    if (value < 0 || value >= TextureCount)
        return nullptr;
    return &MapTextures[static_cast<std::size_t>(value)];
}

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // The unsigned char cast keeps std::tolower defined for bytes above 127.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    // Sizes are compared first because std::equal with three iterators reads as many chars from b
    // as a holds.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<int> slotByProperty(std::string_view name)
{
    for (const LeagueSlot& slot : LeagueSlots)
        if (equalIgnoringCase(slot.property, name))
            return slot.index;
    return std::nullopt;
}

std::optional<int> textureByLabel(std::string_view name)
{
    for (const MapTexture& texture : MapTextures)
        if (equalIgnoringCase(texture.regionLabel, name))
            return texture.index;
    return std::nullopt;
}

std::string listLine(int slot, unsigned value)
{
    // at() throws std::out_of_range for a slot outside 0 to 19.
    const LeagueSlot& row = LeagueSlots.at(static_cast<std::size_t>(slot));
    std::string line;
    line.reserve(40);
    line += row.listNumber;
    line += '\t';
    line += row.listName;
    line.append(static_cast<std::size_t>(row.tabs), '\t');
    line += " - ";
    line += std::to_string(value);
    return line;
}
