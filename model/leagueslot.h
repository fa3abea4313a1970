#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The 20 league and region slots of the game's map-texture table and the 11
// textures a slot can select. Constant data: nothing changes it at run time.

inline constexpr int SlotCount = 20;
inline constexpr int TextureCount = 11;

struct LeagueSlot {
    int index;
    std::string_view property;    // name of the Baza member that holds the slot
    std::string_view listNumber;  // index + 1 and a colon
    std::string_view listName;    // trailing spaces are significant
    int tabs;                     // tab characters between list name and " - "
    std::string_view label;       // caption beside the value field
    std::string_view editCaption; // shown while the slot is being edited
    std::uint8_t factoryValue;
};

struct MapTexture {
    int index;
    std::string_view regionLabel;
    std::string_view previewPicture; // relative to the program's folder, backslash separated
};

inline constexpr std::array<LeagueSlot, SlotCount> LeagueSlots{{
    {0, "Europe", "1:", "Europe ", 2, "Europe", "Edit Structure  - Europe", 0},
    {1, "Africa", "2:", "Africa ", 2, "Africa", "Edit Structure  - Africa", 1},
    {2, "America", "3:", "America", 2, "America", "Edit Structure  - America", 2},
    {3, "Asia", "4:", "Asia", 2, "Asia", "Edit Structure  - Asia", 3},
    {4, "PrimerLeague", "5:", "PrimerLeague", 1, "Primer League", "Edit Structure  - Primer League", 4},
    {5, "Ligue1", "6:", "Ligue1", 2, "Ligue 1", "Edit Structure  - Ligue 1", 5},
    {6, "SerieA", "7:", "SerieA", 2, "Serie A", "Edit Structure  - Serie A", 6},
    {7, "Eredvisie", "8:", "Eredvisie", 2, "Eredvisie", "Edit Structure  - Eredvisie", 7},
    {8, "LigaBBVA", "9:", "LigaBBVA", 1, "Liga BBVA", "Edit Structure  - Liga BBVA", 8},
    {9, "TolmLeague", "10:", "TolmLeague", 1, "Tolm League", "Edit Structure  - Tolm League", 0},
    {10, "D2", "11:", "D2", 2, "D2", "Edit Structure  - D2", 10},
    {11, "OtherEuropean", "12:", "OtherEuropean", 1, "Other Europe", "Edit Structure  - Other Europe", 0},
    {12, "OtherLatinAmerican", "13:", "OtherLatinAmerican", 1, "Other Latin American",
     "Edit Structure  - Other Latin American", 9},
    {13, "Libertadores", "14:", "Libertadores", 1, "Copa Libertadores ?", "Edit Structure  - Copa Libertadores", 10},
    {14, "UserData", "15:", "UserData", 2, "UserData", "Edit Structure  - UserData", 10},
    {15, "unnamed", "16:", "unnamed", 2, "Unnamed", "Edit Structure  - Unnamed", 10},
    {16, "unnamed1", "17:", "unnamed", 2, "Unnamed", "Edit Structure  - Unnamed", 10},
    {17, "CL", "18:", "CL", 2, "CL", "Edit Structure  - CL", 0},
    {18, "Libertadores2", "19:", "Libertadores2", 1, "Copa Libertadores", "Edit Structure  - Copa Libertadores", 9},
    {19, "unnamed3", "20:", "unnamed", 2, "Unnamed", "Edit Structure  - Unnamed", 10},
}};

inline constexpr std::array<MapTexture, TextureCount> MapTextures{{
    {0, "Europe", "\\Maps\\Europe.jpg"},
    {1, "Africa", "\\Maps\\Africa.jpg"},
    {2, "America", "\\Maps\\America.jpg"},
    {3, "Asia", "\\Maps\\Asia.jpg"},
    {4, "England", "\\Maps\\England.jpg"},
    {5, "France", "\\Maps\\France.jpg"},
    {6, "Italy", "\\Maps\\Italy.jpg"},
    {7, "Holland", "\\Maps\\Holland.jpg"},
    {8, "Spain", "\\Maps\\Spain.jpg"},
    {9, "Libertadores", "\\Maps\\Libertadores.jpg"},
    {10, "World", "\\Maps\\World.jpg"},
}};

// The texture a slot value selects; nullptr for values outside 0 to 10.
const MapTexture* mapTexture(int value);

// The slot whose property is the name, and the texture whose region label is
// the name, compared without regard to ASCII case ("primerleague", "WORLD").
std::optional<int> slotByProperty(std::string_view name);
std::optional<int> textureByLabel(std::string_view name);

// "1:", tab, "Europe ", two tabs, " - ", "7" for slot 0 holding 7.
// The value is written as it is, whatever byte the block held.
std::string listLine(int slot, unsigned value);
