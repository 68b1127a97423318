#pragma once

#include <algorithm>
#include <string>

#include "Base/Digest.h"
#include "Base/Geometry.h"
#include "Base/Texture.h"

namespace Quorvel::Testing {

/// Pins a picture. When one is changed on purpose, look at it before taking its new digest.
inline std::string Digest(const Texture& picture) {
    const auto pixels = picture.Pixels();
    return Sha256Hex({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()}).substr(0, 12);
}

/// The smallest rectangle, counted from the top-left, around the pixels in which two pictures of one size differ.
/// Empty when there are none.
inline Rect ChangedArea(const Texture& before, const Texture& after) {
    int left = before.Width(), top = before.Height(), right = 0, bottom = 0;
    for (int y = 0; y < before.Height(); ++y) {
        const int row = before.Height() - 1 - y;
        for (int x = 0; x < before.Width(); ++x) {
            if (before.Pixel(x, row) == after.Pixel(x, row)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right == 0 ? Rect{} : Rect::FromEdges(left, top, right, bottom);
}

/// Whether two pictures differ, and only within `region`.
inline bool DifferOnlyWithin(const Texture& before, const Texture& after, const Rect& region) {
    const Rect changed = ChangedArea(before, after);
    return !changed.IsEmpty() && changed.x >= region.x && changed.y >= region.y && changed.XMax() <= region.XMax() &&
           changed.YMax() <= region.YMax();
}

}  // namespace Quorvel::Testing
