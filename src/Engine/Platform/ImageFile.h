#pragma once

#include <string_view>

#include "Base/FileSystem.h"
#include "Base/Texture.h"

namespace Quorvel::Platform {

/// A point-filtered texture named after the file. Throws IOException for a missing or damaged one.
Texture ReadPng(const Path& file);

/// Favours speed over size. The folder must exist. Throws IOException.
void WritePng(const Texture& picture, const Path& file);

/// The drawing, `size` pixels square and bilinear. Throws IOException for a text that is no drawing.
Texture RasterizeSvg(std::string_view svg, int size);

}  // namespace Quorvel::Platform
