#pragma once

#include "Authoring/AssetBuild.h"

namespace Quorvel::Authoring {

/// Writes the first scene, which starts the session and shows nothing but a dark screen.
void WriteBootstrapScene(AssetBuild& build);

}  // namespace Quorvel::Authoring
