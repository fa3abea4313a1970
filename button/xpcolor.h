#pragma once

#include "syscolors.h"

#include <cstdint>

class QPalette;

// A button colour value: below 0x80000000 a plain RGB value with red in the
// low byte, then green, then blue; 0x80000000 + n names the system colour
// with index n (the COLOR_ constants of syscolors.h).
using OleColor = std::uint32_t;

constexpr OleColor systemColor(int index)
{
    return 0x80000000u | OleColor(index);
}

// The system colours the button's properties and drawing refer to.
inline constexpr OleColor vbHighlight = systemColor(ColorHighlight);
inline constexpr OleColor vbButtonFace = systemColor(ColorBtnFace);
inline constexpr OleColor vbButtonShadow = systemColor(ColorBtnShadow);
inline constexpr OleColor vbButtonText = systemColor(ColorBtnText);
inline constexpr OleColor vb3DHighlight = systemColor(Color3DHighlight);
inline constexpr OleColor vb3DDKShadow = systemColor(Color3DDkShadow);
inline constexpr OleColor vb3DLight = systemColor(Color3DLight);

// r + 256 g + 65536 b for channels already in 0..255.
constexpr OleColor rgbColor(int r, int g, int b)
{
    return OleColor(r) + 256u * OleColor(g) + 65536u * OleColor(b);
}

struct RgbChannels {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// A plain RGB value for any colour value: 0..0xFFFFFF is itself, anything
// else is the system colour of its low 24 bits, taken from palette.
OleColor TranslateColor(OleColor color, const QPalette& palette);

RgbChannels SplitRGB(OleColor rgb);

// Red and green move by amount; blue by blue * amount / 192 (truncated), so
// bluish colours keep their tint. Every channel is clamped to 0..255.
OleColor ShiftColor(OleColor rgb, int amount);

// RGB(r + k, g + k, b + k) of the channels of rgb. Sums above 255 are 255;
// sums below 0 (only a negative bevel depth gives them) are 0.
OleColor AddToChannels(OleColor rgb, int amount);

// The i-th step of a face gradient that spreads `span` colour steps over
// `height` rows: round(-(span / height) * i) in single precision, halves to even.
int GradientStep(int span, int height, int i);
