#pragma once

#include <cstdint>
#include <initializer_list>

#include "Base/Texture.h"

namespace Quorvel::Authoring {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// A number below `count` that looks random, but is the same in every build.
int Scatter(int index, int salt, int count);

/// Paints pixel art. Coordinates run rightwards and downwards from the origin; what falls outside is clipped.
class Easel {
public:
    /// A clear picture whose origin lies `originX` pixels from its top-left corner.
    Easel(int width, int height, int originX = 0) : picture_(width, height), originX_(originX) {}

    const Texture& Picture() const { return picture_; }
    int Left() const { return -originX_; }
    int Right() const { return picture_.Width() - originX_; }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }

    void Box(int x, int y, int width, int height, Rgb colour);
    void Dot(int x, int y, Rgb colour) { Box(x, y, 1, 1, colour); }
    void Line(int x, int y, int endX, int endY, Rgb colour);
    void Oval(int x, int y, int radiusX, int radiusY, Rgb colour);
    /// A shape about the column `x` that reaches `topReach` to either side at `y`, and `bottomReach` in its last row.
    void Taper(int x, int y, int height, int topReach, int bottomReach, Rgb colour);
    /// A triangle that stands on the row above `baseY`, lit from the left.
    void Peak(int x, int baseY, int reach, int height, Rgb lit, Rgb shaded);
    /// A four-pointed star.
    void Sparkle(int x, int y, int reach, Rgb colour);
    /// Even bands of colour across the whole picture, dithered into each other.
    void Bands(int y, int height, std::initializer_list<Rgb> colours);
    /// Lights what is already painted, in rings that fade outwards.
    void Glow(int x, int y, int radius, Rgb colour, float strength);

private:
    Texture picture_;
    int originX_;
};

}  // namespace Quorvel::Authoring
