#pragma once

namespace Quorvel::Authoring {

struct AssetBuild;

/// Draws each icon that "UI/icons.txt" lists, white on transparent, and copies their licence.
void WriteIcons(AssetBuild& build);

}  // namespace Quorvel::Authoring
