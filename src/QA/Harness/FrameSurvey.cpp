/*
 * Samples a capture once in the constructor, then judges and describes it from the stored figures.
 */
#include "QA/Harness/FrameSurvey.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>

namespace Quorvel::QA {

FrameSurvey::FrameSurvey(const Texture& frame) : width_(frame.Width()), height_(frame.Height()) {
    const auto pixels = frame.Pixels();
    // A 1920x1080 frame gives 2073600 / 8192 = 253, hence 8197 samples. Below 8192 pixels the
    // quotient is 0, and a step of 0 would never end the loop.
    const std::size_t step = std::max<std::size_t>(1, pixels.size() / 8192);
    std::bitset<1 << 15> colours;
    for (std::size_t index = 0; index < pixels.size(); index += step) {
        const Color32 pixel = pixels[index];
        const int weighted = 2126 * pixel.r + 7152 * pixel.g + 722 * pixel.b;
        const int luma = weighted / 10000;
        ++samples_;
        // The same as a luma of 25 or more.
        if (weighted > 249999) ++lit_;
        darkest_ = std::min(darkest_, luma);
        brightest_ = std::max(brightest_, luma);
        // Five high bits per channel: white becomes 32767, the last bit of the set.
        colours.set((pixel.r >> 3) << 10 | (pixel.g >> 3) << 5 | pixel.b >> 3);
    }
    colours_ = static_cast<int>(colours.count());
}

bool FrameSurvey::IsVariedAndVisible() const {
    return samples_ >= 32 && lit_ > samples_ / 100 && brightest_ >= 64 && brightest_ - darkest_ >= 24 && colours_ > 11;
}

std::string FrameSurvey::Describe() const {
    return fmt::format("{}x{}, samples={}, lit={}, luma={}..{}, distinctRGB5={}", width_, height_, samples_, lit_,
                       darkest_, brightest_, colours_);
}

}  // namespace Quorvel::QA
