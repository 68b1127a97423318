/*
 * Drives the character creator through its buttons and compares the saved game with a snapshot as
 * it goes. VerifyMasterCustomization builds an expected state that differs from the snapshot only
 * in arcaneMaster, and passes both by reference to the steps it awaits. The order matters: a draft
 * is chosen and previewed, drafts are discarded, and then the same design is chosen again and
 * saved after one forced failure. The origin, main menu or shop floor, decides the way in, the
 * captures and the last checks.
 */
#include "QA/Customization/CharacterSteps.h"

#include <fmt/core.h>

#include "Engine/Ui/TextInput.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/LayerChecks.h"
#include "QA/Rendering/Pixels.h"

namespace Quorvel::QA {
namespace {

using Core::ArcaneMasterState;
using Core::SaveState;

enum class TabCaptures { None, Each };

/// Three of the options move on from the saved ones, so that a second design differs from the first.
ArcaneMasterState NextDesign(const ArcaneMasterState& saved) {
    // The shifts wrap within their ranges, so a saved skin of 5 becomes 0 and a saved hat of 4
    // becomes 0. CheckLooksSurviveCloudCopy searches the cloud payload for this name, so the two
    // must change together.
    return {.name = "Mira Ember",
            .title = "Shop Manager",
            .skin = (saved.skin + 1) % 6,
            .hair = 7,
            .robe = (saved.robe + 1) % 6,
            .hat = (saved.hat + 1) % 5,
            .familiar = 1,
            .hairstyle = 8};
}

bool IsBackOnMenu(const RuntimeSmoke& run) {
    return !run.Hud().IsCharacterCreatorOpen() && run.Hud().IsMainMenuOpen();
}

const Texture* LivePortrait(const RuntimeSmoke& run) {
    // Throws if the image is missing, but returns null if the image has no texture. The pointer is
    // borrowed, so fetch it again after a wait rather than keep it.
    return FindTextureImage(run, "Shop manager live preview").GetTexture().get();
}

void SetMasterName(RuntimeSmoke& run, std::string_view name) {
    const Handle<TextInput> input = run.Scene().Find<TextInput>("MasterNameInput");
    run.Require(input && input->IsInteractable(), "The avatar name is editable through its real name input field.");
    // Focus is taken before the refresh, because the check below is that a refresh leaves the
    // field selected and still part of navigation.
    input->Select();
    run.Hud().Refresh();
    run.Require(input->IsSelected() && input->GetNavigation() != Navigation::None,
                "Refreshing the customization popup preserves keyboard focus on the name input field.");
    input->SetText(name);
    // The edit is ended by hand after the text is set, so listeners of EditEnded receive the
    // finished name.
    input->EditEnded.Raise(std::string(name));
}

Step Choose(RuntimeSmoke& run, std::string part, int option) {
    co_await Click(run, fmt::format("Master{}{}Button", part, option));
}

// Click requires an active button, so a tab must be opened before its options are chosen. The
// choices stay a draft, since nothing here presses the save button.
Step SelectMasterDraft(RuntimeSmoke& run, const ArcaneMasterState& master, TabCaptures captures) {
    const bool capture = captures == TabCaptures::Each;
    co_await Click(run, "CreatorTab0Button");
    co_await Choose(run, "Skin", master.skin);
    co_await Choose(run, "Hair", master.hair);
    co_await Choose(run, "HairStyle", master.hairstyle);
    SetMasterName(run, master.name);
    run.Require(!HasActiveButton(run, "MasterTitle0Button") && !HasActiveButton(run, "MasterTitle1Button"),
                "The creator uses the single Shop Manager identity without obsolete title controls.");
    if (capture) co_await CaptureAndWait(run, "creator-appearance.png");

    co_await Click(run, "CreatorTab1Button");
    co_await Choose(run, "Robe", master.robe);
    co_await Choose(run, "Hat", master.hat);
    if (capture) co_await CaptureAndWait(run, "creator-outfit.png");

    co_await Click(run, "CreatorTab2Button");
    co_await Choose(run, "Familiar", master.familiar);
    if (capture) co_await CaptureAndWait(run, "creator-pet.png");
}

Step LeaveShopForCreator(RuntimeSmoke& run) {
    co_await ClosePopup(run);
    co_await SwitchRoom(run, ShopRoom);
    // Taken before the direct call to OpenMaster, so that a change made by the refused entry shows
    // up in the comparison.
    const auto before = Snapshot(run.State());
    run.Require(!HasActiveButton(run, "MasterCustomizeButton") && !HasActiveButton(run, "ArcaneMasterWorldButton"),
                "The shop has no in-game character editor shortcut or clickable floor avatar.");
    run.Hud().OpenMaster();
    co_await Frame(run);
    run.Require(!run.Hud().IsCharacterCreatorOpen() && !run.Hud().IsPopupOpen() && !run.Hud().IsMainMenuOpen(),
                "Calling the creator while playing cannot bypass its main-menu-only entry.");
    RequireUnchanged(run, before, "Rejected in-game creator entry preserves the complete shop.");
    co_await Click(run, "MainMenuButton");
}

Step OpenCreator(RuntimeSmoke& run) {
    co_await Click(run, "MainMenuMasterButton");
    CheckCharacterCreatorScope(run);
    // The null test comes first, and WatchPetMove relies on it when it dereferences the portrait.
    run.Require(LivePortrait(run) && LivePortrait(run)->Filter() == TextureFilter::Point,
                "The full-screen creator displays its actual live pixel portrait texture.");
}

Step WatchPetMove(RuntimeSmoke& run) {
    const Pixels first = ReadPixels(*LivePortrait(run));
    // The deadline keeps a motionless pet from looping forever: a sample every 0.15 seconds gives
    // about a dozen looks in two seconds, and then the check below fails.
    const double end = run.Scene().RealTime() + 2;
    bool moved = false;
    while (!moved && run.Scene().RealTime() < end) {
        co_await WaitSeconds(run.Scene(), 0.15);
        co_await Frame(run);
        // Compares with the first picture rather than the previous one, and a single changed pixel
        // is enough. The portrait is looked up again for each sample.
        moved = ChangedPixels(first, ReadPixels(*LivePortrait(run))) > 0;
    }
    run.Require(moved, "The selected pet animates in the live creator preview while saved game state stays unchanged.");
}

/// Leaves the open creator in each of the three ways that keep nothing.
Step DiscardDrafts(RuntimeSmoke& run, const SaveState& before) {
    // The first way out starts from the changed draft that the caller left open. The other two
    // reopen the creator, because the way before them closed it.
    co_await Click(run, "CreatorBackButton");
    run.Require(IsBackOnMenu(run), "Back closes the creator and returns to the main menu.");
    RequireUnchanged(run, before, "Back discards every unsaved creator draft.");

    co_await Click(run, "MainMenuMasterButton");
    co_await Click(run, "CreatorCancelButton");
    run.Require(IsBackOnMenu(run), "The creator's explicit Cancel action returns to the main menu.");
    RequireUnchanged(run, before, "Cancel preserves all saved identity and progress.");

    co_await Click(run, "MainMenuMasterButton");
    co_await PressBack(run);
    run.Require(IsBackOnMenu(run), "Escape/back dismisses the creator to its main-menu origin.");
    RequireUnchanged(run, before, "Escape cannot apply a creator draft.");
}

Step SaveAtSecondTry(RuntimeSmoke& run, const SaveState& before, const SaveState& expected) {
    co_await Click(run, "MainMenuMasterButton");
    // Discarding dropped the earlier choices, so the design is picked again from the expected
    // state.
    co_await SelectMasterDraft(run, expected.arcaneMaster, TabCaptures::None);
    CheckCharacterCreatorScope(run);
    run.Require(run.App().IsVerification(),
                "Save failure injection is restricted to the isolated verification branch.");

    co_await Click(run, "SaveMasterButton", SaveOutcome::Fails);
    // A cleared flag shows that the failure was used up, and the active save button shows that the
    // creator can try again.
    run.Require(!run.App().FailNextVerificationSave() && run.Hud().IsCharacterCreatorOpen() &&
                    HasActiveButton(run, "SaveMasterButton"),
                "A failed creator save consumes one isolated failure and keeps the full-screen draft open.");
    RequireUnchanged(
        run, before,
        "Failed creator persistence rolls back every saved cosmetic field and leaves the economy untouched.");

    // Nothing is chosen again here, so matching the expected state also proves that the draft
    // survived the failed save.
    co_await Click(run, "SaveMasterButton");
    RequireUnchanged(run, expected,
                     "Saving changes only the name, canonical Shop Manager title and six appearance options, with no "
                     "currency charge.");
    run.Require(IsBackOnMenu(run), "Successful creator save returns to the main menu.");
}

Step StayClosed(RuntimeSmoke& run, const SaveState& expected) {
    run.Require(run.Hud().IsMainMenuOpen() && !run.Game().IsShopOpen(),
                "Free avatar design before the opening tour keeps the shop closed and menu visible.");
    // Both the running clock and the offline path are pushed by 600. A closed shop must ignore
    // both, so the comparison below still uses the state expected right after the save.
    run.Game().Tick(600);
    run.Require(run.Game().AdvanceOffline(600).simulatedSeconds == 0,
                "Time spent customizing a new avatar does not start offline production.");
    RequireUnchanged(run, expected,
                     "The customized closed shop still has exactly its starting jobs, wallets and timers.");
    co_await CaptureAndWait(run, "mainmenu-custom-master.png");
}

Step ResumeShop(RuntimeSmoke& run, const SaveState& expected) {
    co_await Click(run, "MainMenuPlayButton");
    run.Require(!run.Hud().IsMainMenuOpen() && !run.Hud().IsCharacterCreatorOpen(),
                "Returning from the menu resumes the established shop after editing its manager.");
    RequireUnchanged(run, expected,
                     "Resuming after a manager edit preserves all production, progression and inventories.");
}

}  // namespace

Step VerifyMasterCustomization(RuntimeSmoke& run, Runtime::ShopSceneKind origin) {
    const bool fromMenu = origin == Runtime::ShopSceneKind::MainMenu;
    if (!fromMenu) co_await LeaveShopForCreator(run);
    // Taken only once the shop has been left, so that closing popups and changing rooms cannot
    // count as changes made by the creator.
    const auto before = Snapshot(run.State());
    auto expected = before;
    // Replacing only this member makes later comparisons with the expected state also prove that
    // currency and progress stayed the same.
    expected.arcaneMaster = NextDesign(before.arcaneMaster);

    co_await OpenCreator(run);
    co_await SelectMasterDraft(run, expected.arcaneMaster, fromMenu ? TabCaptures::Each : TabCaptures::None);
    RequireUnchanged(run, before, "Appearance, outfit, pet and name drafts leave the entire saved shop unchanged.");
    co_await WatchPetMove(run);
    const std::string capture = fromMenu ? "creator-closed-preview.png" : "creator-preview.png";
    co_await CaptureAndWait(run, capture);

    co_await DiscardDrafts(run, before);
    co_await SaveAtSecondTry(run, before, expected);
    if (fromMenu) {
        co_await StayClosed(run, expected);
    } else {
        co_await ResumeShop(run, expected);
    }
}

}  // namespace Quorvel::QA
