/*
 * Verifies that the front layer, be it the title menu, a popup over it, the world map or the
 * character creator, shuts off what lies behind. Keyboard isolation is judged by scanning the
 * scene's controls for ones that can be navigated to outside the layer. Pointer isolation is
 * judged by asking what is frontmost at the centre of a control known to lie behind. The map and
 * the creator share one routine for the full-screen conditions and then add their own pointer
 * probe. The checks read the interface as it stands and open nothing themselves, so the layer must
 * already be up.
 */
#include "QA/Layout/LayerChecks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/Raycast.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "UI/Gameplay/ShopTutorial.h"

namespace Quorvel::QA {
namespace {

constexpr std::string_view TourControls[] = {"StartTutorialButton", "NextTutorialButton", "SkipTutorialButton",
                                             "FinishTutorialButton"};

const UiRect& PlayButton(const RuntimeSmoke& run) {
    return FindButton(run, "MainMenuPlayButton").Object();
}

// Being a descendant of the scope is what counts here, not where the control lies on the screen.
bool IsNavigableOutside(const Control& control, const UiRect& scope) {
    return control.GetNavigation() != Navigation::None && !control.Object().IsInside(scope);
}

/// The keyboard can reach no interactable control outside `scope`.
bool ConfinesKeyboard(const UiRect& scope) {
    // A control that is not interactable is let through even if it still has a navigation mode.
    return std::ranges::none_of(scope.Scene().FindAll<Control>(), [&](const Control* control) {
        return control->IsInteractable() && IsNavigableOutside(*control, scope);
    });
}

bool ShowsAlone(const RuntimeSmoke& run, const UiRect* layer) {
    // The null test comes first so that callers may pass the hud's root pointer as it is.
    return layer && layer->IsActiveInHierarchy() && !run.Hud().IsPopupOpen();
}

bool FillsFrame(const RuntimeSmoke& run, const UiRect& layer) {
    // One unit of difference is tolerated on each axis: in a 1920 by 1080 frame a layer of 1919.5
    // by 1081 passes and one 1918 wide does not.
    const Vec2 gap = layer.Size() - run.Hud().Root()->Size();
    return std::abs(gap.x) <= 1 && std::abs(gap.y) <= 1;
}

/// What the checks of a full-screen layer say of it, in the order they are made.
struct FullScreenSentences {
    // The callers name these fields in designated initializers, which C++ requires to follow the
    // order of declaration, so reordering them means reordering the calls too.
    std::string_view opensAlone;
    std::string_view fillsFrame;
    std::string_view confinesKeyboard;
};

/// The layer is open with no popup over it, fills the interface frame and keeps the keyboard inside. Returns it.
const UiRect& RequireFullScreen(RuntimeSmoke& run, bool open, const UiRect* layer, const FullScreenSentences& says) {
    // This has to come first: it establishes that the layer is not null before the next two checks
    // dereference it.
    run.Require(open && ShowsAlone(run, layer), std::string(says.opensAlone));
    run.Require(FillsFrame(run, *layer), std::string(says.fillsFrame));
    run.Require(ConfinesKeyboard(*layer), std::string(says.confinesKeyboard));
    return *layer;
}

}  // namespace

bool HasActiveTourControl(const RuntimeSmoke& run) {
    return std::ranges::any_of(TourControls, [&](std::string_view name) { return HasActiveButton(run, name); });
}

bool IsMenuVisible(const RuntimeSmoke& run) {
    const UiRect* menu = run.Hud().MainMenuRoot();
    // An open popup does not matter here, which lets the popup check use this for the menu
    // underneath.
    return run.Hud().IsMainMenuOpen() && menu && menu->IsActiveInHierarchy();
}

void CheckMainMenuGates(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    const Button& play = FindButton(run, "MainMenuPlayButton");
    run.Require(play.IsInteractable() && play.GetNavigation() != Navigation::None,
                "The main menu Play control is available to keyboard and pointer input.");
    run.Require(!HasActiveTourControl(run), "The main menu hides tutorial controls until the shop is entered.");
    run.Require(hud.MainMenuRoot() && ConfinesKeyboard(*hud.MainMenuRoot()),
                "Keyboard focus stays inside the main menu instead of reaching shop controls behind it.");
    run.Require(!hud.MainFloor() && !HasActiveButton(run, "Station7Button") && !hud.Object().Get<UI::ShopTutorial>(),
                "The main-menu scene contains no gameplay floor, station input or tutorial component.");
}

void CheckMenuPopupScope(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    // Both halves guard what follows: the popup and the menu root are dereferenced further down.
    run.Require(IsMenuVisible(run) && hud.IsPopupOpen(),
                "Menu destinations remain modal overlays above the visible main menu.");
    const UiRect& popup = *hud.ActivePopup();
    // Stricter than ConfinesKeyboard for buttons: one outside the popup fails while it has a
    // navigation mode, even if it is not interactable at the moment.
    run.Require(std::ranges::none_of(run.Scene().FindAll<Button>(),
                                     [&](const Button* button) { return IsNavigableOutside(*button, popup); }),
                "Keyboard navigation excludes menu and world controls behind the current modal.");
    const UiRect* selected = FocusSystem::Current()->Selected();
    run.Require(selected && selected->IsInside(popup), "Keyboard selection belongs to the frontmost modal.");
    run.Require(!HasActiveTourControl(run), "Opening a menu modal does not expose tutorial controls behind it.");
    const UiRect* hit = FrontmostHit(run.Scene(), PlayButton(run).ScreenCenter());
    // The hit may be the popup's panel or its backdrop, so the condition is that something is hit
    // and that it lies outside the menu.
    run.Require(hit && !hit->IsInside(*hud.MainMenuRoot()),
                "The modal intercepts pointer input aimed at the underlying menu Play button.");
}

void CheckWorldMapScope(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    const UiRect& map = RequireFullScreen(
        run, hud.IsWorldMapOpen(), hud.WorldMapRoot(),
        {.opensAlone = "Regional progression opens its dedicated map screen.",
         .fillsFrame = "The world map fills the safe interface frame.",
         .confinesKeyboard = "World-map keyboard navigation cannot reach the shop or main menu behind it."});
    // The map can be opened from the menu or from the shop, so the probe is aimed at a control of
    // whichever is behind it. A missing tap target fails the check instead of skipping it.
    const UiRect* behind = hud.IsMainMenuOpen() ? &PlayButton(run) : hud.GetTapTarget(CounterStation);
    run.Require(behind && IsFrontmostAt(map, behind->ScreenCenter()),
                "The map blocks pointer input aimed at the underlying menu or shop control.");
}

void CheckCharacterCreatorScope(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    const UiRect& creator = RequireFullScreen(
        run, hud.IsCharacterCreatorOpen(), hud.CharacterCreatorRoot(),
        {.opensAlone = "Character design opens its dedicated full-screen scene rather than a gameplay popup.",
         .fillsFrame = "The creator occupies the complete safe interface frame.",
         .confinesKeyboard = "Creator keyboard navigation cannot reach hidden menu or world controls."});
    run.Require(IsFrontmostAt(creator, PlayButton(run).ScreenCenter()),
                "The creator intercepts pointer input directed at the main-menu Play control behind it.");
}

}  // namespace Quorvel::QA
