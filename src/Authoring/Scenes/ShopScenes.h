#pragma once

#include "Authoring/AssetBuild.h"

namespace Quorvel::Authoring {

/// Writes the title scene and the gameplay scene.
void WriteShopScenes(AssetBuild& build);

/// Copies the finished assets to a folder beside them, named with "-classic", and gives the copy the gameplay scene
/// in its classic layout.
void WriteClassicAssets(const AssetBuild& build);

}  // namespace Quorvel::Authoring
