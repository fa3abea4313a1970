#include "xpcolor.h"

#include <algorithm>

namespace {

int clampChannel(int value)
{
    return std::clamp(value, 0, 255);
}

// What std::nearbyint gives in the default rounding mode (to nearest, halves
// to even), without the maths library: its rounding functions sit in pages
// nothing else at start-up reads, and a first call maps them. A float is
// exact as a double, and so are its whole part and fraction.
int nearestHalvesToEven(float value)
{
    const double x = value;
    double whole = double(static_cast<long long>(x)); // toward zero
    if (whole > x)
        whole -= 1; // down, for negative values
    const double fraction = x - whole;
    const auto below = static_cast<long long>(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (below & 1) != 0))
        return int(below + 1);
    return int(below);
}

} // namespace

RgbChannels SplitRGB(Colour rgb)
{
    const auto c = qint64(rgb.stored());
    const qint64 blue = c / 65536;
    const qint64 green = (c - 65536 * blue) / 256;
    const qint64 red = c - 65536 * blue - 256 * green;
    return {double(red), double(green), double(blue)};
}

Colour ShiftColor(Colour rgb, int amount)
{
    const int c = int(rgb.stored() & 0xFFFFFFu);
    const int red = (c & 255) + amount;
    const int green = ((c / 256) % 256) + amount;
    const int b0 = (c / 65536) % 256;
    // C++ division truncates toward zero, as the colour arithmetic requires.
    const int blue = b0 + (b0 * amount) / 192;
    return Colour::rgb(clampChannel(red), clampChannel(green), clampChannel(blue));
}

Colour AddToChannels(Colour rgb, int amount)
{
    const RgbChannels c = SplitRGB(rgb);
    return Colour::rgb(clampChannel(int(c.red) + amount), clampChannel(int(c.green) + amount),
                       clampChannel(int(c.blue) + amount));
}

int GradientStep(int span, int height, int i)
{
    const float f = float(span) / float(height);
    return nearestHalvesToEven(-f * float(i));
}
