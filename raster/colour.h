#pragma once

#include <QRgb>

#include <cstdint>

class QPalette;

// A colour as the drawing code and the button's stored settings hold it:
// either a plain RGB value or one of the desktop's system colours by its
// Windows index (the Color... constants of syscolors.h). Its 32-bit stored
// form is 0x00BBGGRR (red in the low byte) for RGB and 0x80000000 + n for
// system colour n; any value above 0xFFFFFF counts as the system colour of
// its low 24 bits. resolved() is the one step from a system colour to its
// RGB value, which is what the drawing primitives take.
//
// No integer becomes a colour, nor a colour an integer, without naming the
// step (rgb, system, fromStored, stored), so a raw number cannot stand in
// for a colour by mistake.
class Colour {
public:
    constexpr Colour() = default; // black

    // Each channel is taken modulo 256.
    static constexpr Colour rgb(int red, int green, int blue)
    {
        return Colour(std::uint32_t(red & 0xFF) | (std::uint32_t(green & 0xFF) << 8)
                      | (std::uint32_t(blue & 0xFF) << 16));
    }
    static constexpr Colour system(int index) { return Colour(0x80000000u | std::uint32_t(index)); }
    static constexpr Colour fromStored(std::uint32_t value) { return Colour(value); }
    // Opaque QRgb's channels; alpha is ignored.
    static constexpr Colour fromQRgb(QRgb q) { return rgb(int((q >> 16) & 0xFF), int((q >> 8) & 0xFF), int(q & 0xFF)); }

    constexpr std::uint32_t stored() const { return value_; }
    constexpr bool isSystem() const { return value_ > 0xFFFFFFu; }
    constexpr int systemIndex() const { return int(value_ & 0xFFFFFFu); }

    // The channels of an RGB value (of a system colour: of its low 24 bits).
    constexpr int red() const { return int(value_ & 0xFF); }
    constexpr int green() const { return int((value_ >> 8) & 0xFF); }
    constexpr int blue() const { return int((value_ >> 16) & 0xFF); }
    // Opaque (alpha 255).
    constexpr QRgb toQRgb() const { return 0xFF000000u | (QRgb(red()) << 16) | (QRgb(green()) << 8) | QRgb(blue()); }

    // An RGB value as it is; a system colour as the palette shows it
    // (syscolors.h).
    Colour resolved(const QPalette& palette) const;

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    constexpr explicit Colour(std::uint32_t value) : value_(value) {}

    std::uint32_t value_ = 0;
};
