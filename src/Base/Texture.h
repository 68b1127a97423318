#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Base/Color.h"

namespace Quorvel {

enum class TextureFilter { Point, Bilinear };

/// An RGBA picture in main memory, bottom row first. It is always readable, clamped at its edges and without
/// smaller levels. Share it by `shared_ptr`; whoever draws it keeps a copy for as long as `Revision` stands.
class Texture {
public:
    /// All pixels clear. Throws ArgumentException unless both sides are positive.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Point, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    const std::string& Name() const { return name_; }
    void SetFilter(TextureFilter filter);
    void SetName(std::string name) { name_ = std::move(name); }

    std::span<const Color32> Pixels() const { return pixels_; }
    /// The pixel `y` rows above the bottom one.
    Color32 Pixel(int x, int y) const { return pixels_[y * width_ + x]; }

    /// The pixels, to be changed before the next frame is drawn. Ask again for each change.
    std::span<Color32> EditPixels();
    /// Throws ArgumentException unless the count is right.
    void SetPixels(std::span<const Color32> pixels);

    /// Differs between any two pictures, and after every change.
    std::uint64_t Revision() const { return revision_; }

private:
    int width_;
    int height_;
    TextureFilter filter_;
    std::string name_;
    std::vector<Color32> pixels_;
    std::uint64_t revision_;
};

}  // namespace Quorvel
