/*
 * Reads a scene ahead from a real folder, hands it to an engine and checks that opening the scene
 * needs no files, or fails as it should for damaged text. Files are written before the
 * ScenePrefetch is made, and HandTo must come before the scene is opened.
 */
#include "Engine/Platform/ScenePrefetch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Base/Errors.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTypes.h"
#include "Support/FakeHost.h"

namespace Quorvel::Platform {
namespace {

class Prefetch : public testing::Test {
protected:
    Prefetch() { RegisterUiTypes(); }

    // The engine gets the real asset folder in place of the fake assets, and no sound. As the last
    // member it is destroyed before the host and assets it uses.
    Engine& Start() { return engine.emplace(Host{host.clock, assets, host.display, nullptr, host.launch}); }

    Testing::FakeHost host;
    Testing::TempFolder folder;
    AssetFolder assets{folder.Get()};
    std::optional<Engine> engine;
};

TEST_F(Prefetch, TheSceneOpensFromWhatWasReadAheadWithoutItsFiles) {
    assets.WriteSprite("Art/Jar", Texture(4, 2));
    assets.WriteText("Scenes/Shop", R"([{"name":"Jar on a shelf","type":"UiRect",
        "components":[{"type":"Image","fields":{"sprite_":"Art/Jar"}}]}])");
    ScenePrefetch prefetch(folder.Get(), "Scenes/Shop");
    prefetch.HandTo(Start());
    // With the files gone after the handover, scene and sprite can come from nowhere but memory.
    std::filesystem::remove_all(folder.Get() / "Art");
    std::filesystem::remove_all(folder.Get() / "Scenes");

    engine->OpenScene("Scenes/Shop");
    const Image* jar = engine->Find<Image>("Jar on a shelf");
    ASSERT_TRUE(jar && jar->GetSprite());
    EXPECT_EQ(jar->GetSprite()->texture->Width(), 4);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(Prefetch, ADamagedSceneIsLeftForTheEngineToRefuse) {
    assets.WriteText("Scenes/Shop", R"([{"name":)");
    // Neither reading ahead nor handing over may throw on the cut-off JSON; the error belongs to
    // LoadScene.
    ScenePrefetch prefetch(folder.Get(), "Scenes/Shop");
    prefetch.HandTo(Start());
    EXPECT_THROW(engine->LoadScene("Scenes/Shop"), InvalidDataException);
}

}  // namespace
}  // namespace Quorvel::Platform
