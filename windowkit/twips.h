#pragma once

#include <QRect>

// Window layouts are given in twips, 1440 to the inch; at 96 dots per inch
// 15 twips make one pixel.
inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return value / TwipsPerPixel;
}

// A rectangle given in twips, in pixels; each value is rounded down on its own.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}
