#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Platform/FontFace.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Platform {

/// A font made of several faces: each character comes from the first face that has it.
class FontStack final : public Font {
public:
    using Faces = std::vector<std::shared_ptr<const FontFace>>;

    /// Neither list may be empty. The first regular face sets the lines.
    FontStack(Faces regular, Faces bold) : regular_(std::move(regular)), bold_(std::move(bold)) {}

    float Ascent() const override { return regular_.front()->Ascent(); }
    float LineHeight() const override { return regular_.front()->LineHeight(); }
    float Advance(char32_t character, bool bold) const override { return FaceFor(character, bold).Advance(character); }
    float Kerning(char32_t left, char32_t right, bool bold) const override;

    /// The last face when none has the character.
    const FontFace& FaceFor(char32_t character, bool bold) const;

private:
    Faces regular_;
    Faces bold_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace Quorvel::Platform
