#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The command line of torvane-cli, parsed and checked before any file is
// touched: a usage error means that nothing was opened.

enum class Command { Show, Set, Factory, Check, Versions, Help, Version };

// One SLOT=VALUE of the set command: slot index 0-19, value 0-10.
struct Assignment {
    int slot;
    std::uint8_t value;
    bool operator==(const Assignment&) const = default;
};

struct Invocation {
    Command command = Command::Help;
    // As given: the native bytes on POSIX, UTF-8 on Windows.
    std::string file;
    std::vector<Assignment> assignments; // at most one per slot
    bool json = false;
    bool force = false;
    // --game-version: the index into GameVersions of the version the file is
    // taken to be; nothing: the table is read at its default position.
    std::optional<int> gameVersion;
    // How long to wait for another program's lock on the file.
    std::chrono::milliseconds lockWait{10'000};
};

struct UsageError {
    std::string message;
};

// Arguments after the program name. Options may stand anywhere before "--";
// --help and --version win over everything else. --game-version takes its
// name as the next argument or after "=".
std::variant<Invocation, UsageError> parseArguments(const std::vector<std::string>& args);

// SLOT is 1-20 or a slot's property name, VALUE 0-10 or a map's region label;
// names in any case.
std::variant<Assignment, UsageError> parseAssignment(std::string_view text);
