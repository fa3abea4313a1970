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
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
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

namespace {

bool isNumber(std::string_view text)
{
    const auto notSpace = [](char c) { return c != ' '; };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    if (first >= last)
        return false;
    std::string_view digits(first, static_cast<std::size_t>(last - first));
    if (digits.front() == '+' || digits.front() == '-')
        digits.remove_prefix(1);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

} // namespace

std::optional<std::string> replaceListValue(std::string_view line, int value)
{
    constexpr std::string_view separator = " - ";
    const auto at = line.find(separator);
    if (at == std::string_view::npos || !isNumber(line.substr(at + separator.size())))
        return std::nullopt;
    std::string result(line.substr(0, at + separator.size()));
    result += std::to_string(value);
    return result;
}
