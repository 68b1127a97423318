/*
 * Checks the settings drawer and the pages reached from it, mostly by pressing their buttons and
 * then comparing the outcome with an Origin captured before the first press. VerifyMenuSettings is
 * the full pass over the title menu: it opens the drawer once, works through links, cloud page,
 * sound, save and reset while it stays open, then leaves it by several routes. CheckMenuReturn is
 * the common test after each way out. VerifyPolicyLinks and VerifyUnconfiguredCloud note whether
 * the menu is open when they start, so they work over the shop too, but both need the settings
 * page to be showing already.
 */
#include "QA/Menus/SettingsSteps.h"

#include <fmt/core.h>

#include <algorithm>

#include "Cloud/CloudSaveClient.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"
#include "QA/Layout/LayerChecks.h"
#include "QA/Saves/CloudPayloadChecks.h"
#include "UI/Kit/ShopTooltip.h"

namespace Quorvel::QA {
namespace {

constexpr const char* PolicyControls[] = {"PrivacyPolicyButton", "TermsOfServiceButton", "DataDeletionButton"};
constexpr const char* CloudControls[] = {"CloudRefreshButton", "CloudPreviousButton", "CloudNextButton",
                                         "CloudUploadButton", "CloudRestoreButton"};

/// The shop and the player's place in it, which no visit to a page may change.
struct Origin {
    // Construct it before the first press of a check; a later one would take changes already made
    // as the starting point.
    explicit Origin(const RuntimeSmoke& run)
        : state(Snapshot(run.State())), room(run.Hud().ActiveRoom()), station(run.Hud().SelectedStation()) {}

    // Room and station are read from the HUD and not from the game state, so they need this test
    // beside RequireUnchanged.
    bool IsPlaceKept(const UI::ShopHud& hud) const {
        return hud.ActiveRoom() == room && hud.SelectedStation() == station;
    }

