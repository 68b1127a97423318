/*
 * Chains the whole verification into one coroutine and attaches it to a scene when the command
 * line asks for it. The attached RuntimeSmoke receives Verify, which awaits one stage after
 * another, from launch and title screen through a growing shop to the reset. Steps that need
 * frames to pass are awaited, while the Check functions run to their end in place. Errors gathered
 * along the way are judged once, at the very end.
 */
#include "QA/Verification.h"

#include "Engine/Scene/SceneOwner.h"
#include "QA/Commerce/CommerceSteps.h"
#include "QA/Customization/DecorationSteps.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Harness/Waits.h"
#include "QA/Locations/LocationSteps.h"
#include "QA/Managers/ManagerSteps.h"
#include "QA/Menus/MenuSteps.h"
#include "QA/Menus/ShopSettingsSteps.h"
#include "QA/Orders/OrderSteps.h"
#include "QA/Rendering/CustomizationRendering.h"
#include "QA/Rendering/RenderingChecks.h"
#include "QA/Saves/PersistenceChecks.h"
#include "QA/Session/SceneChecks.h"
#include "QA/Session/SessionSteps.h"
#include "QA/Session/TutorialSteps.h"
#include "QA/Stations/EconomyWalk.h"
#include "QA/Stations/RenovationSteps.h"
#include "QA/Stations/RoomSteps.h"
#include "QA/Stations/WorkshopSteps.h"
#include "QA/Suites/ExperienceSuite.h"
#include "QA/Suites/ShortcutSuite.h"
#include "QA/Suites/V015Suite.h"
#include "QA/Suites/V016Suite.h"
#include "QA/Suites/V017Suite.h"

// The order of the whole run. One shop is played from the first step to the reset, so each step starts from what
// the ones before it left.

namespace Quorvel::QA {
namespace {

// The scene's composition and bindings are checked before the navigation steps leave and re-enter
// scenes.
Step VerifyTitleScreen(RuntimeSmoke& run) {
    CheckSceneComposition(run, Runtime::ShopSceneKind::MainMenu);
    CheckAuthoredBindingPreservation(run);
    co_await VerifyRepeatedSceneNavigation(run);
    co_await VerifyMainMenu(run);
}

// These are plain calls with no frame between them, so they all look at the screen as the title
// steps left it.
void CheckScreenAndRenderer(RuntimeSmoke& run) {
    CheckAuthoredBindingPreservation(run);
    CheckAssets(run);
    CheckLayout(run);
    CheckWorkerPatrol(run);
    CheckCraftingVisualTiers(run);
    CheckWorkshopStyles(run);
    CheckManagerRendering(run);
    CheckCustomizationRendering(run);
}

// The fresh capture and the fresh-room checks must precede the first sale, which ends the
// untouched state they look at.
Step VerifyOpeningDay(RuntimeSmoke& run) {
    co_await VerifyTutorial(run);
    co_await CaptureAndWait(run, "fresh.png");
    CheckVisibleBrand(run);
    co_await VerifyFreshRooms(run);
    co_await VerifyLockedCustomization(run);
    co_await VerifyFirstSale(run);
    co_await ClaimReadyGoals(run);
}

// Goals are claimed here a second time, just before the customer orders; the other two claims
// follow the first sale and the renovation.
Step VerifyGrowingShop(RuntimeSmoke& run) {
    co_await VerifyBulkUpgrades(run);
    co_await VerifyUnlockGates(run);
    co_await VerifyHiddenRoomProduction(run);
    co_await VerifyIndependentCrafting(run);
    co_await VerifyResearch(run);
    co_await VerifyFreeManagers(run);
    co_await ClaimReadyGoals(run);
    co_await VerifyCustomerOrders(run);
    co_await VerifyWorkshops(run);
    co_await VerifyCommerce(run);
    co_await VerifyCustomizationRewards(run);
    co_await VerifyRoomCustomization(run);
    co_await VerifyPremiumManagers(run);
    co_await VerifyLocations(run);
}

Step VerifyEstablishedShop(RuntimeSmoke& run) {
    co_await VerifyMainMenuResume(run);
    CheckPersistence(run);
    // Moves the game on by hand, then gives the scene 0.15 seconds and one more frame to catch up
    // before the captures.
    run.Game().Tick(0.7);
    co_await WaitSeconds(run.Scene(), 0.15);
    co_await Frame(run);

    // Returns to room 0 so that the capture does not depend on the room an earlier step left open.
    co_await SwitchRoom(run, 0);
    co_await CaptureAndWait(run, "expanded.png");
    co_await CaptureExpandedRooms(run);
    co_await OpenStation(run, 6);
    co_await CaptureAndWait(run, "popup.png");
    // Closed again so that the renovation steps do not start behind the popup.
    co_await ClosePopup(run);

    co_await VerifyRenovation(run);
    co_await ClaimReadyGoals(run);
    co_await VerifyShopSettings(run);
}

/// Each suite leaves the tour's own shop as it found it.
Step VerifyFeatureSuites(RuntimeSmoke& run) {
    // The version suites come after the tour has built its shop and before the reset that discards
    // it.
    co_await VerifyVuruvovGameplayShortcuts(run);
    co_await VerifyExperiencePolish(run);
    co_await VerifyV015Polish(run);
    co_await VerifyV016NavigationAndSelection(run);
    co_await VerifyV017ProgressionAndMenus(run);
}

Step Verify(RuntimeSmoke& run) {
    co_await VerifyLaunch(run);
    co_await VerifyTitleScreen(run);
    CheckScreenAndRenderer(run);
    co_await VerifyCloudClient(run);
    co_await VerifyOpeningDay(run);
    co_await VerifyGrowingShop(run);
    co_await VerifyEstablishedShop(run);
    co_await VerifyFeatureSuites(run);
    co_await VerifyConfirmedReset(run);
    co_await VerifyDirectSceneEntry(run);
    // Read last, so that an error logged by any stage above, the reset and direct scene entry
    // included, still fails the run.
    run.Require(run.Report().Errors.empty(), "Verification completes without logged errors or exceptions.");
}

}  // namespace

// Does nothing without the verification flag. A RuntimeSmoke already found in the scene also stops
// it, so a second call does not start a second run.
void AttachWhenRequested(SceneOwner& scene) {
    if (!scene.Launch().HasArgument(ShopApp::VerificationFlag) || scene.Find<RuntimeSmoke>()) return;
    scene.CreateObject("Opt-in shop verification").Add(std::make_unique<RuntimeSmoke>(Verify));
}

}  // namespace Quorvel::QA
