/*
 * Runs the real session against a fake host, with scenes that are authored in code and stored as
 * text among the host's assets. The constructor registers the types and authors the three scenes;
 * Launch then starts an engine on them, and Play does the same after writing a chosen shop to the
 * data folder. From then on tests act through the session and read the results from the fake
 * screen, the event lines, the fake voices or the save on disk. Engine, session and save are tied
 * together, so the old engine has to be gone before a new shop is written.
 */
#include "Application/SessionFixture.h"

#include <fmt/core.h>

#include "Application/ApplicationTypes.h"
#include "Application/SaveReader.h"
#include "Application/ShopBootstrap.h"
#include "Application/ShopSceneEntry.h"
#include "Audio/ShopMusic.h"
#include "Engine/Scene/SceneFile.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Quorvel::Testing {

using Runtime::ShopBootstrap;
using Runtime::ShopMilestone;
using Runtime::ShopSceneEntry;
using Runtime::ShopSceneKind;

// Throws before it takes the welcome message, so a screen that fails to bind has consumed nothing.
void FakeScreen::Initialize(ShopApp& owner, bool /*menuScene*/) {
    if (failsToBind) throw InvalidOperationException("The screen is broken.");
    welcome = owner.WelcomeMessage();
}

void FakeScreen::Notify(std::string message, float seconds) {
    notices.push_back(fmt::format("{} ({})", message, seconds));
}

SessionFixture::SessionFixture() {
    RegisterApplicationTypes();
    RegisterTypes<FakeScreen>();
    host.clock.SetUtcNow(SomeMoment);
    host.assets.clips[std::string(Audio::ShopMusic::ResourcePath)] = std::make_shared<AudioClip>();
    for (const auto kind : {ShopSceneKind::Bootstrap, ShopSceneKind::MainMenu, ShopSceneKind::Gameplay}) Author(kind);
}

// Builds the scene in a separate editing engine and keeps only its text, so a running game sees
// the change at its next load of that scene. The edit comes last and can rely on the components
// added above it.
void SessionFixture::Author(ShopSceneKind kind, const std::function<void(SceneObject&)>& edit) {
    Engine editor(host.Get(), Engine::Mode::Editing);
    SceneObject& root = editor.CreateObject("Root");
    if (kind == ShopSceneKind::Bootstrap) {
        root.Add<ShopBootstrap>();
    } else {
        root.Add<ShopSceneEntry>().Configure(kind, &root.Add<FakeScreen>(), &root.Add<Camera>());
    }
    if (edit) edit(root);
    host.assets.texts[fmt::format("Scenes/{}", ToString(kind))] = WriteScene(editor);
}

void SessionFixture::Launch(std::string_view scene) {
    // Emplacing destroys a running engine first, so the old game quits before the new one starts.
    engine.emplace(host.Get());
    ShopApp::BeginPlaySession(disk);
    engine->OpenScene(scene);
    Settle();
}

void SessionFixture::Play(const Core::SaveState& state) {
    // Quitting may save the running shop, which would overwrite the new state if it came after the
    // write.
    engine.reset();
    SaveStore(disk, host.launch.dataFolder).Write(state);
    Launch();
    if (!App().SoundOn()) App().ToggleSound();
    // Turning the effects on plays a click. Without their clips these voices no longer count in
    // Tones.
    for (auto& voice : host.sound.voices) voice.clip = nullptr;
    events.clear();

    subscriptions.push_back(App().GameReplaced.Subscribe([this](Core::Economy& game) {
        // The session must already hold the new game when it announces it.
        EXPECT_EQ(&game, &App().Game());
        events.emplace_back("replaced");
    }));
    subscriptions.push_back(App().StationUpgraded.Subscribe([this](int station, double before, double after) {
        events.push_back(fmt::format("upgraded {} from {} to {}", station, before, after));
    }));
    subscriptions.push_back(App().RewardCollected.Subscribe([this](double gold, int essence, int gems) {
        events.push_back(fmt::format("reward {} {} {}", gold, essence, gems));
    }));
    subscriptions.push_back(App().MilestoneReached.Subscribe([this](const ShopMilestone& news) {
        events.push_back(fmt::format("{} at {}: {}", news.Title, news.Station, news.Detail));
    }));
}

Core::SaveState SessionFixture::Stored() const {
    // Reads the real disk, past any fault set on the fixture's own, and needs no running engine.
    // It looks in host.folder, so it finds what Play wrote only while the launch data folder is
    // the same one.
    return Core::Economy(ReadSave(FileSystem::Disk(), host.folder / "shop-save-v7.json")).State();
}

std::vector<std::string> SessionFixture::Tones() const {
    std::vector<std::string> names;
    for (const auto& voice : host.sound.voices) {
        // Looping voices are music, not effects.
        if (voice.clip && !voice.loop) names.push_back(voice.clip->name);
    }
    return names;
}

}  // namespace Quorvel::Testing
