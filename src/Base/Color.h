/*
 * Holds colours in two forms: bytes for pixels and floats for the interface. Hex values enter
 * through Color32 and become floats in From, while ToColor32 leads back.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "Base/Math.h"

namespace Quorvel {

/// A pixel. The alpha is straight, not multiplied in.
struct Color32 {
    // Defaults to transparent black, whereas a default Color is opaque black.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// From 0xRRGGBB.
    static constexpr Color32 Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each cast keeps the low 8 bits: 0x6A9777 gives 106, 151 and 119.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }

    constexpr bool operator==(const Color32&) const = default;
};

/// A colour of the interface, each channel from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr Color From(Color32 pixel) {
        return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
    }

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) { return From(Color32::Hex(rgb)).WithAlpha(alpha); }

    // Replaces the alpha rather than scaling it. Hex sets its alpha here, so 0.5 stays exact
    // instead of being rounded to a byte.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color32 ToColor32() const {
        // Clamps first, since a byte cannot hold 1.2 * 255; that channel becomes 255.
        const auto toByte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
        return {toByte(r), toByte(g), toByte(b), toByte(a)};
    }

    /// Tints one colour by another.
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};
// ForEachField sees only the fields listed here.
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

constexpr Color Lerp(Color from, Color to, float amount) {
    return {Lerp(from.r, to.r, amount), Lerp(from.g, to.g, amount), Lerp(from.b, to.b, amount),
            Lerp(from.a, to.a, amount)};
}

}  // namespace Quorvel
