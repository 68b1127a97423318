#pragma once

namespace Quorvel::Authoring {

struct AssetBuild;

/// Copies the display font, the body font and its fallback, with their licences.
void WriteFonts(AssetBuild& build);

}  // namespace Quorvel::Authoring
