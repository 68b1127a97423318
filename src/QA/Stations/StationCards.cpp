/*
 * Drives the shop through its on-screen buttons and checks what the compact station card shows,
 * what opens it and what closes it. The steps run as one sequence on a single shop, so each begins
 * in the room and with the state that the one before it left. Reads are proved harmless by taking
 * a snapshot of the state, acting, and comparing the whole state afterwards. Where one change is
 * intended, the snapshot is edited by that one field before the comparison. The early steps need a
 * fresh shop; gold and crafting levels are raised only near the end, for the workshop checks.
 */
#include "QA/Stations/StationCards.h"

#include <fmt/core.h>

#include "Base/Utf8.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"
#include "QA/Layout/LayoutChecks.h"
#include "UI/Gameplay/ShopStationSelection.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::QA {
namespace {

// The handle can be null if the component is not bound. CheckCleanStart tests it once at the
// beginning, and the later steps dereference it without testing again.
Handle<UI::ShopStationSelection> Card(const RuntimeSmoke& run) {
    return run.Hud().Object().Get<UI::ShopStationSelection>();
}

bool IsCardOpen(const RuntimeSmoke& run) {
    return run.Hud().IsStationSelectionOpen();
}

/// The card of that station, and no popup over it.
bool ShowsCardOf(const RuntimeSmoke& run, int station) {
    // The selected station alone proves little, because it stays set when the card gives way to
    // the upgrade drawer. All three conditions are needed to tell the card from the drawer.
    return IsCardOpen(run) && !run.Hud().IsPopupOpen() && run.Hud().SelectedStation() == station;
}

// Tests only that the button is shown. VerifyWorkshopShortcut uses TakesInput where the button
// must also be usable.
bool OffersWorkshop(const RuntimeSmoke& run) {
    return Card(run)->workshopButton->Object().IsActiveInHierarchy();
}

// Both sides are upper-cased, so a label may style a product name differently from the data
// without failing the check.
bool IncludesInAnyCase(const Text& text, std::string_view value) {
    return Utf8::ToUpper(text.GetText()).find(Utf8::ToUpper(value)) != std::string::npos;
}

// Expected texts are built from the recipe table and the live state, not from fixed strings, so
// the same check serves locked and unlocked producers. The card must already be open, as this
// function clicks nothing.
void V016CheckSelectedProducer(RuntimeSmoke& run, int recipe) {
    run.Require(ShowsCardOf(run, Runtime::ShopStations::ProducerStation(recipe)),
                fmt::format("Producer {} opens its own read-only compact selection.", recipe));

    const UI::ShopStationSelection& card = *Card(run);
    const Core::RecipeDefinition& definition = Core::Economy::Recipes[recipe];
    const Core::RecipeState& producer = run.State().recipes[recipe];
    // An unlocked producer at level 3 must show "LEVEL 3". A locked one must show "LOCKED",
    // whatever level is stored for it.
    const std::string standing = producer.unlocked ? fmt::format("LEVEL {}", producer.level) : "LOCKED";
    run.Require(IncludesInAnyCase(*card.title, run.Game().ProductName(recipe)) &&
                    IncludesInAnyCase(*card.level, definition.ingredient) && Includes(*card.level, standing) &&
                    !Utf8::IsBlank(card.details->GetText()),
                fmt::format("Producer {} displays the actual regional product, ingredient and level or lock state "
                            "rather than the previous selection.",
                            recipe));

    // The details line answers a different question in each case: how fast an unlocked producer
    // works, with two decimals, or what a locked one costs to open.
    const std::string figure = producer.unlocked ? UI::Decimals(run.Game().ProducerRate(recipe), 2) + " materials / sec"
                                                 : UI::Number(definition.unlockCost) + " gold";
    run.Require(Includes(*card.details, figure),
                fmt::format("Producer {} details show the real production rate or exact unlock price.", recipe));
    run.Require(FitsSafeArea(run, *card.panel),
                fmt::format("Producer {} compact details fit entirely within the current output safe area.", recipe));
}

void CheckCleanStart(RuntimeSmoke& run) {
    const auto card = Card(run);
    // The card is tested first, so the && chain never reaches through a null handle to its parts.
    run.Require(card && card->panel && card->title && card->level && card->details && card->upgradeButton &&
                    card->workshopButton && card->closeButton,
                "The gameplay screen template binds its authored compact station details and actions.");
    run.Require(IsFloorClear(run),
                "Programmatic scene focus leaves the main shop clear of a selection card or upgrade drawer.");
}

// Walks the rooms forward, tries to go past both ends, then walks back. No step here may spend,
// unlock or otherwise alter the state, because one snapshot from before the walk is the reference
// for both comparisons.
Step WalkRooms(RuntimeSmoke& run) {
    const auto unopened = Snapshot(run.State());
    V016CheckRoomArrows(run);
    co_await RequireEndOfRooms(run, -1, ShopRoom,
                               "A request before the first room stays at the main shop without wrapping or animating.");
    co_await CaptureAndWait(run, "v016-first-room-navigation.png");

    // The route comes from the rooms available in this run rather than a fixed list. It must hold
    // at least one room, since tour.back() is read after the loop.
    const std::vector<int> tour = V017AvailableRoomOrder(run);
    for (const int room : tour) {
        co_await SwitchRoom(run, room);
        V016CheckRoomArrows(run);
        // The count of one is the fresh shop's own unlocked product. A higher count here would
        // mean that visiting a preview had opened something.
        run.Require(run.Game().CountUnlocked() == 1 && !IsCardOpen(run),
                    fmt::format("Visiting room {} clears selection and does not unlock its previewed products.", room));
    }
    co_await RequireEndOfRooms(
        run, +1, tour.back(), "A request after the final available room stays in place without wrapping or animating.");
    RequireUnchanged(run, unopened,
                     "The complete forward room tour and endpoint attempts leave every saved field unchanged.");
    co_await CaptureAndWait(run, "v016-last-room-navigation.png");

    // The reverse walk begins with the room already on screen, so SwitchRoom is also asked for the
    // current room once. It finishes at the front of the tour.
    for (auto room = tour.rbegin(); room != tour.rend(); ++room) {
        co_await SwitchRoom(run, *room);
        V016CheckRoomArrows(run);
    }
    RequireUnchanged(run, unopened, "The actual reverse arrow route returns home without changing progression.");
}

// Reads one open and one locked producer in room 0, then follows the locked card into its drawer.
// The same snapshot is compared after each of the three stages, so a charge at any of them shows
// up.
Step VerifyProducerCards(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    const auto before = Snapshot(run.State());
    co_await Click(run, "Plot0Button");
    V016CheckSelectedProducer(run, 0);
    run.Require(
        !HasActiveButton(run, "UpgradeButton") && !HasActiveButton(run, "TapButton") &&
            !HasActiveButton(run, "NextGoalButton"),
        "Selecting world art shows compact details, with no upgrade drawer, haste action, or overlapping bottom "
        "recommendation.");
    RequireUnchanged(run, before, "Reading a producer card changes no currency, cooldown, work progress or inventory.");
    co_await CaptureAndWait(run, "v016-producer-selection.png");

    co_await Click(run, "Station1Button");
    V016CheckSelectedProducer(run, 1);
    run.Require(
        !run.State().recipes[1].unlocked && OffersWorkshop(run),
        "The locked producer keeps its real unlock gate and offers only its associated workshop as a contextual "
        "destination.");
    RequireUnchanged(run, before, "Selecting a locked producer cannot charge for or perform its unlock.");

    co_await Click(run, "SelectedStationUpgradeButton");
    // Station 1 stays selected while the card closes and the drawer takes its place. The unlock
    // button must be visible yet disabled, which depends on the shop not having been given gold
    // yet.
    run.Require(!IsCardOpen(run) && run.Hud().IsStationPopupOpen() && run.Hud().SelectedStation() == 1 &&
                    HasActiveButton(run, "UnlockButton") && !IsInteractable(run, "UnlockButton"),
                "Only the explicit card action opens the locked producer's real prerequisite drawer.");
    RequireUnchanged(run, before, "Opening unlock requirements remains free and leaves the product locked.");
    co_await ClosePopup(run);
}

// Tries the close button, the back key, Settings and a room change in turn. A new card is opened
// before each one, so a pass cannot come from a card that was already gone.
Step VerifyDismissalOnTheFloor(RuntimeSmoke& run) {
    co_await Click(run, "Station0Button");
    co_await Click(run, "DismissStationSelectionButton");
    run.Require(IsFloorClear(run), "The card close button dismisses details without opening another page.");

    co_await Click(run, "Plot0Button");
    co_await PressBack(run);
    // IsFloorClear rules out a drawer as well as a card, so a back press that closed the card and
    // also opened Settings would fail here.
    run.Require(IsFloorClear(run), "Escape dismisses a station card before opening the Settings drawer.");

    co_await Click(run, "Station0Button");
    co_await OpenPanel(run, "BottomOptionsButton");
    run.Require(!IsCardOpen(run), "Opening Settings hides the station card.");
    co_await ClosePopup(run);
    // Checked again after closing, because a card that was merely covered by Settings would pass
    // the first check and reappear now.
    run.Require(!IsCardOpen(run), "Closing Settings does not resurrect stale selection details.");

    co_await Click(run, "Plot0Button");
    co_await SwitchRoom(run, 1);
    run.Require(!IsCardOpen(run), "Room navigation dismisses details belonging to the previous room.");
    // Leaves this card open in room 1. The next step starts by switching to room 0, which clears
    // it.
    co_await Click(run, "Station4Button");
    V016CheckSelectedProducer(run, 4);
    co_await CaptureAndWait(run, "v016-locked-scroll-selection.png");
}

Step VerifyDismissalByOtherScreens(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    co_await Click(run, "Plot0Button");
    // The time is advanced through the app and not by a click, so the screen is refreshed before
    // the receipt and card are queried.
    run.App().AdvanceOfflineForVerification(60);
    co_await RefreshAndWait(run);
    run.Require(run.Hud().IsOfflineSummaryOpen() && !IsCardOpen(run),
                "An offline receipt hides selection details and owns input until acknowledged.");
    co_await Click(run, "CollectOfflineButton");
    run.Require(!IsCardOpen(run), "Collecting offline earnings does not restore a stale station card.");

    co_await Click(run, "Plot0Button");
    co_await Click(run, "MainMenuButton");
    run.Require(run.Hud().IsMainMenuOpen() && !IsCardOpen(run),
                "Returning to the separate main-menu scene removes the world selection card.");
    co_await Click(run, "MainMenuPlayButton");
    run.Require(!run.Hud().IsMainMenuOpen() && IsFloorClear(run),
                "Re-entering the shop starts with clean context rather than reviving old details.");
}

// Writes gold straight into the state and upgrades through the economy, which puts potion crafting
// at its specialization level. It must follow the producer checks, which rely on a poor shop with
// a disabled unlock button.
Step ReachWorkshopGate(RuntimeSmoke& run) {
    run.State().gold = 100'000;
    // The next step looks for 10 in the card's level text, so a change to the upgrade argument
    // here must be matched there.
    run.Require(run.Game().UpgradeRoomProcessor(0, 9) && run.Game().CanSpecialize(0),
                "The specialization fixture reaches the actual potion crafting level gate.");
    co_await RefreshAndWait(run);
    // Being eligible must not push the choice on the player: neither the goal nor a floor button
    // may mention it until the crafting station is selected.
    run.Require(run.App().NextGoal().Kind != Runtime::NextGoalKind::Specialization &&
                    !HasActiveButton(run, "WorkshopButton") && !HasActiveButton(run, "SelectedWorkshopOptionsButton") &&
                    !HasActiveButton(run, "Specialization1Button"),
                "An eligible workshop does not create a persistent global specialization prompt or floor action.");
}

// Opens the workshop options from the potion card, picks a mode, and confirms that the extra
// controls vanish with their context. It needs the level reached in ReachWorkshopGate, or the
// action would not take input.
Step VerifyWorkshopShortcut(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    const auto before = Snapshot(run.State());
    co_await Click(run, "ProcessingButton");
    run.Require(ShowsCardOf(run, 6) && IncludesInAnyCase(*Card(run)->title, "POTION") &&
                    Includes(*Card(run)->level, "10") && TakesInput(&Card(run)->workshopButton->Object()),
                "Selecting potion crafting exposes its level and context-only workshop-options action.");
    RequireUnchanged(run, before, "Opening the selected workshop's context does not purchase or change a mode.");

    co_await Click(run, "SelectedWorkshopOptionsButton");
    run.Require(!IsCardOpen(run) && run.Hud().IsPopupOpen() && HasActiveButton(run, "Specialization1Button") &&
                    !HasActiveButton(run, "UpgradeButton"),
                "Workshop options open directly from the selected crafting station's compact card.");
    // A second snapshot is taken just before the choice, and one field is edited to the expected
    // result. Comparing the whole state then catches a missing mode change as well as a stray
    // charge.
    auto expected = Snapshot(run.State());
    expected.workshops[0].specialization = Core::WorkshopSpecialization::Speed;
    co_await Click(run, "Specialization1Button");
    RequireUnchanged(run, expected,
                     "Selecting Speed changes only the real potion workshop mode, with no currency or unrelated "
                     "workshop changes.");
    co_await CaptureAndWait(run, "v016-context-workshop-options.png");
    co_await ClosePopup(run);
    run.Require(!IsCardOpen(run) && !HasActiveButton(run, "Specialization1Button") &&
                    !HasActiveButton(run, "SelectedWorkshopOptionsButton"),
                "Closing workshop options clears its temporary context controls.");

    co_await SwitchRoom(run, ShopRoom);
    co_await Click(run, "RetailButton");
    // The counter is selected straight after a station that did offer the workshop action, which
    // is when a leftover button would show.
    run.Require(ShowsCardOf(run, CounterStation) && !OffersWorkshop(run),
                "The shop counter never inherits another station's specialization action.");
    co_await Click(run, "DismissStationSelectionButton");
}

}  // namespace

// The order matters: the bindings are checked before they are dereferenced, the read-only steps
// run before gold is added, and the workshop shortcut runs once its level gate is met.
Step VerifyStationCards(RuntimeSmoke& run) {
    CheckCleanStart(run);
    co_await WalkRooms(run);
    co_await VerifyProducerCards(run);
    co_await VerifyDismissalOnTheFloor(run);
    co_await VerifyDismissalByOtherScreens(run);
    co_await ReachWorkshopGate(run);
    co_await VerifyWorkshopShortcut(run);
}

}  // namespace Quorvel::QA
