/*
 * Paints pixel art into one texture. The shapes break down into runs of pixels that go through
 * Box, which shifts them by the origin; Glow blends straight into the pixels and so does its own
 * shifting and clipping. Bands and Glow share one dither pattern, and Scatter gives the painters
 * repeatable variety from nothing but its arguments.
 */
#include "Authoring/Art/Easel.h"

#include <algorithm>
#include <cmath>

#include "Presentation/Raster.h"
#include "Presentation/Shapes.h"

namespace Quorvel::Authoring {

namespace Shapes = Presentation::Shapes;

namespace {

/// The level, between 0 and 1, at which a pixel changes to the next colour.
float DitherThreshold(int x, int y) {
    constexpr float Pattern[2][2] = {{0.32f, 0.56f}, {0.68f, 0.44f}};
    // Masking with 1 keeps the pattern unbroken left of the origin, where -1 % 2 would give -1.
    return Pattern[y & 1][x & 1];
}

}  // namespace

int Scatter(int index, int salt, int count) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The count must be positive; being unsigned, the bits give 0 to count - 1 even for a negative
    // index.
    return static_cast<int>((bits ^ bits >> 15) % static_cast<std::uint32_t>(count));
}

void Easel::Box(int x, int y, int width, int height, Rgb colour) {
    Presentation::Raster(picture_.EditPixels(), Width(), Height())
        .Fill(x + originX_, y, width, height, Color32::Hex(colour));
}

void Easel::Line(int x, int y, int endX, int endY, Rgb colour) {
    Shapes::Line(x, y, endX, endY, [&](int left, int row, int length) { Box(left, row, length, 1, colour); });
}

void Easel::Oval(int x, int y, int radiusX, int radiusY, Rgb colour) {
    // Half a pixel of slack keeps single pixels from sticking out at the four ends.
    const auto inside = [=](int dx, int dy) { return std::hypot(dx / (radiusX + 0.5), dy / (radiusY + 0.5)) <= 1; };
    Shapes::Oval(x, y, radiusX, radiusY, inside,
                 [&](int left, int row, int length) { Box(left, row, length, 1, colour); });
}

void Easel::Taper(int x, int y, int height, int topReach, int bottomReach, Rgb colour) {
    for (int row = 0; row < height; ++row) {
        // The last row reaches bottomReach exactly, and the max keeps a single row from dividing
        // by zero.
        const int reach = topReach + RoundToInt(1.0 * (bottomReach - topReach) * row / std::max(1, height - 1));
        Box(x - reach, y + row, 2 * reach + 1, 1, colour);
    }
}

void Easel::Peak(int x, int baseY, int reach, int height, Rgb lit, Rgb shaded) {
    for (int row = 0; row < height; ++row) {
        const int side = RoundToInt(1.0 * reach * row / std::max(1, height - 1));
        Box(x - side, baseY - height + row, side + 1, 1, lit);
        Box(x + 1, baseY - height + row, side, 1, shaded);
    }
}

void Easel::Sparkle(int x, int y, int reach, Rgb colour) {
    Box(x - reach, y, 2 * reach + 1, 1, colour);
    Box(x, y - reach, 1, 2 * reach + 1, colour);
}

void Easel::Bands(int y, int height, std::initializer_list<Rgb> colours) {
    const auto last = static_cast<float>(colours.size() - 1);
    for (int row = 0; row < height; ++row) {
        const float level = last * static_cast<float>(row) / static_cast<float>(height - 1);
        for (int x = Left(); x < Right(); ++x) {
            // Halfway between colours 1 and 2 the level is 1.5: the thresholds 0.56 and 0.68 lift
            // it past 2 while 0.32 and 0.44 do not, which makes a checkerboard. In the last row
            // the level is the last index, and a threshold below 1 cannot push it further.
            Dot(x, y + row, colours.begin()[static_cast<int>(level + DitherThreshold(x, row))]);
        }
    }
}

void Easel::Glow(int x, int y, int radius, Rgb colour, float strength) {
    constexpr float Rings = 4;
    const std::span<Color32> pixels = picture_.EditPixels();
    for (int row = std::max(0, y - radius); row < std::min(Height(), y + radius); ++row) {
        for (int column = std::max(Left(), x - radius); column < std::min(Right(), x + radius); ++column) {
            const float nearness = Clamp01(1 - static_cast<float>(std::hypot(column - x, row - y) / radius));
            const float ring = std::floor(nearness * Rings + DitherThreshold(column, row)) / Rings;
            // The pixels are stored bottom row first, so row 0 comes last.
            Color32& pixel = pixels[(Height() - 1 - row) * Width() + column + originX_];
            const Color before = Color::From(pixel);
            // The ring goes in quarters, and squaring it makes the light fall off quickly: at
            // strength 0.4 the steps are 0.4, 0.225, 0.1 and 0.025. The pixel keeps its alpha, so
            // clear ground stays clear.
            pixel = Lerp(before, Color::Hex(colour, before.a), ring * ring * strength).ToColor32();
        }
    }
}

}  // namespace Quorvel::Authoring
