/*
 * Starts the game on a fake host and plays it frame by frame. The constructor prepares the host
 * and the disk, then `Launch` begins a session, opens a scene and runs until the splash is over,
 * unless the options keep it. `Click`, `Press` and `Type` send input and then settle, so the next
 * call finds the screen at rest. Settling goes through `Run`, which turns logged errors into
 * exceptions.
 */
#include "Support/TestGame.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Application/ShopSceneFlow.h"
#include "Core/SaveJson.h"
#include "Engine/Platform/ImageFile.h"
#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Raycast.h"
#include "UI/GameTypes.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/MainMenu/HalvernSplashView.h"
#include "UI/Overlays/DrawerDodge.h"

namespace Quorvel::Testing {
namespace {

using Runtime::ShopSceneFlow;
using Runtime::ShopSceneKind;

constexpr int MostFramesToSettle = 600;

/// A point at which the pointer reaches `target`: its centre or, where something stands on that, one around it.
Vec2 ExposedPoint(const Engine& engine, const UiRect& target) {
    // Tries nine points, the centre first. For bounds at (100, 200) of size 80 by 40 the order
    // starts (140, 220), (120, 220), (160, 220), (140, 210).
    const Rect bounds = target.ScreenBounds();
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y);
            const UiRect* hit = FrontmostHit(engine, point);
            // A hit on something within the target, such as its label, counts too.
            if (hit && hit->IsInside(target)) return point;
        }
    }
    const UiRect* cover = FrontmostHit(engine, bounds.Center());
    throw std::runtime_error(fmt::format("{} is covered by {}.", target.Name(), cover ? cover->Path() : "nothing"));
}

}  // namespace

// `options_` is declared before `assets_`, so it already holds the moved options when `assets_`
// reads them. The host must be set up before `Launch`, which builds the engine from it.
TestGame::TestGame(GameOptions options)
    : options_(std::move(options)),
      assets_(WithSuffix(Platform::DefaultAssetsFolder(), options_.classic ? "-classic" : "")) {
    UI::RegisterGameTypes();
    host_.assets.fallback = &assets_;
    host_.display.metrics = options_.screen;
    if (options_.save) {
        // Set back from the host's clock, not the real one, so the time away is exact.
        options_.save->lastSavedUtcTicks = host_.clock.UtcNow() - std::llround(options_.secondsAway * TicksPerSecond);
        const Path save = host_.folder / "shop-save-v7.json";
        FileSystem::Disk().Write(save, Core::ToCompactJson(*options_.save));
        if (options_.backedUp) FileSystem::Disk().Write(WithSuffix(save, ".bak"), Core::ToCompactJson(*options_.save));
    }
    Launch();
}

// The host stays, and with it the folder and the clock. `options_.save` is not written again, so
// the second launch reads what the game left on the disk.
void TestGame::Relaunch() {
    Quit();
    Launch();
}

void TestGame::Launch() {
    ShopApp::BeginPlaySession(options_.files ? *options_.files : FileSystem::Disk());
    const bool title = options_.scene == ShopSceneKind::MainMenu;
    // A game that starts in the shop has the splash behind it.
    UI::HalvernSplashView::ResetLaunch(!title);
    engine_.emplace(host_.Get());
    engine_->OpenScene(title ? ShopSceneFlow::MainMenuScenePath : ShopSceneFlow::GameplayScenePath);
    Run();
    while (!options_.showSplash && App().IsSplashShowing()) Run();
    Run();
}

// The cast gives null both for no HUD and for one of another type, so both end in this error.
UI::ShopHud& TestGame::Hud() const {
    auto* hud = dynamic_cast<UI::ShopHud*>(App().Hud());
    if (!hud) throw std::runtime_error("No screen is attached.");
    return *hud;
}

// The log is read after all the frames have run: an error in the first of 60 is thrown after the
// last.
void TestGame::Run(int frames) {
    RunFrames(*engine_, frames);
    ThrowLoggedError();
}

