#pragma once

// Window layouts are given in twips, 1440 to the inch; at 96 dots per inch
// 15 twips make one pixel.
inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value) { return value / TwipsPerPixel; }
