/*
 * Checks that shortcuts on the title menu and in the shop open the right page and change nothing.
 * A Baseline records the saved state and the identity of the live objects; each trial then clicks,
 * looks at the page, leaves it and compares. The gameplay check also runs the menu check in the
 * middle of its route, so two baselines are alive at that point: an outer one from the shop floor
 * and an inner one from the title. The trials run one after another and expect the previous one to
 * have closed its pages.
 */
#include "QA/Suites/ShortcutSuite.h"

#include <fmt/core.h>

#include "Cloud/CloudSaveClient.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Layout/LayerChecks.h"
#include "UI/MainMenu/MainMenuView.h"

namespace Quorvel::QA {
namespace {

/// All that a shortcut must leave as it found it.
struct Baseline {
    // Copies the saved state but keeps the app, economy, cloud client and HUD by identity. Equal
    // values alone would not reveal that a scene reload had put new objects in their place.
    explicit Baseline(const RuntimeSmoke& run)
        : state(Snapshot(run.State())),
          app(run.Session()),
          game(app->SharedGame()),
          cloud(&app->Cloud()),
          hud(app->Hud()),
          sound(app->SoundOn()),
          station(run.Hud().SelectedStation()),
          room(run.Hud().ActiveRoom()) {}

    // Kept apart from the snapshot comparison because the selected station and active room are
    // read from the HUD. The menu checks do not call it; the gameplay check does so after closing
    // the boutique and again at the end.
    bool IsPlaceKept(const UI::ShopHud& now) const {
        return now.SelectedStation() == station && now.ActiveRoom() == room;
    }

