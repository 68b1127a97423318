#pragma once

namespace Quorvel::Authoring {

struct AssetBuild;

/// Copies every JSON source as it stands.
void WriteTexts(AssetBuild& build);

}  // namespace Quorvel::Authoring
