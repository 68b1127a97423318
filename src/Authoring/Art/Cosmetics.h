#pragma once

#include <memory>
#include <string>

#include "Base/Texture.h"

// The pictures of what the boutique and the decorate page offer, painted by the room painters themselves.

namespace Quorvel::Authoring {

struct AssetBuild;

/// A corner of the Shopfront in the theme: its wall, a window and what the theme stands there.
Texture PaintThemeCorner(int theme, std::shared_ptr<const Texture> atlas);
/// A decoration on its own, on a clear ground; decor 0 is an empty one.
Texture PaintDecorItem(int decor);
/// The corner of a room where a cosmetic bundle's decorations stand, in the theme that the bundle brings.
Texture PaintBundleCorner(int bundle, std::shared_ptr<const Texture> atlas);

/// Their names among the pictures.
std::string ThemePicture(int theme);
std::string DecorPicture(int decor);
std::string BundlePicture(int bundle);

/// Paints them all, after the tile atlas has been written.
void WriteCosmetics(AssetBuild& build);

}  // namespace Quorvel::Authoring
