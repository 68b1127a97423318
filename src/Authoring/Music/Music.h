#pragma once

namespace Quorvel::Authoring {

struct AssetBuild;

/// Renders every score into a looping clip.
void WriteMusic(AssetBuild& build);

}  // namespace Quorvel::Authoring
