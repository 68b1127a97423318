#pragma once

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Base/FileSystem.h"
#include "Base/JsonFwd.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel {
class Engine;
}

namespace Quorvel::Platform {

/// Reads a scene file and the pictures it names on a thread of its own, from the moment it is made, so that the scene
/// opens sooner; while the window and its renderer open, the program has little else to do.
class ScenePrefetch {
public:
    ScenePrefetch(Path assetsFolder, std::string scenePath);
    ~ScenePrefetch();

    /// Waits for the reading to end, and offers the engine what it found. What failed is left for the engine to read
    /// and report in its turn.
    void HandTo(Engine& engine);

private:
    struct Found {
        std::shared_ptr<const Json> scene;
        std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites;
    };

    static Found Read(const Path& assetsFolder, const std::string& scenePath);

    std::string scenePath_;
    std::future<Found> found_;
};

}  // namespace Quorvel::Platform
