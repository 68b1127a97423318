#include "Engine/Platform/Resample.h"

#include <glm/vec4.hpp>

#include <algorithm>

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

/// For one pixel of an axis: the two texels it blends, and how much of the second it takes, in 128ths.
struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
};

/// The software renderer repeats texels with a nearest stretch whose step, in fixed point with 16 bits after the
/// point, is rounded down; so far along a long axis a texel starts a repeat or more later than `factor` times its
/// place, and the first is repeated more often than the last.
std::uint32_t RepeatStep(StretchAxis axis) {
    return (static_cast<std::uint32_t>(axis.texels) << 16) / static_cast<std::uint32_t>(axis.texels * axis.factor);
}

int TexelOfRepeat(StretchAxis axis, std::int64_t repeat) {
    const std::int64_t step = RepeatStep(axis);
    return static_cast<int>((step / 2 + repeat * step) >> 16);
}

/// The pixel's centre, carried into the repeated texels in fixed point with 16 bits after the point, falls between
/// two of them. These are the steps and roundings of SDL's own bilinear stretch, so that a picture drawn from an
/// exact copy looks the same as one that SDL stretches as it draws.
std::vector<Tap> Taps(StretchAxis axis, int begin, int end) {
    const std::int64_t repeated = static_cast<std::int64_t>(axis.texels) * axis.factor;
    const std::int64_t step = (repeated << 16) / axis.pixels;
    const std::int64_t start = (step + 1) / 2 - (1 << 15);
    std::vector<Tap> taps;
    taps.reserve(end - begin);
    for (int pixel = begin; pixel < end; ++pixel) {
        const std::int64_t at = start + pixel * step;
        std::int64_t low = 0;
        int weight = 0;
        if (at >= 0 && (at >> 16) <= repeated - 2) {
            low = at >> 16;
            weight = static_cast<int>((at >> 9) & 127);
        } else if (at >= 0) {
            low = repeated - 1;
        }
        const std::int64_t high = std::min(low + 1, repeated - 1);
        taps.push_back({TexelOfRepeat(axis, low), TexelOfRepeat(axis, high), weight});
    }
    return taps;
}

}  // namespace

int FirstRepeatOf(StretchAxis axis, int texel) {
    const std::int64_t step = RepeatStep(axis);
    const std::int64_t repeats = static_cast<std::int64_t>(axis.texels) * axis.factor;
    const std::int64_t first = ((static_cast<std::int64_t>(texel) << 16) - step / 2 + step - 1) / step;
    return static_cast<int>(std::clamp<std::int64_t>(first, 0, repeats));
}

void Stretch(std::span<const Color32> pixels, StretchAxis across, StretchAxis down, const RectInt& area, Color32* out,
             int stride) {
    const std::vector<Tap> columns = Taps(across, area.x, area.XMax());
    const std::vector<Tap> rows = Taps(down, area.y, area.YMax());
    for (int y = 0; y < area.height; ++y) {
        const Tap row = rows[y];
        Color32* written = out + static_cast<std::ptrdiff_t>(y) * stride;
        // A picture enlarged a whole number of times repeats its rows, and its texels within them.
        if (y > 0 && row.first == rows[y - 1].first && row.second == rows[y - 1].second &&
            row.weight == rows[y - 1].weight) {
            std::copy_n(written - stride, area.width, written);
            continue;
        }
        const Color32* upper = &pixels[static_cast<std::size_t>(row.first) * across.texels];
        const Color32* lower = &pixels[static_cast<std::size_t>(row.second) * across.texels];
        for (const Tap column : columns) {
            if (row.weight == 0 && column.weight == 0) {
                *written++ = upper[column.first];
                continue;
            }
            // Down, then across, with every bit kept until the end.
            const auto blend = [&](auto channel) {
                const auto downwards = [&](int texel) {
                    return channel(upper[texel]) * (128 - row.weight) + channel(lower[texel]) * row.weight;
                };
                const int sum =
                    downwards(column.first) * (128 - column.weight) + downwards(column.second) * column.weight;
                return static_cast<std::uint8_t>(sum >> 14);
            };
            *written++ = {blend([](Color32 c) { return int{c.r}; }), blend([](Color32 c) { return int{c.g}; }),
                          blend([](Color32 c) { return int{c.b}; }), blend([](Color32 c) { return int{c.a}; })};
        }
    }
}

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
