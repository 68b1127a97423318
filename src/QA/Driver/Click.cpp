/*
 * Presses a button the way a pointer would: it finds a point where the button is the frontmost
 * hit, sends the click there and waits for the interface to settle. Click remembers the session
 * before pressing, so that after a change of scene it can check that the app, economy and cloud
 * client are still the same. Click and ClosePopup call each other, which ends because the nested
 * clicks use other names than the one that is redirected.
 */
#include "QA/Driver/Click.h"

#include <fmt/format.h>

#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/Raycast.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/Waits.h"
#include "QA/Session/SceneChecks.h"

namespace Quorvel::QA {
namespace {

/// A label may cover the middle of a station, so its tap target is searched on a grid, from the centre outwards.
std::optional<Vec2> FindUnobstructedPoint(const UiRect& target) {
    constexpr float Fractions[] = {0.5f, 0.25f, 0.75f, 0.125f, 0.875f};
    const Rect area = target.LocalRect();
    const Rect safeArea = target.Scene().Screen().SafeAreaOrScreen();
    // Tries the whole middle row before the next one. For an 80 by 40 area starting at the origin,
    // the first points are (40, 20), (20, 20) and (60, 20). The result is empty if all 25 points
    // fail.
    for (const float row : Fractions) {
        for (const float column : Fractions) {
            const Vec2 point = target.LocalToScreen(area.Min() + area.Size() * Vec2(column, row));
            if (safeArea.Contains(point) && target.ContainsScreenPoint(point) && IsFrontmostAt(target, point))
                return point;
        }
    }
    return std::nullopt;
}

std::string DescribeObstruction(const Button& button, Vec2 point) {
    std::vector<std::string> hits;
    for (const RaycastHit& hit : Raycast(button.Scene(), point)) {
        hits.push_back(fmt::format("{}[depth={},order={}]", hit.object->Name(), hit.depth, hit.sortingOrder));
    }
    const Graphic* graphic = button.TargetGraphic();
    return fmt::format(" Screen=({}, {}), graphicDepth={}, hits={}", point.x, point.y,
                       graphic ? std::to_string(graphic->Depth()) : "none", fmt::join(hits, "; "));
}

Vec2 RequireReachablePoint(RuntimeSmoke& run, const Button& button) {
    const UiRect& target = button.Object();
    const std::string& name = button.Name();
    run.Require(button.IsActiveAndEnabled() && button.IsInteractable(), name + " is active and interactable.");

    Vec2 point = target.ScreenCenter();
    // Only a station's tap target may be pressed away from its centre. Another button that is
    // covered keeps its centre and fails the check below.
    if (!IsFrontmostAt(target, point) && IsWorldTapButton(run, button)) {
        const std::optional<Vec2> free = FindUnobstructedPoint(target);
        run.Require(free.has_value(), name + " has an unobstructed pointer position inside its actual world hit area.");
        point = free.value_or(point);
    }
    // Tested again because the point may have moved. The description of what is in the way is
    // built only on failure.
    const bool receives = IsFrontmostAt(target, point);
    run.Require(receives,
                name + " receives the frontmost UI raycast." + (receives ? "" : DescribeObstruction(button, point)));
    return point;
}

/// No frame passes between arming a failure and reading it back, so an autosave can never be the one to fail.
void Press(RuntimeSmoke& run, const std::string& name, SaveOutcome save) {
    const Button& button = FindButton(run, name);
    const Vec2 point = RequireReachablePoint(run, button);
    ShopApp& app = run.App();
    if (save == SaveOutcome::Fails) {
        run.Require(app.IsVerification() && !app.FailNextVerificationSave(),
                    name + " arms an isolated save failure at the click boundary.");
        // Raised only after the flag was found clear, so the check after the click shows that this
        // very click used it up.
        app.SetFailNextVerificationSave(true);
    }
    SendClick(button.Object(), point);
    if (save == SaveOutcome::Fails) {
        run.Require(!app.FailNextVerificationSave(), name + " consumes the injected save failure synchronously.");
    }
}

/// Who was there before a click.
struct SessionIdentity {
    explicit SessionIdentity(const RuntimeSmoke& run)
        : app(run.Session()),
          game(app->SharedGame()),
          cloud(&app->Cloud()),
          hud(app->Hud()),
          scene(app->CurrentScene()) {}

    Handle<ShopApp> app;
    std::shared_ptr<Core::Economy> game;
    const Cloud::CloudSaveClient* cloud;
    Handle<ShopScreen> hud;
    Runtime::ShopSceneKind scene;
};

void CheckSceneChange(RuntimeSmoke& run, const std::string& name, const SessionIdentity& before) {
    // The app is looked up afresh in the scene, so a recreated one would not match the remembered
    // handle.
    const ShopApp* app = run.Scene().Find<ShopApp>();
    run.Require(app && app == before.app && app->SharedGame() == before.game && &app->Cloud() == before.cloud,
                name + " changes screens without recreating the session, economy or cloud client.");
    // The old handle must have gone empty, which shows that the previous screen was destroyed
    // rather than hidden.
    run.Require(!before.hud && run.App().Hud(),
                name + " unloads the previous screen and attaches a new authored view.");
    CheckSceneComposition(run, run.App().CurrentScene());
}

}  // namespace

Step Click(RuntimeSmoke& run, std::string name, SaveOutcome save) {
    // After the tour, the glass layout keeps the way to the title screen among the options.
    if (name == "MainMenuButton" && UsesVuruvovGlassLayout(run) && !HasActiveButton(run, name)) {
        co_await ClosePopup(run);
        co_await Click(run, "BottomOptionsButton");
        // The save outcome is passed only to this last click. Closing the popup and opening the
        // options must not be the ones to use up an armed failure.
        co_await Click(run, "OptionsMainMenuButton", save);
        co_return;
    }
    co_await RefreshAndWait(run);
    co_await WaitForDrawerEntry(run);

    // Recorded after the waits and right before the press, so that differences found later are put
    // down to this click.
    const SessionIdentity before(run);
    Press(run, name, save);
    co_await Frame(run);
    co_await WaitForDrawerEntry(run);
    if (run.App().CurrentScene() != before.scene) CheckSceneChange(run, name, before);
}

Step PressBack(RuntimeSmoke& run) {
    run.Hud().HandleBack();
    co_await Frame(run);
}

Step ClosePopup(RuntimeSmoke& run) {
    if (run.Hud().IsPopupOpen()) co_await Click(run, "ClosePopupButton");
    run.Require(!run.Hud().IsPopupOpen(), "Closing a popup restores the unobstructed shop floor.");
}

}  // namespace Quorvel::QA