    Core::SaveState state;
    // Must stay declared ahead of game, cloud, hud and sound: members are initialized in
    // declaration order, and those four are read through this handle.
    Handle<ShopApp> app;
    // Shared ownership keeps the recorded economy alive, so a different one cannot later turn up
    // at the same address and pass the identity comparison.
    std::shared_ptr<Core::Economy> game;
    // Not owned, and used just for comparing addresses.
    const Cloud::CloudSaveClient* cloud;
    Handle<ShopScreen> hud;
    bool sound;
    int station;
    int room;
};

// Asks both the app's scene and the HUD's menu flag, so a half-finished switch between title and
// shop counts as neither this nor IsInShop.
bool IsOnTitle(const RuntimeSmoke& run) {
    return run.App().CurrentScene() == Runtime::ShopSceneKind::MainMenu && run.Hud().IsMainMenuOpen();
}

bool IsInShop(const RuntimeSmoke& run) {
    return run.App().CurrentScene() == Runtime::ShopSceneKind::Gameplay && !run.Hud().IsMainMenuOpen();
}

// Recognizes the boutique by its two tab buttons, since an open popup alone could be some other
// page.
bool ShowsBoutique(const RuntimeSmoke& run) {
    return run.Hud().IsPopupOpen() && HasActiveButton(run, "BoutiqueTab0Button") &&
           HasActiveButton(run, "BoutiqueTab1Button");
}

/// Gives the name by which the button in that field of the menu is clicked.
std::string VuruvovBoundButton(RuntimeSmoke& run, const Handle<Button>& button, std::string_view field) {
    // The handle is tested first, so an unassigned field fails the check without being
    // dereferenced in the condition.
    run.Require(button && button->Object().IsActiveInHierarchy(),
                fmt::format("The authored Vuruvov {} shortcut is assigned and visible.", field));
    return button->Name();
}

// Shared ending of the menu trials. It must be called after all popups are closed; the same HUD
// and economy objects show that no reload took place, and the sound switch is compared separately
// from the saved state. The action text becomes the start of each message.
void CheckVuruvovMenuReturn(RuntimeSmoke& run, const Baseline& before, const std::string& action) {
    const ShopApp& app = run.App();
    run.Require(
        IsOnTitle(run) && !run.Hud().IsPopupOpen() && app.Hud() == before.hud && app.SharedGame() == before.game,
        action + " retains the same menu and economy without a scene reload.");
    run.Require(app.SoundOn() == before.sound, action + " preserves the chosen sound preference.");
    RequireUnchanged(run, before.state, action + " preserves the complete saved state.");
}

// Leaves the confirmation in both ways, first by its Cancel button and then by Back, and compares
// with the baseline after each. The confirm button is looked for but not pressed, as pressing it
// would go through with the reset. The shortcut name is passed by value so that it lives in the
// coroutine's frame for the second click.
Step TryNewShopShortcut(RuntimeSmoke& run, const Baseline& before, std::string shortcut) {
    co_await Click(run, shortcut);
    run.Require(HasActiveButton(run, "ConfirmActionButton") && HasActiveButton(run, "CancelActionButton"),
                "The menu New shop shortcut opens an explicit confirmation before resetting anything.");
    CheckMenuPopupScope(run);
    RequireUnchanged(run, before.state, "Opening New shop confirmation leaves every saved field untouched.");
    co_await Click(run, "CancelActionButton");
    CheckVuruvovMenuReturn(run, before, "Canceling the menu New shop shortcut");

    co_await Click(run, shortcut);
    co_await PressBack(run);
    CheckVuruvovMenuReturn(run, before, "Escaping the menu New shop confirmation");
}

Step TrySoundShortcut(RuntimeSmoke& run, const Baseline& before, std::string shortcut) {
    co_await Click(run, shortcut);
    run.Require(IsOnTitle(run) && HasActiveButton(run, "SoundButton") && HasActiveButton(run, "CloseSettingsButton"),
                "The menu sound icon opens Settings above the menu without entering gameplay.");
    // Read while Settings is still open, so a switch that flipped on opening and flipped back on
    // closing would not slip through.
    run.Require(run.App().SoundOn() == before.sound,
                "Opening the sound shortcut does not silently toggle the player's sound preference.");
    CheckMenuPopupScope(run);
    co_await Click(run, "CloseSettingsButton");
    CheckVuruvovMenuReturn(run, before, "Closing the sound shortcut's Settings");
}

Step TrySavesShortcut(RuntimeSmoke& run, const Baseline& before, std::string shortcut) {
    co_await Click(run, shortcut);
    run.Require(IsOnTitle(run) && HasActiveButton(run, "CloseCloudButton") && HasActiveButton(run, "CloudUploadButton"),
                "Local + cloud saves opens the actual Cloud page above the existing menu.");
    const Cloud::CloudSaveClient& cloud = run.App().Cloud();
    // Comparing the address rules out a replaced client, while the three state flags show that
    // merely opening the page did not configure, sign in or start anything.
    run.Require(&cloud == before.cloud && !cloud.IsConfigured() && !cloud.IsSignedIn() && !cloud.IsBusy(),
                "The save shortcut retains the isolated cloud client without authentication or a network request.");
    CheckMenuPopupScope(run);
    RequireUnchanged(run, before.state,
                     "Browsing the Cloud shortcut neither uploads nor restores nor changes the current shop.");

    // The Cloud page sits on top of Settings, so two closings are needed in this order: the first
    // must reveal Settings, the second the bare menu.
    co_await Click(run, "CloseCloudButton");
    run.Require(run.Hud().IsMainMenuOpen() && HasActiveButton(run, "SoundButton"),
                "Cloud Back returns to Settings in the same menu context.");
    co_await Click(run, "CloseSettingsButton");
    CheckVuruvovMenuReturn(run, before, "Returning from the save shortcut");
}

Step OpenBoutiqueFromFloor(RuntimeSmoke& run) {
    // The way in depends on the layout: the glass one has its own bag icon, while the classic one
    // must hide that icon and use the gem wallet. Both branches must end on the same page, which
    // the checks below test once for the two.
    if (UsesVuruvovGlassLayout(run)) {
        run.Require(HasActiveButton(run, "VuruvovBoutiqueButton"),
                    "The approved shopping-bag icon is available above the shop.");
        co_await Click(run, "VuruvovBoutiqueButton");
    } else {
        run.Require(!HasActiveButton(run, "VuruvovBoutiqueButton"),
                    "The duplicate floating boutique shortcut stays hidden while the gem wallet opens the shop.");
        co_await Click(run, "BoutiqueButton");
    }
    run.Require(IsInShop(run) && ShowsBoutique(run),
                "The HUD Quorvel shortcut opens the real Boutique page above gameplay.");
    run.Require(VisibleTextIncludes(run, "LOCAL PREVIEW") && VisibleTextIncludes(run, "No real purchases"),
                "The HUD Boutique retains its local-preview and no-real-purchases disclosure.");
}

// Starts with the boutique open. Visiting tab 1 before tab 0 makes both clicks name a definite tab
// whichever was showing first, and the state is compared before closing so that the browsing
// itself is what gets judged.
Step BrowseBoutique(RuntimeSmoke& run, const Baseline& before) {
    co_await Click(run, "BoutiqueTab1Button");
    run.Require(HasActiveButton(run, "CosmeticBundle0Button") && HasActiveButton(run, "CosmeticBundle1Button"),
                "The shortcut's Cosmetics tab exposes both actual cosmetic offers.");
    co_await Click(run, "BoutiqueTab0Button");
    run.Require(HasActiveButton(run, "ProductionBoostButton") && HasActiveButton(run, "PreviewRewardButton"),
                "The shortcut's Gems & boosts tab exposes the actual boost and preview-reward controls.");
    RequireUnchanged(run, before.state,
                     "Opening the HUD Boutique and changing tabs does not spend gems or alter progression.");
    co_await ClosePopup(run);
    run.Require(run.App().Hud() == before.hud && before.IsPlaceKept(run.Hud()),
                "Closing the HUD Boutique returns to the same workshop and selected station.");
}

Step TryGemWallet(RuntimeSmoke& run, const Baseline& before) {
    co_await Click(run, "BoutiqueButton");
    run.Require(ShowsBoutique(run), "The numeric gem wallet opens the same boutique as the shopping-bag icon.");
    co_await ClosePopup(run);
    RequireUnchanged(run, before.state,
                     "Both approved boutique entry points remain read-only until an explicit offer is chosen.");
}

}  // namespace

// Must start on the title with no popup open. The baseline and the three button names are taken
// before the first click, so all trials are measured against the same untouched menu.
Step VerifyVuruvovMenuShortcuts(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification() && IsOnTitle(run) && !run.Hud().IsPopupOpen(),
                "Vuruvov menu shortcuts are verified on the isolated, unobstructed main menu.");
    const Baseline before(run);
    const Handle<UI::MainMenuView> menu = run.Hud().Object().Find<UI::MainMenuView>();
    run.Require(menu, "Vuruvov shortcut checks use the actual authored MainMenuView.");
    const std::string newShop = VuruvovBoundButton(run, menu->newShopButton, "newShopButton");
    const std::string sound = VuruvovBoundButton(run, menu->soundShortcutButton, "soundShortcutButton");
    const std::string saves = VuruvovBoundButton(run, menu->saveSettingsButton, "saveSettingsButton");

