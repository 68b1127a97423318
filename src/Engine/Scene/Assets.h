#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Base/Geometry.h"
#include "Base/Texture.h"

namespace Quorvel {

/// A distance for each side of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Insets&) const = default;
};
BOOST_DESCRIBE_STRUCT(Insets, (), (left, bottom, right, top))

/// A named part of a texture, as an `Image` shows it.
struct Sprite {
    std::string name;  ///< For a loaded sprite, the last part of its path.
    std::shared_ptr<Texture> texture;
    RectInt region{};         ///< Texels, from the texture's bottom-left corner.
    Insets border{};          ///< Texels that keep their size when the sprite is stretched.
    float texelsPerUnit = 1;  ///< 2 for a sprite drawn at twice the size its border is shown.
};

/// A typeface with its fallbacks behind it. All measures are for a font size of 1.
class Font {
public:
    virtual ~Font() = default;

    /// From the top of a line down to its baseline.
    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
    virtual float Advance(char32_t character, bool bold) const = 0;
    /// What to add to the advance of `left` when `right` follows it.
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, bool /*bold*/) const { return 0; }
};

/// A sound of one or two channels, with samples from -1 to 1. Two channels interleave, left first.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    int channels = 1;

    /// Samples a channel.
    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate); }
};

}  // namespace Quorvel
