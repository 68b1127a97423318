#pragma once

#include "Base/Color.h"
#include "Presentation/Raster.h"

namespace Quorvel::Presentation {

/// A scaled, mirrorable window onto some pixels, for figures that keep their own colours in every theme.
/// Figures stand with their feet on logical (0, 0) and reach up into negative y.
class AvatarCanvas {
public:
    /// Logical (0, 0) lands on pixel (x, y). Mirroring reflects about the middle of logical column 0.
    AvatarCanvas(Raster pixels, int x, int y, int scale, bool mirrored = false)
        : pixels_(pixels), originX_(x), originY_(y), scale_(scale), mirrored_(mirrored) {}

    /// The same window with its origin moved by logical pixels. The move itself is never mirrored.
    AvatarCanvas Offset(int x, int y) const;

    /// A rectangle.
    void R(int x, int y, int w, int h, Color32 color) const;
    /// A line, both ends included.
    void L(int x, int y, int endX, int endY, Color32 color) const;
    /// An ellipse; a radius of 0 draws nothing.
    void E(int x, int y, int rx, int ry, Color32 color) const;
    /// A diamond.
    void D(int x, int y, int radius, Color32 color) const;

private:
    auto Brush(Color32 color) const;

    Raster pixels_;
    int originX_;
    int originY_;
    int scale_;
    bool mirrored_;
};

}  // namespace Quorvel::Presentation
