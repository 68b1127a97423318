/*
 * Picks the first face that has a character, and remembers the kerning of pairs already asked for.
 */
#include "Engine/Platform/FontStack.h"

namespace Quorvel::Platform {

float FontStack::Kerning(char32_t left, char32_t right, bool bold) const {
    // A code point needs 21 bits at most, so the two characters and the bold bit do not overlap.
    const std::uint64_t pair = std::uint64_t{left} << 32 | std::uint64_t{right} << 1 | (bold ? 1 : 0);
    const auto [known, isNew] = kerning_.try_emplace(pair, 0.0f);
    if (isNew) {
        const FontFace& face = FaceFor(left, bold);
        // A pair split over two faces keeps the 0 it was entered with.
        if (&face == &FaceFor(right, bold)) known->second = face.Kerning(left, right);
    }
    return known->second;
}

const FontFace& FontStack::FaceFor(char32_t character, bool bold) const {
    const Faces& faces = bold ? bold_ : regular_;
    for (const auto& face : faces)
        if (face->Has(character)) return *face;
    return *faces.back();
}

}  // namespace Quorvel::Platform
