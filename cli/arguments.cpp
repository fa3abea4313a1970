/*
 * Turns the program's argument list into a checked Invocation or a UsageError, and opens no file
 * while doing so. parseArguments walks the arguments once. It takes options wherever they stand
 * until "--" and collects every other argument as a word. After the loop it picks the command from
 * the first word, the file from the second and, for set, the assignments from the rest. Those
 * assignments pass through parseAssignment and then addAssignment. The helpers in the anonymous
 * namespace build error text and look up commands, versions and numbers, and none of them keeps
 * state between calls.
 */
#include "arguments.h"

#include "gameversion.h"
#include "leagueslot.h"

#include <charconv>
#include <optional>

namespace {

// "/?" asks for help on Windows, as it does of every console program there;
// elsewhere it is a path.
#ifdef _WIN32
constexpr bool WindowsHelpOption = true;
#else
constexpr bool WindowsHelpOption = false;
#endif

std::string quoted(std::string_view text)
{
    std::string result = "'";
    result += text;
    result += '\'';
    return result;
}

// A whole decimal number from first to last, digits only: no sign, no spaces.
std::optional<int> numberIn(std::string_view text, int first, int last)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, n);
    // from_chars fails on an empty range. Comparing ptr with end refuses trailing text, so "12x"
    // and "1 " give nothing. The '-' test refuses "-0", which from_chars would read as zero.
    // Example: numberIn("07", 1, 20) gives 7, and numberIn("21", 1, 20) gives nothing.
    if (text.empty() || text.front() == '-' || ec != std::errc() || ptr != end || n < first || n > last)
        return std::nullopt;
    return n;
}

std::optional<Command> commandNamed(std::string_view name)
{
    if (name == "show")
        return Command::Show;
    if (name == "set")
        return Command::Set;
    if (name == "factory")
        return Command::Factory;
    if (name == "check")
        return Command::Check;
    if (name == "versions")
        return Command::Versions;
    return std::nullopt;
}

// Help and Version fall to the default and would give "", but parseArguments only calls this for a
// command that commandNamed produced.
std::string_view commandName(Command command)
{
    switch (command) {
    case Command::Show: return "show";
    case Command::Set: return "set";
    case Command::Factory: return "factory";
    case Command::Check: return "check";
    case Command::Versions: return "versions";
    default: return "";
    }
}

// Adds the assignment unless its slot already has another value.
std::optional<UsageError> addAssignment(std::vector<Assignment>& list, const Assignment& next)
{
    // Repeating the same SLOT=VALUE is accepted and stored once, so "3=5 3=5" leaves one entry.
    // "3=5 3=6" fails with "slot 3 (...) is given two values, 5 and 6". The scan is short because
    // the list holds at most one entry per slot.
    for (const Assignment& earlier : list) {
        if (earlier.slot != next.slot)
            continue;
        if (earlier.value == next.value)
            return std::nullopt;
        const LeagueSlot& slot = LeagueSlots[static_cast<std::size_t>(next.slot)];
        return UsageError{"slot " + std::to_string(next.slot + 1) + " (" + std::string(slot.property)
                          + ") is given two values, " + std::to_string(earlier.value) + " and "
                          + std::to_string(next.value)};
    }
    list.push_back(next);
    return std::nullopt;
}

std::variant<int, UsageError> gameVersionNamed(std::string_view name)
{
    if (const std::optional<int> version = gameVersionByName(name))
        return *version;
    // On failure the error lists every name in table order, so the user sees what is accepted.
    std::string known;
    for (const GameVersion& version : GameVersions)
        known += (known.empty() ? "" : ", ") + std::string(version.name);
    return UsageError{"unknown game version " + quoted(name) + ": give one of " + known};
}

// The value of an option that takes one: what follows its "=", or else the
// next argument, which it then uses up (i moves past it). Nothing when the
// option ends the command line.
std::optional<std::string_view> optionValue(const std::vector<std::string>& args, std::size_t& i,
                                            std::string_view option)
{
    const std::string& arg = args[i];
    // Only the bare option or the option followed by "=" reaches here, so a longer argument has
    // "=" at option.size() and the value starts one past it. "--wait=" therefore gives an empty
    // value, which numberIn refuses.
    if (arg.size() > option.size())
        return std::string_view(arg).substr(option.size() + 1);
    // The next argument is taken whole even if it looks like an option, so "--wait --json" reads
    // "--json" as the seconds and fails.
    if (i + 1 < args.size())
        return args[++i];
    return std::nullopt;
}

} // namespace

