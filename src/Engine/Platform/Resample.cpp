#include "Engine/Platform/Resample.h"

#include <glm/vec4.hpp>

namespace Quorvel::Platform {
namespace {

/// Calls `visit(texel, share)` for the texels under one of `pixels` equal spans of `texels`.
template <class Visitor>
void ForEachCovered(int pixel, int pixels, int texels, Visitor&& visit) {
    // Both edges are counted in 1/pixels of a texel, where they are whole numbers.
    const int begin = pixel * texels;
    const int end = begin + texels;
    for (int texel = begin / pixels; texel * pixels < end; ++texel) {
        const int overlap = std::min(end, (texel + 1) * pixels) - std::max(begin, texel * pixels);
        visit(texel, static_cast<float>(overlap) / static_cast<float>(texels));
    }
}

Color32 FromPremultiplied(glm::vec4 sum) {
    if (sum.a <= 0) return {};
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::min(channel + 0.5f, 255.0f)); };
    return {toByte(sum.r / sum.a), toByte(sum.g / sum.a), toByte(sum.b / sum.a), toByte(sum.a)};
}

}  // namespace

std::vector<Color32> Shrink(const Texture& picture, const RectInt& region, int width, int height) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = height - 1; y >= 0; --y) {
        if (width == region.width && height == region.height) {
            const auto row = picture.Pixels().subspan((region.y + y) * picture.Width() + region.x, width);
            pixels.insert(pixels.end(), row.begin(), row.end());
            continue;
        }
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            ForEachCovered(y, height, region.height, [&](int row, float rowShare) {
                ForEachCovered(x, width, region.width, [&](int column, float columnShare) {
                    const Color32 texel = picture.Pixel(region.x + column, region.y + row);
                    sum += glm::vec4(texel.r, texel.g, texel.b, 1) * (rowShare * columnShare * texel.a);
                });
            });
            pixels.push_back(FromPremultiplied(sum));
        }
    }
    return pixels;
}

void BleedIntoClearPixels(std::vector<Color32>& pixels, int width) {
    const int height = static_cast<int>(pixels.size()) / width;
    const auto bleedAround = [&](int x, int y, Color32 colour) {
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                Color32& neighbour = pixels[row * width + column];
                if (neighbour.a == 0) neighbour = {colour.r, colour.g, colour.b, 0};
            }
        }
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const Color32 pixel = pixels[y * width + x]; pixel.a != 0) bleedAround(x, y, pixel);
}

}  // namespace Quorvel::Platform
