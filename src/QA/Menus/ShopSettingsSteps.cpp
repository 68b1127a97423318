/*
 * Walks through the Settings page as reached from the shop floor, pressing its real buttons and
 * checking the session after each group of presses. VerifyShopSettings opens the page once, and
 * the link, cloud, sound and reset checks share it, each leaving it open for the next. Only after
 * the page is closed can the back key be tested, since that check starts from the bare floor.
 */
#include "QA/Menus/ShopSettingsSteps.h"

#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Menus/SettingsSteps.h"

namespace Quorvel::QA {
namespace {

bool IsOnBareFloor(const UI::ShopHud& hud) {
    return !hud.IsMainMenuOpen() && !hud.IsPopupOpen();
}

// Expects sound to be off on entry. The two presses cancel out, so the save that follows and the
// later steps see the setting as it was found.
Step VerifySoundAndSave(RuntimeSmoke& run) {
    run.Require(!run.App().SoundOn(), "Sound remains off until the player explicitly enables it.");
    co_await Click(run, "SoundButton");
    run.Require(run.App().SoundOn(), "Sound setting toggles through its actual control.");
    co_await Click(run, "SoundButton");
    co_await Click(run, "SaveButton");
    run.Require(!run.App().SoundOn(), "Toggling sound back restores the muted setting.");
    run.Require(run.App().SaveStatus() == "Verification session",
                "Save controls remain isolated from user persistence during verification.");
}

Step VerifyCancelledReset(RuntimeSmoke& run) {
    // Copied before the first press, so that a reset which ran in spite of the cancel would differ
    // from it.
    const Core::SaveState before = Snapshot(run.State());
    co_await Click(run, "ResetButton");
    co_await Click(run, "CancelActionButton");
    RequireUnchanged(run, before, "Canceling reset preserves every current state field.");
}

Step VerifyBackKey(RuntimeSmoke& run) {
    co_await PressBack(run);
    run.Require(!run.Hud().IsMainMenuOpen() && run.Hud().IsPopupOpen() && HasActiveButton(run, "SoundButton"),
                "Escape from the shop floor opens dedicated Settings.");
    co_await PressBack(run);
    run.Require(IsOnBareFloor(run.Hud()), "Escape closes in-shop settings without switching to the menu.");
}

}  // namespace

Step VerifyShopSettings(RuntimeSmoke& run) {
    co_await OpenPanel(run, "BottomOptionsButton");
    co_await CaptureAndWait(run, "settings.png");
    const Text* back = FindButton(run, "CloseSettingsButton").Object().FindAll<Text>().at(0);
    run.Require(!run.Hud().IsMainMenuOpen() && back->GetText() == "BACK TO SHOP",
                "The in-shop gear opens Settings with the shop as its return destination.");
    co_await VerifyPolicyLinks(run);
    co_await VerifyUnconfiguredCloud(run);
    co_await VerifySoundAndSave(run);
    co_await VerifyCancelledReset(run);
    co_await Click(run, "CloseSettingsButton");
    run.Require(IsOnBareFloor(run.Hud()), "Closing in-shop settings returns to the shop floor.");
    co_await VerifyBackKey(run);
}

}  // namespace Quorvel::QA