std::variant<Assignment, UsageError> parseAssignment(std::string_view text)
{
    // The text is split at the first '=', so "3=a=b" asks for the map "a=b".
    const auto equals = text.find('=');
    if (equals == std::string_view::npos)
        return UsageError{quoted(text) + " is not SLOT=VALUE"};
    const std::string_view slotText = text.substr(0, equals);
    const std::string_view valueText = text.substr(equals + 1);

    // A number is tried before a name. The decrement turns the typed 1 to SlotCount into a 0-based
    // index, so "20" gives 19. "0" and out-of-range numbers fall through to the name lookup.
    std::optional<int> slot = numberIn(slotText, 1, SlotCount);
    if (slot)
        --*slot;
    else
        slot = slotByProperty(slotText);
    if (!slot)
        return UsageError{"unknown slot " + quoted(slotText) + " in " + quoted(text)
                          + ": give 1-20 or a slot name (see --help)"};

    std::optional<int> value = numberIn(valueText, 0, TextureCount - 1);
    if (!value)
        value = textureByLabel(valueText);
    if (!value)
        return UsageError{"unknown map " + quoted(valueText) + " in " + quoted(text)
                          + ": give 0-10 or a map name (see --help)"};
    return Assignment{*slot, static_cast<std::uint8_t>(*value)};
}

std::variant<Invocation, UsageError> parseArguments(const std::vector<std::string>& args)
{
    constexpr std::string_view GameVersionOption = "--game-version";
    constexpr std::string_view WaitOption = "--wait";
    Invocation inv;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The size test keeps longer options such as "--game-versions" out of this branch, so they
        // end at the unknown-option error.
        if (!optionsEnded && arg.starts_with(GameVersionOption)
            && (arg.size() == GameVersionOption.size() || arg[GameVersionOption.size()] == '=')) {
            const std::optional<std::string_view> name = optionValue(args, i, GameVersionOption);
            if (!name)
                return UsageError{"--game-version: no version given"};
            auto named = gameVersionNamed(*name);
            if (auto* error = std::get_if<UsageError>(&named))
                return *error;
            // Giving the same version twice is accepted; only two different versions are refused.
            if (inv.gameVersion && *inv.gameVersion != std::get<int>(named))
                return UsageError{"--game-version is given twice"};
            inv.gameVersion = std::get<int>(named);
        } else if (!optionsEnded && WindowsHelpOption && arg == "/?") {
            help = true;
        } else if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            words.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--json") {
            inv.json = true;
        } else if (arg == "--force") {
            inv.force = true;
        } else if (arg == WaitOption || arg.starts_with("--wait=")) {
            const std::optional<std::string_view> text = optionValue(args, i, WaitOption);
            if (!text)
                return UsageError{"--wait: no number of seconds given"};
            const std::optional<int> seconds = numberIn(*text, 0, 3600);
            if (!seconds)
                return UsageError{"--wait takes a number of seconds from 0 to 3600, not " + quoted(*text)};
            inv.lockWait = std::chrono::seconds(*seconds);
        } else {
            return UsageError{"unknown option " + quoted(arg)};
        }
    }
    // This is decided only after the loop. --help therefore wins over a missing or unknown
    // command, but an unknown or malformed option has already returned its error inside the loop.
    // If both are given, help wins over version.
    if (help || version) {
        inv.command = help ? Command::Help : Command::Version;
        return inv;
    }
    if (words.empty())
        return UsageError{"no command given"};
    const auto command = commandNamed(words[0]);
    if (!command)
        return UsageError{"unknown command " + quoted(words[0])};
    inv.command = *command;
    const std::string name(commandName(inv.command));
    if (inv.command == Command::Versions) {
        if (words.size() > 1)
            return UsageError{name + ": unexpected argument " + quoted(words[1])};
        if (inv.json || inv.force || inv.gameVersion)
            return UsageError{"versions takes no options"};
        return inv;
    }
    if (words.size() < 2)
        return UsageError{name + ": no file given"};
    inv.file = words[1];

    // The first bad assignment ends the parse, so set either gets its whole list or stops with a
    // usage error.
    if (inv.command == Command::Set) {
        if (words.size() < 3)
            return UsageError{"set: no SLOT=VALUE given"};
        for (std::size_t i = 2; i < words.size(); ++i) {
            auto parsed = parseAssignment(words[i]);
            if (auto* error = std::get_if<UsageError>(&parsed))
                return *error;
            if (auto error = addAssignment(inv.assignments, std::get<Assignment>(parsed)))
                return *error;
        }
    } else if (words.size() > 2) {
        return UsageError{name + ": unexpected argument " + quoted(words[2])};
    }
    // These checks come once the command is known, so "check --json FILE" fails here and not in
    // the loop.
    if (inv.json && inv.command != Command::Show)
        return UsageError{"--json applies to show only"};
    if (inv.force && inv.command != Command::Set && inv.command != Command::Factory)
        return UsageError{"--force applies to set and factory only"};
    return inv;
}