// Rounds up to whole frames, so at least the time asked for passes.
void TestGame::Wait(double seconds) {
    Run(static_cast<int>(std::ceil(seconds / SteppedClock::FrameSeconds)));
}

// Runs a frame before the first check, so that input just sent can start its transition, and one
// more once all is at rest. The limit turns an endless animation into a failure instead of a hang.
void TestGame::Settle() {
    int frames = 0;
    do {
        if (++frames > MostFramesToSettle) throw std::runtime_error("The screen never came to rest.");
        Run();
    } while (IsSettling());
    Run();
}

bool TestGame::IsSettling() const {
    // The order matters: `Hud` throws when no screen is attached, and it is not asked while a
    // scene change is under way.
    if (App().IsTransitioning() || Hud().IsRoomTransitioning()) return true;
    const auto* drawer = engine_->Find<UI::ShopPopupLayout>();
    return drawer && drawer->IsEntering();
}

void TestGame::ThrowLoggedError() {
    // Empties the log as it throws, so a test that catches the error does not meet it again in the
    // next frame. Only the first message is reported.
    if (!host_.errors.empty()) throw std::runtime_error(std::exchange(host_.errors, {}).front());
}

// Settles first, so that the point is not worked out from a control still on the move. `Find`
// comes before `IsUsable` to give a missing name its own message.
void TestGame::Click(std::string_view name) {
    Settle();
    const UiRect& target = Find(name);
    if (!IsUsable(name)) throw std::runtime_error(fmt::format("{} takes no clicks.", name));
    ClickAt(*engine_, ExposedPoint(*engine_, target));
    // As a finger would, so that no tooltip follows.
    UsePointer(*engine_, PointerInput::Action::Leave, {});
    Settle();
}

void TestGame::Press(Key key) {
    PressKey(*engine_, key);
    Settle();
}

void TestGame::Type(std::string text) {
    const InputEvent input[] = {TypedText{std::move(text)}};
    // The whole text arrives as one event in one frame. An error logged there is thrown by the
    // first `Run` within `Settle`.
    engine_->RunFrame(input);
    Settle();
}

UiRect& TestGame::Find(std::string_view name) const {
    UiRect* found = engine_->Find<UiRect>(name);
    if (!found) throw std::runtime_error(fmt::format("Nothing named {} is showing.", name));
    return *found;
}

bool TestGame::Shows(std::string_view name) const {
    return engine_->Find<UiRect>(name) != nullptr;
}

std::vector<const UiRect*> TestGame::HeaderPanels() const {
    // What keeps a passing caption below the header has them.
    const UiRect* caption = Hud().Root()->Find<UiRect>("Feedback caption");
    const UI::DrawerDodge* dodge = caption ? caption->Get<UI::DrawerDodge>() : nullptr;
    if (!dodge) throw std::runtime_error("This screen has no header.");
    std::vector<const UiRect*> panels;
    // Entries may be null and are left out.
    for (const UiRect* panel : dodge->header) {
        if (panel) panels.push_back(panel);
    }
    return panels;
}

std::string TestGame::TextOf(std::string_view name) const {
    const Text* text = Find(name).Find<Text>({}, Search::ActiveOnly);
    if (!text) throw std::runtime_error(fmt::format("{} shows no text.", name));
    return text->GetText();
}

// Gives false, without throwing, for a name that nothing has or that belongs to no control.
bool TestGame::IsUsable(std::string_view name) const {
    const Control* control = engine_->Find<Control>(name);
    return control && control->IsUsable();
}

std::string TestGame::Focused() const {
    const UiRect* selected = FocusSystem::Current()->Selected();
    return selected ? selected->Name() : "";
}

Texture TestGame::Capture() {
    return Platform::OffscreenDisplay(host_.display.metrics).Capture(*engine_);
}

void TestGame::SavePicture(const Path& file) {
    Platform::WritePng(Capture(), file);
}

}  // namespace Quorvel::Testing
