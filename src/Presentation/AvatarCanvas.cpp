/*
 * Scales logical pixels up to square blocks. Lines, ellipses and diamonds are cut into runs in
 * logical space, which `Brush` hands to `R`, so mirroring and scaling are applied there alone.
 */
#include "Presentation/AvatarCanvas.h"

#include "Presentation/Shapes.h"

namespace Quorvel::Presentation {

auto AvatarCanvas::Brush(Color32 color) const {
    return [this, color](int x, int y, int length) { R(x, y, length, 1, color); };
}

AvatarCanvas AvatarCanvas::Offset(int x, int y) const {
    return {pixels_, originX_ + x * scale_, originY_ + y * scale_, scale_, mirrored_};
}

void AvatarCanvas::R(int x, int y, int w, int h, Color32 color) const {
    // Column x goes to -x: a run of 3 from column 2 covers 2 to 4 and starts at 1 - 2 - 3 = -4.
    const int left = mirrored_ ? 1 - x - w : x;
    pixels_.Fill(originX_ + scale_ * left, originY_ + scale_ * y, scale_ * w, scale_ * h, color);
}

void AvatarCanvas::L(int x, int y, int endX, int endY, Color32 color) const {
    Shapes::Line(x, y, endX, endY, Brush(color));
}

void AvatarCanvas::E(int x, int y, int rx, int ry, Color32 color) const {
    Shapes::Ellipse(x, y, rx, ry, Brush(color));
}

void AvatarCanvas::D(int x, int y, int radius, Color32 color) const {
    Shapes::Diamond(x, y, radius, Brush(color));
}

}  // namespace Quorvel::Presentation
