#include "report.h"

#include "gameversion.h"
#include "leagueslot.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The length of the well-formed UTF-8 sequence of two to four bytes that
// starts at text[i], with its code point; 0 when there is none.
std::size_t utf8Sequence(std::string_view text, std::size_t i, char32_t& code)
{
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte sets the length: F0-F4 give four, any other byte from E0 up gives three, and
    // C2-DF give two. 80-C1 give 0, which refuses the overlong leads C0 and C1.
    const std::size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    // The lead byte keeps its payload bits and each continuation byte adds six more. For example,
    // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, with length 2.
    code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong three- and four-byte forms, UTF-16 surrogates and values past U+10FFFF can only be
    // seen once decoded, so they are refused here.
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
        || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    return length;
}

// Characters that act on the text around them rather than show: the C1
// controls (U+0080 to U+009F, which terminals obey as they obey the C0 ones),
// the line and paragraph separators and the bidirectional controls, which
// turn the text that follows around.
bool actsOnText(char32_t code)
{
    return (code >= 0x80 && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F
           || (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence is copied; anything else is replaced.
        char32_t code = 0;
        if (const std::size_t length = utf8Sequence(text, i, code)) {
            if (actsOnText(code)) {
                char escape[8];
                // Every code that actsOnText accepts is at most U+2069, so four hex digits hold
                // it.
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
                out += escape;
            } else {
                out.append(text.substr(i, length));
            }
            i += length;
        } else {
            // Each byte that starts no sequence becomes one U+FFFD and the walk goes on at the
            // next byte. So E2 80 at the end of the text gives two replacements.
            out += "\\ufffd";
            ++i;
        }
    }
    out += '"';
}

void appendHexByte(std::string& out, unsigned char byte)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", byte);
    out += escape;
}

// The words on lines indented by two spaces, none longer than 78 columns.
std::string paragraph(const std::vector<std::string>& words)
{
    std::string text;
    std::size_t column = 0;
    for (const std::string& word : words) {
        // The first word of a line is always placed, so a word longer than 76 overflows its line
        // instead of looping. The two-space indent is counted in column.
        if (column > 0 && column + 1 + word.size() > 78) {
            text += '\n';
            column = 0;
        }
        text += column == 0 ? "  " : " ";
        text += word;
        column += (column == 0 ? 2 : 1) + word.size();
    }
    text += '\n';
    return text;
}

} // namespace

std::string slotTable(const Baza::Bytes& bytes)
{
    std::string out;
    out.reserve(SlotCount * 40);
    char line[80];
    for (const LeagueSlot& slot : LeagueSlots) {
        const unsigned value = bytes[static_cast<std::size_t>(slot.index)];
        const MapTexture* map = mapTexture(static_cast<int>(value));
        // A value mapTexture does not know shows "-" for its map.
        const std::string_view name = map ? map->regionLabel : std::string_view("-");
        // Slot index 0 holding 3 gives " 1  ", then the property padded to 18, the value
        // right-aligned in 3 columns, two spaces and the label.
        std::snprintf(line, sizeof line, "%2d  %-18.*s %3u  %.*s\n", slot.index + 1,
                      static_cast<int>(slot.property.size()), slot.property.data(), value,
                      static_cast<int>(name.size()), name.data());
        out += line;
    }
    return out;
}

namespace {

void appendVersionNames(std::string& out, const std::vector<int>& versions)
{
    out += "[";
    for (std::size_t i = 0; i < versions.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendJsonString(out, GameVersions.at(static_cast<std::size_t>(versions[i])).name);
    }
    out += "]";
}

} // namespace

std::string slotTableJson(std::string_view path, const Baza::Bytes& bytes, std::uint64_t position,
                          const std::vector<int>& versions, const std::vector<int>& versionsWithTable)
{
    std::string out = "{\n  \"path\": ";
    appendJsonString(out, path);
    out += ",\n  \"editable\": ";
    // editable is false as soon as firstForeignSlot finds any slot. position is the 1-based
    // position that runCli passes.
    out += firstForeignSlot(bytes) ? "false" : "true";
    out += ",\n  \"position\": " + std::to_string(position);
    out += ",\n  \"versions\": ";
    appendVersionNames(out, versions);
    out += ",\n  \"versionsWithTable\": ";
    appendVersionNames(out, versionsWithTable);
    out += ",\n  \"slots\": [\n";
    for (const LeagueSlot& slot : LeagueSlots) {
        const unsigned value = bytes[static_cast<std::size_t>(slot.index)];
        out += "    {\"number\": " + std::to_string(slot.index + 1) + ", \"name\": ";
        appendJsonString(out, slot.property);
        out += ", \"value\": " + std::to_string(value) + ", \"map\": ";
        if (const MapTexture* map = mapTexture(static_cast<int>(value)))
            appendJsonString(out, map->regionLabel);
        else
            out += "null";
        // The slot numbered SlotCount closes without a comma, since JSON allows none after the
        // last element.
        out += slot.index + 1 < SlotCount ? "},\n" : "}\n";
    }
    out += "  ]\n}\n";
    return out;
}

