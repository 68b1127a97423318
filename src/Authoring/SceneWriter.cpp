/*
 * Gives `build` a temporary engine whose clock starts at the Unix epoch, not at the present time,
 * and writes the scene only once `build` has returned without throwing.
 */
#include "Authoring/SceneWriter.h"

#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Scene/SceneFile.h"
#include "Engine/Scene/SteppedClock.h"

namespace Quorvel::Authoring {

void AuthorScene(Platform::AssetFolder& assets, std::string_view path, const std::function<void(Engine&)>& build) {
    SteppedClock clock(UnixEpochTicks);
    Platform::OffscreenDisplay display;
    Engine engine({clock, assets, display}, Engine::Mode::Editing);
    build(engine);
    assets.WriteText(path, WriteScene(engine));
}

}  // namespace Quorvel::Authoring
