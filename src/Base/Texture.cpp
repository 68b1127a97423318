#include "Base/Texture.h"

#include <atomic>

#include "Base/Errors.h"

namespace Quorvel {
namespace {

/// Pictures are made on other threads too, as a scene is read ahead. Each revision is taken in one step, so no two are
/// alike; the pictures themselves are handed over by other means, so the count need order nothing else.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

Texture::Texture(int width, int height, TextureFilter filter, std::string name)
    : width_(width), height_(height), filter_(filter), name_(std::move(name)), revision_(NextRevision()) {
    if (width <= 0 || height <= 0) throw ArgumentException("A texture needs a positive width and height.");
    pixels_.resize(static_cast<std::size_t>(width) * height);
}

void Texture::SetFilter(TextureFilter filter) {
    filter_ = filter;
    revision_ = NextRevision();
}

std::span<Color32> Texture::EditPixels() {
    revision_ = NextRevision();
    return pixels_;
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) throw ArgumentException("The pixels do not match the texture's size.");
    std::ranges::copy(pixels, EditPixels().begin());
}

}  // namespace Quorvel
