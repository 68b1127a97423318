/*
 * Maps each requested house colour to the one to be written, through the room theme or, when that
 * is 0, through the location. Both paths look for certain named colours, then place anything close
 * enough to grey on a three-colour ramp by its brightness, and pass the rest through unchanged.
 * The setters keep both indices in range, which the table lookups by index minus one rely on.
 */
#include "Presentation/Recoloring.h"

#include <algorithm>
#include <array>

#include "Presentation/Palette.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {
namespace {

/// Three colours for the darkest, the middle and the brightest grey.
struct Ramp {
    Color32 low;
    Color32 middle;
    Color32 high;
};

struct ThemeColors {
    Color32 ink;
    Color32 deep;
    Color32 woodDark;
    Color32 wood;
    Color32 woodLight;
    Ramp ramp;
};

/// Themes 1 to 3: Vuruvov Library, Cozy Apothecary, Crystal Palace.
constexpr std::array<ThemeColors, Recoloring::ThemeCount - 1> Themes{{
    {C(25, 26, 43),
     C(35, 36, 59),
     C(61, 50, 80),
     C(99, 83, 121),
     C(161, 143, 177),
     {C(24, 25, 45), C(81, 83, 126), C(207, 205, 235)}},
    {C(30, 37, 31),
     C(42, 48, 38),
     C(69, 55, 40),
     C(137, 100, 61),
     C(188, 146, 88),
     {C(35, 42, 34), C(124, 130, 99), C(247, 218, 197)}},
    {C(23, 42, 57),
     C(36, 61, 76),
     C(48, 86, 108),
     C(84, 132, 155),
     C(145, 197, 202),
     {C(21, 43, 60), C(112, 160, 176), C(225, 247, 242)}},
}};

/// Locations 1 to 4.
constexpr std::array<Ramp, Recoloring::LocationCount - 1> RegionalRamps{{
    {C(24, 44, 61), C(88, 130, 142), C(206, 224, 212)},   // Moonharbor Docks
    {C(53, 32, 39), C(145, 96, 76), C(245, 206, 157)},    // Emberfall Bazaar
    {C(31, 40, 68), C(129, 150, 181), C(229, 236, 249)},  // Skyglass Citadel
    {C(35, 23, 48), C(105, 75, 121), C(217, 185, 227)},   // Obsidian Sanctum
}};

// The widest spread between channels that still counts as grey.
constexpr int ThemeGreySpread = 62;
constexpr int RegionalGreySpread = 46;

int Spread(Color32 color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

/// Paper and highlights are nearly grey, yet keep their warmth everywhere.
bool IsHighlight(Color32 color) {
    return Same(color, Cream) || Same(color, White);
}

// Gives `first` at amount 0 and `second` at `maximum`. The multiplication has to come before the
// integer division, or the fraction would truncate to 0 until the very end.
Color32 Blend(Color32 first, Color32 second, int amount, int maximum) {
    const auto mix = [=](int from, int to) { return from + amount * (to - from) / maximum; };
    return C(mix(first.r, second.r), mix(first.g, second.g), mix(first.b, second.b));
}

// In theme 1, brightness 65 is halfway up the lower segment, so red becomes 24 + 65 * 57 / 130 =
// 52. Brightness 130 lands exactly on `middle`, where the two segments meet.
Color32 OnRamp(const Ramp& ramp, Color32 source) {
    constexpr int Middle = 130;
    const int brightness = (3 * source.r + 6 * source.g + source.b) / 10;
    return brightness > Middle ? Blend(ramp.middle, ramp.high, brightness - Middle, 255 - Middle)
                               : Blend(ramp.low, ramp.middle, brightness, Middle);
}

}  // namespace

void Recoloring::SetTheme(int theme) {
    activeTheme_ = std::clamp(theme, 0, ThemeCount - 1);
}

// An index past the end falls back to 0 here, whereas a theme is clamped: location 7 becomes 0,
// theme 7 becomes 3.
void Recoloring::SetLocation(int location) {
    location_ = Choice(location, LocationCount);
}

Color32 Recoloring::ThemeColor(Color32 source) const {
    if (activeTheme_ == 0) return RegionalColor(source);

    const ThemeColors& theme = Themes[activeTheme_ - 1];
    // Exact matches precede the grey test, so a nearly grey house colour still gets its own entry.
    if (Same(source, Ink)) return theme.ink;
    if (Same(source, Deep)) return theme.deep;
    if (Same(source, WoodDark)) return theme.woodDark;
    if (Same(source, Wood)) return theme.wood;
    if (Same(source, WoodLight)) return theme.woodLight;
    return Spread(source) <= ThemeGreySpread && !IsHighlight(source) ? OnRamp(theme.ramp, source) : source;
}

Color32 Recoloring::RegionalColor(Color32 source) const {
    if (location_ == 0) return source;

    // Wood goes onto the ramp by name, however wide its spread.
    const bool wood = Same(source, Wood) || Same(source, WoodDark) || Same(source, WoodLight);
    const bool grey = Spread(source) <= RegionalGreySpread && !IsHighlight(source);
    return wood || grey ? OnRamp(RegionalRamps[location_ - 1], source) : source;
}

}  // namespace Quorvel::Presentation