std::string terminalSafe(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // ASCII controls and DEL are shown as \xNN, so ESC becomes \x1b and cannot start a
            // terminal sequence.
            if (c < 0x20 || c == 0x7F)
                appendHexByte(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, i, code);
        // A byte that starts no sequence is shown alone. A sequence that actsOnText is shown byte
        // by byte, so U+202E becomes \xe2\x80\xae. The max with 1 covers both cases.
        if (length == 0 || actsOnText(code)) {
            for (std::size_t k = 0; k < std::max<std::size_t>(length, 1); ++k)
                appendHexByte(out, static_cast<unsigned char>(text[i + k]));
            i += std::max<std::size_t>(length, 1);
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string versionNames(const std::vector<int>& versions)
{
    std::string out;
    for (const int index : versions) {
        if (!out.empty())
            out += ", ";
        out += GameVersions.at(static_cast<std::size_t>(index)).name;
    }
    // An empty list gives "none", which runCli's messages print as it is.
    return out.empty() ? "none" : out;
}

std::string versionTable()
{
    std::string out;
    for (const GameVersion& version : GameVersions) {
        // "-" marks a version whose position is not known. The name is padded to 14 columns and
        // the position to 9.
        const std::string position = version.knowsTable() ? std::to_string(version.tablePosition) : "-";
        char line[96];
        std::snprintf(line, sizeof line, "%-14.*s %-9s %.*s\n", static_cast<int>(version.name.size()),
                      version.name.data(), position.c_str(), static_cast<int>(version.caption.size()),
                      version.caption.data());
        out += line;
    }
    return out;
}

std::string helpText()
{
    std::vector<std::string> slots;
    for (const LeagueSlot& slot : LeagueSlots)
        slots.emplace_back(slot.property);
    std::vector<std::string> maps;
    for (const MapTexture& map : MapTextures) {
        std::string entry = std::to_string(map.index);
        entry += ' ';
        entry += map.regionLabel;
        // Each entry reads "N label", with a comma after all but the last. paragraph takes it as
        // one word and keeps it whole on a line.
        if (map.index + 1 < TextureCount)
            entry += ',';
        maps.push_back(std::move(entry));
    }
    // The default position and the versions named there come from gameVersionsAt, so the help
    // follows the version table.
    std::string text =
        "Usage: torvane-cli show [--json] FILE\n"
        "       torvane-cli set [--force] FILE SLOT=VALUE...\n"
        "       torvane-cli factory [--force] FILE\n"
        "       torvane-cli check FILE\n"
        "       torvane-cli versions\n"
        "show, set, factory and check also take --game-version VERSION.\n"
        "\n"
        "Reads and sets the map-texture table of the game executable FILE: for each\n"
        "of 20 league and region slots, the map (0-10) the game shows for it. FILE\n"
        "must be a program's own Windows executable whose sections hold the table.\n"
        "\n"
        "Commands:\n"
        "  show FILE               print the slots, one a line: number, slot name,\n"
        "                          value, map name (\"-\" for a value above 10)\n"
        "  set FILE SLOT=VALUE...  change the given slots; all are checked first,\n"
        "                          then the table is written once. SLOT is 1-20 or a\n"
        "                          slot name, VALUE is 0-10 or a map name, in any case\n"
        "  factory FILE            put the game's factory value into every slot\n"
        "  check FILE              tell whether FILE holds a table Torvane can edit,\n"
        "                          and at which known versions' table places\n"
        "  versions                list the game versions: name, table position\n"
        "                          (\"-\": not known), name in the window\n"
        "\n"
        "Options:\n"
        "  --game-version VERSION\n"
        "              the game version FILE is, by its name in `versions` (e.g.\n"
        "              1.0.1-nondvd, any case): its table position is read and\n"
        "              written. Default: every known place is read; the table at\n"
        "              "
        + std::to_string(DefaultTablePosition) + ", where " + versionNames(gameVersionsAt(DefaultTablePosition))
        + " keep it,\n"
        "              is used when it alone holds a table that fits, or none does\n"
        "  --json      show: print one JSON object (path, editable, position,\n"
        "              versions, versionsWithTable, slots)\n"
        "  --force     set, factory: write even a table that holds a value above 10,\n"
        "              the sign of a game version Torvane does not know\n"
        "  --wait=SECONDS\n"
        "              how long to wait while another program keeps FILE locked\n"
        "              (default 10; 0 tries once); the wait ends as soon as the lock\n"
        "              comes free\n"
        "  -h, --help  print this help\n"
        "  --version   print the version\n"
        "  --          what follows is not an option, e.g. a FILE named -x\n"
        "\n"
        "Slots, 1 to 20:\n";
    text += paragraph(slots);
    text += "Maps:\n";
    text += paragraph(maps);
    text +=
        "\n"
        "FILE is changed only in place: never created, shortened or extended; exactly\n"
        "the 20 bytes of the table are written, then flushed to the disk. A device, a\n"
        "pipe or a socket is refused without being opened. Reading takes a shared\n"
        "lock on FILE, set and factory an exclusive one from the read to the write;\n"
        "while another program (another torvane-cli, the Torvane window) holds it,\n"
        "torvane-cli waits, up to --wait seconds.\n"
        "\n"
        "Exit status:\n"
        "  0  done\n"
        "  1  usage error: unknown command, option, slot or value; nothing was touched\n"
        "  2  FILE cannot be read or written; the reason is printed\n"
        "  3  FILE is not a version Torvane can edit: not a Windows executable, the\n"
        "     table's place outside its sections, a version whose table position is\n"
        "     not known, or a table that holds a value above 10 (set and factory\n"
        "     write that one only with --force)\n";
    return text;
}
