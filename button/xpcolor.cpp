#include "xpcolor.h"

#include <algorithm>
#include <cmath>

namespace {

int clampChannel(int value)
{
    return std::clamp(value, 0, 255);
}

} // namespace

OleColor TranslateColor(OleColor color, const QPalette& palette)
{
    if (color <= 0xFFFFFFu)
        return color;
    return sysColor(int(color & 0xFFFFFFu), palette);
}

RgbChannels SplitRGB(OleColor rgb)
{
    const auto c = qint64(rgb);
    const qint64 blue = c / 65536;
    const qint64 green = (c - 65536 * blue) / 256;
    const qint64 red = c - 65536 * blue - 256 * green;
    return {double(red), double(green), double(blue)};
}

OleColor ShiftColor(OleColor rgb, int amount)
{
    const int c = int(rgb & 0xFFFFFFu);
    const int red = (c & 255) + amount;
    const int green = ((c / 256) % 256) + amount;
    const int b0 = (c / 65536) % 256;
    // C++ division truncates toward zero, as the colour arithmetic requires.
    const int blue = b0 + (b0 * amount) / 192;
    return rgbColor(clampChannel(red), clampChannel(green), clampChannel(blue));
}

OleColor AddToChannels(OleColor rgb, int amount)
{
    const RgbChannels c = SplitRGB(rgb);
    return rgbColor(clampChannel(int(c.red) + amount), clampChannel(int(c.green) + amount),
                    clampChannel(int(c.blue) + amount));
}

int GradientStep(int span, int height, int i)
{
    const float f = float(span) / float(height);
    return int(std::nearbyint(-f * float(i)));
}
