#pragma once

#include <string>

#include "Base/Texture.h"

namespace Quorvel::Authoring {

struct AssetBuild;

/// Reads pixel art kept as text. Throws InvalidDataException, naming the line. A line is blank, a `# comment`, or:
///
///     size 192 176       the whole picture; comes first
///     grid 16            the edge of a tile
///     smooth 4           enlarged that many times and filtered, so that its pixels stay even at any size
///     colour k 1A1426    what a character stands for from here on, as RRGGBB or RRGGBBAA; "." is transparent
///     tile 112           the next rows start at that tile, counted from the top-left
///     at 32 48           the next rows start at that pixel, counted from the top-left
///     ..kk..             a row, as long as the one above it
Texture ParsePixelArt(const std::string& text);

/// Each pixel `times` as wide and high, filtered, so that its pixels stay even at any size it is shown at.
Texture Enlarged(const Texture& picture, int times);

/// Turns every ".pixels" source into a sprite of the same path, point-filtered unless it is smooth.
void WritePixelArt(AssetBuild& build);

}  // namespace Quorvel::Authoring
