#include "Presentation/Raster.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Quorvel::Presentation {
namespace {

constexpr int BlockPixels = 4;

/// Fills rows at least one block wide, a block at a time. The last block of a row overlaps the one before it,
/// which is cheaper than finishing pixel by pixel.
void FillBlocks(Color32* row, int stride, int w, int h, Color32 color) {
    std::array<Color32, BlockPixels> block;
    block.fill(color);
    const int last = w - BlockPixels;
    for (int i = 0; i < h; ++i) {
        Color32* const pixels = row + i * stride;
        for (int x = 0; x < last; x += BlockPixels) std::memcpy(pixels + x, block.data(), sizeof block);
        std::memcpy(pixels + last, block.data(), sizeof block);
    }
}

void FillColumns(Color32* row, int stride, int w, int h, Color32 color) {
    for (int x = 0; x < w; ++x) {
        for (int i = 0; i < h; ++i) row[x + i * stride] = color;
    }
}

}  // namespace

void Raster::Fill(int x, int y, int w, int h, Color32 color) const {
    const int left = std::max(x, 0);
    const int right = std::min(x + w, width_);
    const int top = std::max(y, 0);
    const int bottom = std::min(y + h, height_);
    if (left >= right || top >= bottom) return;

    Color32* const lowestRow = &pixels_[left + (height_ - bottom) * width_];
    if (right - left >= BlockPixels) {
        FillBlocks(lowestRow, width_, right - left, bottom - top, color);
    } else {
        FillColumns(lowestRow, width_, right - left, bottom - top, color);
    }
}

}  // namespace Quorvel::Presentation
