#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Application/ShopApp.h"
#include "Engine/Platform/AssetFolder.h"
#include "Support/FakeHost.h"
#include "Support/Shops.h"
#include "UI/ShopHud.h"

namespace Quorvel::Testing {

/// A wide phone with a notch on its left.
inline constexpr ScreenMetrics PhoneScreen{2400, 1080, {100, 0, 2300, 1080}, 420, true};

struct GameOptions {
    /// What is on the disk at launch; none for a first launch.
    std::optional<Core::SaveState> save = OpenShop();
    /// How long before the launch it was saved.
    double secondsAway = 0;
    Runtime::ShopSceneKind scene = Runtime::ShopSceneKind::Gameplay;
    /// Plays from the assets with the classic gameplay layout.
    bool classic = false;
    ScreenMetrics screen{};
    /// Leaves the launch splash playing instead of waiting it out.
    bool showSplash = false;
    /// Also writes the save as its own backup.
    bool backedUp = false;
    /// The disk that the session reads and writes; the real one when none.
    FileSystem* files = nullptr;
};

/// The whole game on its built assets, without a window, on a stepped clock and a data folder of its own.
/// Whatever a player could not do throws, and so does a frame in which the game logs an error.
///
///     TestGame game({.screen = PhoneScreen});
///     game.Click("BottomOptionsButton");
///     EXPECT_EQ(game.TextOf("Popup title"), "SETTINGS");
class TestGame {
public:
    explicit TestGame(GameOptions options = {});

    FakeHost& Machine() { return host_; }
    Engine& Scene() { return *engine_; }
    ShopApp& App() const { return *ShopApp::Instance(); }
    Core::Economy& Game() const { return App().Game(); }
    /// The HUD of the present scene.
    UI::ShopHud& Hud() const;

    /// Quits, which saves, and starts again from what is on the disk.
    void Relaunch();
    void Quit() { engine_.reset(); }

    void Run(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until no scene change, cross-fade or drawer is under way.
    void Settle();
    /// Presses and releases the pointer on the named control, which must be usable and uncovered; then settles.
    void Click(std::string_view name);
    void Press(Key key);
    void Type(std::string text);

    /// The first active object of that name.
    UiRect& Find(std::string_view name) const;
    bool Shows(std::string_view name) const;
    /// The first active text on or under the named object, so also a button's label.
    std::string TextOf(std::string_view name) const;
    /// The named control shows and takes clicks.
    bool IsUsable(std::string_view name) const;
    /// The name of the object that has the keyboard; empty for none.
    std::string Focused() const;
    /// The panels along the top of the gameplay screen, as its header's layout made them, shown or not.
    std::vector<const UiRect*> HeaderPanels() const;

    Texture Capture();
    void SavePicture(const Path& file);

private:
    void Launch();
    bool IsSettling() const;
    void ThrowLoggedError();

    GameOptions options_;
    Platform::AssetFolder assets_;
    FakeHost host_;
    std::optional<Engine> engine_;
};

}  // namespace Quorvel::Testing
