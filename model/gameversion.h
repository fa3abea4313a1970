#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The versions of the game executable that Torvane knows, as the version
// chooser lists them, and where each keeps its map-texture table. Constant
// data: the chooser, the slot record, torvane-cli and the sample writer all
// read this one table.

inline constexpr int GameVersionCount = 8;

struct GameVersion {
    int index;                   // 0 to 7, the chooser's Option1 to Option8
    std::string_view caption;    // as the chooser shows it: "1.0.0 (NonDvd)"
    std::string_view name;       // torvane-cli's name for it: "1.0.0-nondvd"
    std::uint64_t tablePosition; // 1-based file position of the table; 0: not known
    bool knowsTable() const { return tablePosition != 0; }
};

// Where the table stands in the game as Torvane first knew it; a file is read
// there until the user chooses a version.
inline constexpr std::uint64_t DefaultTablePosition = 15613073;

// The four versions that are not NonDvd have no known table position: Torvane
// never guesses one for them, and never reads or writes a table for them.
// 1.0.2 (NonDvd) and 1.0.3 (NonDvd) keep the table at the same place.
inline constexpr std::array<GameVersion, GameVersionCount> GameVersions{{
    {0, "1.0.0", "1.0.0", 0},
    {1, "1.0.1", "1.0.1", 0},
    {2, "1.0.2", "1.0.2", 0},
    {3, "1.0.3", "1.0.3", 0},
    {4, "1.0.0 (NonDvd)", "1.0.0-nondvd", 15613089},
    {5, "1.0.1 (NonDvd)", "1.0.1-nondvd", 15609489},
    {6, "1.0.2 (NonDvd)", "1.0.2-nondvd", 15613073},
    {7, "1.0.3 (NonDvd)", "1.0.3-nondvd", 15613073},
}};

// The version with this torvane-cli name, in any ASCII case ("1.0.1-NonDvd").
std::optional<int> gameVersionByName(std::string_view name);

// The versions whose table stands at the 1-based position, in table order.
std::vector<int> gameVersionsAt(std::uint64_t tablePosition);

// The distinct known table positions, in ascending order.
std::vector<std::uint64_t> knownTablePositions();
