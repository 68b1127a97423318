#pragma once

#include <functional>
#include <string_view>

#include "Engine/Platform/AssetFolder.h"

namespace Quorvel::Authoring {

/// Lets `build` fill an empty engine in editing mode, which loads from `assets` and has a screen of the default size,
/// then stores its objects there as the scene `path`. The types used must be registered.
void AuthorScene(Platform::AssetFolder& assets, std::string_view path, const std::function<void(Engine&)>& build);

}  // namespace Quorvel::Authoring
