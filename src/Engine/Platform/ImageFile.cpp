/*
 * Reads and writes the engine's pictures: PNG files through SDL_image one way and libpng the
 * other, and SVG text drawn at a chosen size.
 */
#include "Engine/Platform/ImageFile.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include "Base/Errors.h"
#include "Engine/Platform/Surface.h"

namespace Quorvel::Platform {

Texture ReadPng(const Path& file) {
    const auto surface = Own(IMG_Load(file.c_str()), fmt::format("The picture {} could not be read", file.string()));
    Texture picture = ToTexture(*surface);
    picture.SetName(file.stem().string());
    return picture;
}

// SDL_image's writer has no speed setting, and takes several times as long over a screenshot.
void WritePng(const Texture& picture, const Path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.Width();
    image.height = picture.Height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A negative stride tells libpng that the rows lie bottom first in memory, so it writes the
    // last one at the top. A picture 100 pixels wide gives -400: four bytes for each pixel.
    const int bottomRowFirst = -picture.Width() * static_cast<int>(sizeof(Color32));
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.Pixels().data(), bottomRowFirst, nullptr))
        throw IOException(fmt::format("The picture {} could not be written ({}).", file.string(), image.message));
}

Texture RasterizeSvg(std::string_view svg, int size) {
    constexpr std::string_view failure = "The drawing could not be read";
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) ThrowSdlError(failure);
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(source, size, size);
    // The loader leaves the source open, so it is closed here, before `Own` gets the chance to
    // throw for a failed drawing.
    SDL_RWclose(source);
    Texture picture = ToTexture(*Own(drawn, failure));
    picture.SetFilter(TextureFilter::Bilinear);
    return picture;
}

}  // namespace Quorvel::Platform
