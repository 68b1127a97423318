#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/JsonFwd.h"
#include "Engine/Scene/SceneObject.h"

// A scene file is a JSON list of root objects. Each object and component has a "type" and those authored "fields"
// that differ from a new one's. A reference is the number of its target, counting each object, then its components,
// then its children; an asset is its resource path.

namespace Quorvel {

/// The text of a scene file holding every object of the engine, to be stored as the scene's path plus ".json".
/// An asset made by code is left out. Throws for an object or component whose type is not registered.
std::string WriteScene(SceneOwner& engine);

/// The roots of a scene, not yet part of the engine and so not yet active. Throws when the text is damaged;
/// a missing asset is only a warning.
std::vector<std::unique_ptr<SceneObject>> ReadScene(SceneOwner& engine, std::string_view text);
/// The same from the parsed text.
std::vector<std::unique_ptr<SceneObject>> ReadParsedScene(SceneOwner& engine, const Json& document);

/// What `SceneObject::Clone` attaches: the tree, written and read back.
std::unique_ptr<SceneObject> CopyTree(SceneOwner& engine, const SceneObject& tree);

}  // namespace Quorvel
