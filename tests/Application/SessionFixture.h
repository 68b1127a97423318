#pragma once

#include <gmock/gmock.h>

#include "Application/FaultyDisk.h"
#include "Application/SampleShops.h"
#include "Application/ShopApp.h"
#include "Application/ShopSceneFlow.h"
#include "Support/FakeHost.h"

namespace Quorvel::Testing {

/// A screen that only remembers what the session asked of it.
class FakeScreen final : public ShopScreen {
public:
    bool failsToBind = false;
    bool hasSplash = false;

    std::string welcome;
    std::vector<std::string> notices;  ///< Each as "message (seconds)".
    int station = 0;
    int backs = 0;
    int refreshes = 0;
    int popupsClosed = 0;
    bool noticesStarted = false;

    void FinishSplash() { std::exchange(splashFinished_, {})(); }

    void Initialize(ShopApp& owner, bool menuScene) override;
    void Refresh() override { ++refreshes; }
    void Notify(std::string message, float seconds) override;
    int SelectedStation() const override { return station; }
    void SelectStation(int selected) override { station = selected; }
    void ClosePopup() override { ++popupsClosed; }
    void HandleBack() override { ++backs; }
    void StartEventNotices() override { noticesStarted = true; }
    void PlaySplashOnce(std::function<void()> finished, bool skip) override {
        if (hasSplash && !skip) splashFinished_ = std::move(finished);
    }
    bool IsSplashShowing() const override { return splashFinished_ != nullptr; }

private:
    std::function<void()> splashFinished_;

    QUORVEL_AUTHORED(FakeScreen, Component, failsToBind, hasSplash)
};

/// The real session on a fake machine, with three small scenes of its own.
class SessionFixture : public testing::Test {
protected:
    SessionFixture();

    /// Replaces the scene of that kind; `edit` may change its objects before they are stored.
    void Author(Runtime::ShopSceneKind kind, const std::function<void(SceneObject&)>& edit = {});
    /// Quits the game if it runs, and starts it in that scene.
    void Launch(std::string_view scene = Runtime::ShopSceneFlow::GameplayScenePath);
    /// Starts the gameplay scene on that shop, with the effects on and nothing heard yet.
    void Play(const Core::SaveState& state);
    /// Lets a scene load run to its end.
    void Settle() { RunFrames(*engine, 3); }

    static ShopApp& App() { return *ShopApp::Instance(); }
    static Core::SaveState& State() { return App().Game().State(); }
    static FakeScreen& Screen() { return dynamic_cast<FakeScreen&>(*App().Hud()); }
    Core::SaveState Stored() const;
    /// The names of the effect tones played so far.
    std::vector<std::string> Tones() const;

    FakeHost host;
    FaultyDisk disk;
    std::vector<std::string> events;  ///< The session's events since `Play`, each as a line.
    std::vector<Subscription> subscriptions;
    std::optional<Engine> engine;
};

}  // namespace Quorvel::Testing
