#pragma once

#include <string>

namespace Quorvel {

class Engine;

/// The text of a scene file holding every object of the engine, to be stored as the scene's path
/// plus ".json". Assets are written as their paths; one made by code is left out.
/// Throws for an object or component whose type is not registered.
std::string WriteScene(Engine& engine);

}  // namespace Quorvel