    Core::SaveState state;
    int room;
    int station;
};

// Pass true when settings should lie over the title menu and false when they should lie over the
// shop. With true, an open drawer whose menu has closed fails the test.
bool IsOnSettings(const RuntimeSmoke& run, bool overMenu) {
    return run.Hud().IsMainMenuOpen() == overMenu && run.Hud().IsPopupOpen() && HasActiveButton(run, "SoundButton");
}

// A button without a hint component gives an empty string, so callers treat a missing hint and a
// blank one alike.
std::string HintOf(const Button& button) {
    const auto* hint = button.Object().Get<UI::ShopIconHint>();
    return hint ? hint->Description() : std::string();
}

// One matching image is enough, but it must be active, enabled and carry a sprite; an icon object
// that draws nothing does not count.
bool ShowsIcon(const Button& button) {
    return std::ranges::any_of(button.Object().FindAll<Image>(), [](const Image* image) {
        return image->Name().starts_with("Vuruvov icon ") && image->IsActiveAndEnabled() && image->GetSprite();
    });
}

// All the corners must lie inside the open popup, so a button that sticks out on one side fails.
// With no popup open the answer is false.
bool FitsPopup(const RuntimeSmoke& run, const Button& button) {
    const UiRect* popup = run.Hud().ActivePopup();
    return popup && std::ranges::all_of(button.Object().ScreenCorners(),
                                        [&](Vec2 corner) { return popup->ContainsScreenPoint(corner); });
}

// Expects the cloud page to be open. The sign-in and sign-out buttons must not be active at all,
// whereas the other cloud controls need only refuse input.
void CheckCloudIsUnavailable(RuntimeSmoke& run) {
    run.Require(!HasActiveButton(run, "CloudSignInButton") && !HasActiveButton(run, "CloudSignOutButton"),
                "Unconfigured verification cannot sign in or access a remembered cloud account.");
    for (const char* name : CloudControls) {
        run.Require(!IsInteractable(run, name),
                    fmt::format("{} is unavailable without a configured cloud provider and reviewed backups.", name));
    }
    const Text* status = run.Scene().Find<Text>("Cloud status");
    // The sentence is compared in full, so a change to the wording on the page has to be made here
    // too.
    run.Require(status && status->GetText() == "Cloud saves need setup. Local saving stays on.",
                "Cloud settings honestly describe unavailable setup while preserving local saving.");
}

// Called after a way out of a menu popup, once the popup has had time to close. It expects the
// bare menu, the same room and station and the same saved state as in origin.
void CheckMenuReturn(RuntimeSmoke& run, const Origin& origin) {
    run.Require(IsMenuVisible(run) && !run.Hud().IsPopupOpen(),
                "Closing a menu modal returns to the visible main menu.");
    run.Require(origin.IsPlaceKept(run.Hud()), "Menu modal actions preserve the shop's selected room and station.");
    RequireUnchanged(run, origin.state, "Returning from a menu modal preserves every economy and tutorial field.");
    CheckMainMenuGates(run);
}

Step OpenSettingsFromMenu(RuntimeSmoke& run) {
    // Looked for before the gear is pressed, while the bare menu is what the player sees.
    run.Require(!HasActiveButton(run, "MainMenuSoundButton") && !HasActiveButton(run, "QuickSoundButton"),
                "Sound preferences are inside Settings rather than independent menu or shop controls.");
    co_await Click(run, "MainMenuSettingsButton");
    CheckMenuPopupScope(run);
    run.Require(HasActiveButton(run, "SoundButton") && HasActiveButton(run, "SaveButton") &&
                    HasActiveButton(run, "ResetButton") && !HasActiveButton(run, "ReplayTutorialButton") &&
                    !HasActiveButton(run, "RecipesButton"),
                "The menu gear opens dedicated settings controls, separate from the help journal.");
    // The label depends on where settings were opened, so this text is right only for a visit from
    // the title menu.
    const Text* wayBack = FindButton(run, "CloseSettingsButton").Object().Find<Text>();
    run.Require(wayBack && wayBack->GetText() == "BACK TO MAIN MENU",
                "Settings names its actual main-menu return destination.");
}

// Needs the sound muted on entry and leaves it muted, since the two presses cancel out.
Step FlipSoundSwitch(RuntimeSmoke& run) {
    run.Require(!run.App().SoundOn(), "The main-menu settings initially show the muted preference.");
    co_await Click(run, "SoundButton");
    run.Require(run.App().SoundOn(), "Sound can be enabled directly in the main-menu settings.");
    const Button& sound = FindButton(run, "SoundButton");
    const Image* icon = sound.Object().Find<Image>("Vuruvov icon volume-2");
    // The image must be enabled and hold the matching sprite, because an object with the right
    // name could still show nothing or another picture. The hint is searched for capital ON, so
    // "On" would not pass.
    run.Require(icon && icon->IsEnabled() && icon->GetSprite() && icon->GetSprite()->name == "volume-2" &&
                    HintOf(sound).find("ON") != std::string::npos,
                "The sound switch shows its enabled speaker icon and reports ON in its hint.");
    co_await Click(run, "SoundButton");
    run.Require(!run.App().SoundOn(), "The same settings switch restores mute.");
}

// Leaves the settings page open, which LeaveSettingsByPointer relies on for its first press.
Step SaveAndCancelReset(RuntimeSmoke& run, const Origin& origin) {
    co_await Click(run, "SaveButton");
    // The status text is the evidence that the save stayed in the test session, so it is compared
    // exactly.
    run.Require(run.App().SaveStatus() == "Verification session",
                "Saving from main-menu settings remains isolated from normal persistence.");
    co_await Click(run, "ResetButton");
    CheckMenuPopupScope(run);
    co_await Click(run, "CancelActionButton");
    run.Require(IsOnSettings(run, true), "Canceling reset returns to settings above the same menu.");
    RequireUnchanged(
        run, origin.state,
        "Opening settings, changing sound, saving and canceling reset cannot mutate the fresh closed economy.");
}

// Tries three ways out: the drawer's own back button, the popup's close button, and the menu gear
// while the popup covers it. The first uses the page left open by the step before; the other two
// open it again.
Step LeaveSettingsByPointer(RuntimeSmoke& run, const Origin& origin) {
    co_await Click(run, "CloseSettingsButton");
    CheckMenuReturn(run, origin);

    co_await Click(run, "MainMenuSettingsButton");
    co_await Click(run, "ClosePopupButton");
    CheckMenuReturn(run, origin);

    co_await Click(run, "MainMenuSettingsButton");
    CheckMenuPopupScope(run);
    CheckPopupBlocking(run, "MainMenuSettingsButton", "main-menu settings icon");
    // The covered gear must not act, yet the popup has to be gone one frame later, with the menu
    // back as it was.
    co_await Frame(run);
    CheckMenuReturn(run, origin);
}

// Calls the HUD directly, so it covers the toggle itself without a button. The first call opens
// the page and the second closes it, with a frame after each for the change to take effect.
Step LeaveSettingsByToggle(RuntimeSmoke& run, const Origin& origin) {
    run.Hud().ToggleSettings();
    co_await Frame(run);
    CheckMenuPopupScope(run);
    run.Require(HasActiveButton(run, "SoundButton"),
                "The settings toggle opens the dedicated settings page while retaining menu context.");
    run.Hud().ToggleSettings();
    co_await Frame(run);
    CheckMenuReturn(run, origin);
}

// Goes two levels deep and backs out one level at a time: the first press returns from the
// confirmation to settings, the second from settings to the menu, and the third must change
// nothing.
Step LeaveSettingsByBackKey(RuntimeSmoke& run, const Origin& origin) {
    co_await Click(run, "MainMenuSettingsButton");
    co_await Click(run, "ResetButton");
    co_await PressBack(run);
    CheckMenuPopupScope(run);
    // Both halves are needed: the Sound button shows that settings are back, and the missing
    // Confirm button shows that the question has gone.
    run.Require(HasActiveButton(run, "SoundButton") && !HasActiveButton(run, "ConfirmActionButton"),
                "Escape's back handler dismisses reset confirmation before its settings panel.");
    co_await PressBack(run);
    CheckMenuReturn(run, origin);
    // On the bare menu there is nothing left to go back from.
    co_await PressBack(run);
    CheckMenuReturn(run, origin);
}

Step VisitMenuDestinations(RuntimeSmoke& run, const Origin& origin) {
    struct Destination {
        const char* button;
        const char* capture;  // None for the help page, whose controls are checked instead.
    };
    static constexpr Destination Destinations[] = {{"MainMenuManagersButton", "mainmenu-managers.png"},
                                                   {"MainMenuBoutiqueButton", "mainmenu-boutique.png"},
                                                   {"MainMenuHelpButton", nullptr}};
    // Each round starts and ends on the bare menu, so the destinations do not depend on one
    // another and a new one can be added as a row.
    for (const Destination& destination : Destinations) {
        co_await Click(run, destination.button);
        CheckMenuPopupScope(run);
        if (destination.capture) {
            co_await CaptureAndWait(run, destination.capture);
        } else {
            // The missing Sound button tells the help page from settings, which would otherwise
            // also be a popup over the menu.
            run.Require(HasActiveButton(run, "ReplayTutorialButton") && HasActiveButton(run, "RecipesButton") &&
                            !HasActiveButton(run, "SoundButton"),
                        "Help keeps its tutorial and recipe controls separate from Settings.");
        }
        co_await ClosePopup(run);
        CheckMenuReturn(run, origin);
    }
}

}  // namespace

// The order carries state. The page opened first stays open, or is returned to, until
// LeaveSettingsByPointer closes it; the steps after that begin on the bare menu and open what they
// need. A new check that needs the settings page belongs before that point.
Step VerifyMenuSettings(RuntimeSmoke& run) {
    const Origin origin(run);
    co_await OpenSettingsFromMenu(run);
    co_await VerifyPolicyLinks(run);
    co_await CaptureAndWait(run, "mainmenu-settings.png");
    co_await VerifyUnconfiguredCloud(run);
    CheckCloudPayloadBoundary(run);
    co_await FlipSoundSwitch(run);
    co_await SaveAndCancelReset(run, origin);
    co_await LeaveSettingsByPointer(run, origin);
    co_await LeaveSettingsByToggle(run, origin);
    co_await LeaveSettingsByBackKey(run, origin);
    co_await VisitMenuDestinations(run, origin);
    run.Require(!run.Game().IsShopOpen() && run.State().tutorialStep == 0,
                "Browsing menu settings and other modal shortcuts never starts or skips the opening tour.");
}

Step VerifyPolicyLinks(RuntimeSmoke& run) {
    // Must come before the presses, since outside verification mode the links would open a
    // browser.
    run.Require(run.App().IsVerification(),
                "Policy-link checks use verification mode, which suppresses external browser launches.");
    // Everything compared below is taken as found, so the same check serves the menu and the shop,
    // with the sound on or off.
    const Origin origin(run);
    const bool fromMenu = run.Hud().IsMainMenuOpen();
    const bool sound = run.App().SoundOn();
    // Copied into a string so that the name can be joined with the message texts; two plain
    // character pointers could not be added.
    for (const std::string name : PolicyControls) {
        const Button& link = FindButton(run, name);
        // Checked before the press, while the drawer is untouched. An empty hint fails just as a
        // missing icon does.
        run.Require(FitsPopup(run, link) && ShowsIcon(link) && !HintOf(link).empty(),
                    name + " has a visible icon, an explanatory hint and fits within the Settings drawer.");
        co_await Click(run, name);
        run.Require(
            IsOnSettings(run, fromMenu) && run.App().SoundOn() == sound && origin.IsPlaceKept(run.Hud()),
            "Verification handles " + name + " without leaving Settings or changing its origin and preferences.");
        RequireUnchanged(run, origin.state, name + " does not change economy or tutorial progress.");
    }
}

// Starts and ends on the settings page. The client is examined before the page is opened, so a
// leftover sign-in or pending operation is reported ahead of any press.
Step VerifyUnconfiguredCloud(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    const bool fromMenu = run.Hud().IsMainMenuOpen();
    const Cloud::CloudSaveClient& cloud = run.App().Cloud();
    run.Require(!cloud.IsConfigured() && !cloud.IsSignedIn() && !cloud.IsBusy() && cloud.PlayerId().empty(),
                "Verification uses a disconnected cloud adapter with no authenticated player or pending operation.");

    co_await Click(run, "CloudSettingsButton");
    run.Require(run.Hud().IsMainMenuOpen() == fromMenu && run.Hud().IsPopupOpen(),
                "Cloud settings preserve the screen from which Settings was opened.");
    // The menu scope check applies only with the title menu underneath; over the shop, the test
    // above on the two flags has to do.
    if (fromMenu) CheckMenuPopupScope(run);
    CheckCloudIsUnavailable(run);
    // Separate names keep the shop's picture from overwriting the menu's when both visits happen
    // in one run.
    const std::string capture = fromMenu ? "mainmenu-cloud-unconfigured.png" : "shop-cloud-unconfigured.png";
    co_await CaptureAndWait(run, capture);

    co_await Click(run, "CloseCloudButton");
    // Back must lead one level up to settings, not out of the popup, and over the same screen as
    // before.
    run.Require(IsOnSettings(run, fromMenu) && HasActiveButton(run, "SaveButton"),
                "Back from cloud settings returns to dedicated Settings with its original menu or shop context.");
    RequireUnchanged(
        run, before,
        "Inspecting unconfigured cloud controls never authenticates, claims rewards or changes saved progression.");
}

}  // namespace Quorvel::QA
