#pragma once

#include "syscolors.h"

#include <cstdint>

class QPalette;

// The system colours the button's properties and drawing refer to.
inline constexpr Colour vbHighlight = Colour::system(ColorHighlight);
inline constexpr Colour vbButtonFace = Colour::system(ColorBtnFace);
inline constexpr Colour vbButtonShadow = Colour::system(ColorBtnShadow);
inline constexpr Colour vbButtonText = Colour::system(ColorBtnText);
inline constexpr Colour vb3DHighlight = Colour::system(Color3DHighlight);
inline constexpr Colour vb3DDKShadow = Colour::system(Color3DDkShadow);
inline constexpr Colour vb3DLight = Colour::system(Color3DLight);

struct RgbChannels {
    double red = 0;
    double green = 0;
    double blue = 0;
};

RgbChannels SplitRGB(Colour rgb);

// Red and green move by amount; blue by blue * amount / 192 (truncated), so
// bluish colours keep their tint. Every channel is clamped to 0..255.
Colour ShiftColor(Colour rgb, int amount);

// RGB(r + k, g + k, b + k) of the channels of rgb. Sums above 255 are 255;
// sums below 0 (only a negative bevel depth gives them) are 0.
Colour AddToChannels(Colour rgb, int amount);

// The i-th step of a face gradient that spreads `span` colour steps over
// `height` rows: round(-(span / height) * i) in single precision, halves to even.
int GradientStep(int span, int height, int i);