    co_await TryNewShopShortcut(run, before, newShop);
    co_await TrySoundShortcut(run, before, sound);
    co_await TrySavesShortcut(run, before, saves);
}

Step VerifyVuruvovGameplayShortcuts(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification() && IsInShop(run),
                "Vuruvov gameplay shortcuts are checked on the active isolated shop.");
    // Closing any popup comes before the baseline, so the recorded station and room are those of
    // the clear floor.
    co_await ClosePopup(run);
    const Baseline before(run);
    co_await OpenBoutiqueFromFloor(run);
    co_await BrowseBoutique(run, before);
    // Needed only in the glass layout, where the bag icon was used above; in the classic layout
    // OpenBoutiqueFromFloor has already gone in through this wallet.
    if (UsesVuruvovGlassLayout(run)) co_await TryGemWallet(run, before);

    co_await Click(run, "MainMenuButton");
    co_await VerifyVuruvovMenuShortcuts(run);
    co_await Click(run, "MainMenuPlayButton");
    // Looks the session up afresh after the trip to the title and back, so a replaced one shows up
    // as a different object. The null test comes before the uses of app.
    const ShopApp* app = ShopApp::Instance();
    run.Require(
        IsInShop(run) && app && app == before.app && app->SharedGame() == before.game && &app->Cloud() == before.cloud,
        "Established-shop menu shortcuts return to gameplay with the same session, economy and cloud client.");
    RequireUnchanged(
        run, before.state,
        "Established-shop Vuruvov navigation preserves every wallet, job, order, cosmetic and regional field.");
    run.Require(before.IsPlaceKept(run.Hud()),
                "Vuruvov menu navigation restores the actual previous station and room.");
}

}  // namespace Quorvel::QA
