/*
 * Walks through the shop's rooms and checks that what is shown matches what each room may do. On a
 * new shop it looks at the controls, the order board and the locked previews, and then proves that
 * looking changed nothing. On a grown shop it compares hidden production with a detached copy of
 * the economy and buys and hastes crafting room by room. View rooms and crafting rooms have
 * separate numbers, so code that crosses from one to the other goes through a recipe or a station.
 */
#include "QA/Stations/RoomSteps.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Layout/ControlChecks.h"
#include "QA/Orders/OrderRewards.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

// By view room.
/// The first recipe of each room that a new shop has yet to unlock.
constexpr std::array<int, VisualRoomCount> LockedPreviewRecipes{-1, 4, 5, -1, 6, 7};
// The position is the view room's number, so the shopfront is at index 3. An entry left out at the
// end would become a null name.
constexpr std::array<const char*, VisualRoomCount> ExpandedRoomCaptures{
    "room-potions.png",   "room-scriptorium.png", "room-staff-workshop.png",
    "room-shopfront.png", "room-charms.png",      "room-crystals.png"};

// Judges the controls against the room the HUD has active, so the switch to that room must be
// finished first.
void CheckRoomControls(RuntimeSmoke& run) {
    const UI::ShopHud& hud = run.Hud();
    for (int room = 0; room < VisualRoomCount; ++room) {
        const UiRect* tab = hud.GetRoomButton(room);
        // The tab must exist and yet be inactive; a missing tab fails just like a visible one.
        run.Require(
            tab && !tab->IsActiveInHierarchy(),
            fmt::format("Legacy room {} tabs stay hidden while the actual room arrows handle navigation.", room));
    }
    V016CheckRoomArrows(run);
    for (int station = 0; station < StationCount; ++station) {
        const bool here = Presentation::PixelWorkshop::RoomForStation(station) == hud.ActiveRoom();
        const UiRect* label = hud.GetStationButton(station);
        const UiRect* art = hud.GetTapTarget(station);
        // Works in both directions: a station's label and art must be active in its own room and
        // inactive in the others. The null checks come first because the later terms dereference
        // both.
        run.Require(label && art && label->IsActiveInHierarchy() == here && art->IsActiveInHierarchy() == here,
                    fmt::format("Station {} art and selection controls are {} in room {}.", station,
                                here ? "active" : "inactive", hud.ActiveRoom()));
    }
}

// Expects the shopfront on screen and an order history still at zero. It leaves the popup closed
// for the room walk to go on.
Step VerifyFreshOrderBoard(RuntimeSmoke& run) {
    co_await CaptureAndWait(run, "room-shopfront-fresh.png");
    co_await Click(run, "OrderBoardButton");
    run.Require(run.Hud().IsPopupOpen(), "The world order board opens customer orders from the main shop.");
    run.Require(run.State().orders.size() == 5 && run.State().completedOrders == 0,
                "A new shop has five persistent, unclaimed customer requests across two pages.");
    for (int slot = 0; slot < Economy::OrderSlotCount; ++slot) {
        co_await GoToOrderPage(run, slot / OrdersPerPage);
        // Runs once for each page, at its first slot. With three orders to a page, slots 0 and 3
        // would trigger it.
        if (slot % OrdersPerPage == 0) V017CheckOrderRewardGlyphs(run);
        run.Require(run.State().orders[slot].delivered == 0 && !GlassClaimAvailable(run, slot),
                    fmt::format("New order {} cannot grant a reward before actual retail deliveries.", slot));
    }
    // The loop ends on the last page, so the picture needs a return to the first.
    co_await GoToOrderPage(run, 0);
    co_await CaptureAndWait(run, "orders-fresh.png");
    co_await ClosePopup(run);
}

// Call it only for rooms with a preview recipe, since an entry of -1 would be used as an index.
// The crafting room is found from the recipe because its number can differ from the view room's.
Step VerifyLockedPreview(RuntimeSmoke& run, int viewRoom) {
    const int recipe = LockedPreviewRecipes[viewRoom];
    const int craftRoom = Economy::RoomForRecipe(recipe);
    run.Require(!run.State().recipes[recipe].unlocked,
                fmt::format("Room {} opens as a preview while its production is locked.", viewRoom));
    co_await CaptureAndWait(run, fmt::format("room-{}-locked.png", viewRoom));

    co_await OpenStation(run, ProducerStationIds[recipe]);
    run.Require(!IsInteractable(run, "UnlockButton"),
                fmt::format("Room {} preview preserves the sequential recipe unlock gate.", viewRoom));
    co_await ClosePopup(run);

    co_await OpenStation(run, CraftStationIds[craftRoom]);
    Economy& game = run.Game();
    // The upgrade and the tap are real calls that must be refused. VerifyFreshRooms compares the
    // whole state afterwards, so a refusal that still changed something would be noticed.
    run.Require(!game.IsRoomOpen(craftRoom) && game.QuoteRoomProcessor(craftRoom, 1).count == 0 &&
                    !game.UpgradeRoomProcessor(craftRoom, 1) && !game.TapRoomProcessor(craftRoom),
                fmt::format("Locked room {} cannot craft, purchase crafting levels, or accept haste.", viewRoom));
    run.Require(!IsInteractable(run, "UnlockButton"),
                "The locked crafting popup directs expansion through the existing product gate.");
    co_await ClosePopup(run);
}

// Tries both ways in: selecting station 5 must bring up room 2, and opening station 4 must bring
// up room 1 with its popup. Each gets a frame before it is checked, and the walk ends in room 0.
Step VerifyStationRouting(RuntimeSmoke& run) {
    run.Hud().SelectStation(5);
    co_await Frame(run);
    run.Require(run.Hud().SelectedStation() == 5 && run.Hud().ActiveRoom() == 2,
                "Selecting a station automatically routes to its owning room.");
    run.Hud().OpenStation(4);
    co_await Frame(run);
    run.Require(run.Hud().SelectedStation() == 4 && run.Hud().ActiveRoom() == 1 && run.Hud().IsStationPopupOpen(),
                "Opening a station directly routes to its room and presents its popup.");
    co_await ClosePopup(run);
    co_await SwitchRoom(run, 0);
}

// Adds up all recipes of the room, because the batch that a tap finishes may hold any of them.
int RoomCrafted(const RuntimeSmoke& run, int room) {
    int crafted = 0;
    for (const int recipe : Economy::RecipesInRoom(room)) crafted += run.State().recipes[recipe].totalCrafted;
    return crafted;
}

// Leaves the crafting popup open with the 1x amount chosen; VerifyCraftingHaste clicks its tap
// button there without opening the station itself.
Step VerifyCraftingUpgrade(RuntimeSmoke& run, int room) {
    co_await OpenStation(run, CraftStationIds[room]);
    co_await Click(run, "Bulk0Button");
    // Snapshot, quote and rates are all taken before the purchase. `after` further down is a live
    // reference and could not supply the old figures.
    const SaveState before = Snapshot(run.State());
    const Core::UpgradeQuote quote = run.Game().QuoteRoomProcessor(room, 1);
    const double craftingRate = run.Game().ProcessingRate(room);
    const double deliveryRate = run.Game().DeliveryRate(room);
    run.Require(quote.count == 1 && GlassButtonTextIncludes(run, "UpgradeButton", UI::Number(quote.cost)),
                fmt::format("Room {} crafting popup quotes its own single-level price.", room));

    co_await Click(run, "UpgradeButton");
    const SaveState& after = run.State();
    run.Require(
        after.gold == before.gold - quote.cost && after.roomProcessors[room].level == quote.levelAfter &&
            run.Game().ProcessingRate(room) > craftingRate && run.Game().DeliveryRate(room) > deliveryRate,
        fmt::format("Room {} purchase charges its quote and improves its own crafting and delivery team.", room));
    // Crafting levels belong to single rooms, so the purchase must not reach another room's team.
    for (int other = 0; other < Economy::RoomCount; ++other) {
        if (other == room) continue;
        run.Require(after.roomProcessors[other].level == before.roomProcessors[other].level,
                    fmt::format("Crafting upgrade in room {} leaves room {} unchanged.", room, other));
    }
    run.Require(after.counter.level == before.counter.level,
                "Crafting purchases preserve the independent shop counter level.");
}

Step VerifyCraftingHaste(RuntimeSmoke& run, int room) {
    // Waits until the team holds a batch and its cooldown is over, because a tap on an idle or
    // cooling team would show no progress.
    TickUntil(run, 0.25, 400, [&] {
        const Core::StationState& team = run.State().roomProcessors[room];
        return BatchTotal(team) > 0 && team.tapCooldown <= 0;
    });
    run.Require(BatchTotal(run.State().roomProcessors[room]) > 0,
                fmt::format("Room {} starts actual local work for its haste check.", room));
    const double progress = run.Game().ProcessingProgress(room);
    const int crafted = RoomCrafted(run, room);
    co_await Click(run, "TapButton");
    // A tap that completes the batch can set progress back, so a higher crafted count is accepted
    // as well.
    run.Require(run.Game().ProcessingProgress(room) > progress || RoomCrafted(run, room) > crafted,
                fmt::format("Room {} haste advances its own crafting job.", room));
}

// Batches are indexed by recipe across the whole catalogue, so a room's entries for recipes of
// other rooms must stay at zero.
void CheckReservations(RuntimeSmoke& run) {
    const SaveState& state = run.State();
    for (int room = 0; room < Economy::RoomCount; ++room) {
        for (int recipe = 0; recipe < Economy::RecipeCount; ++recipe) {
            if (Economy::RoomForRecipe(recipe) == room) continue;
            run.Require(state.roomProcessors[room].batch[recipe] == 0 && state.deliveries[room].batch[recipe] == 0,
                        fmt::format("Room {} crafting and shipment reservations exclude recipe {} from another room.",
                                    room, recipe));
        }
    }
}

}  // namespace

Step VerifyFreshRooms(RuntimeSmoke& run) {
    // Taken before the first switch and compared at the very end, so a step added in between must
    // leave the economy as it found it.
    const SaveState before = Snapshot(run.State());
    for (int room = 0; room < VisualRoomCount; ++room) {
        // Rooms that this shop is not expected to offer are passed over, both here and when the
        // expanded rooms are captured.
        if (!V017ExpectedRoomAvailable(run, room)) continue;
        co_await SwitchRoom(run, room);
        CheckRoomControls(run);
        if (room == ShopRoom) co_await VerifyFreshOrderBoard(run);
        if (LockedPreviewRecipes[room] >= 0) co_await VerifyLockedPreview(run, room);
    }
    co_await VerifyStationRouting(run);
    RequireUnchanged(run, before, "Exploring every room and locked preview preserves all economy and save fields.");
}

// Runs two economies from the same state for the same 180 seconds, one behind the HUD and one
// without it. If drawing or hiding a room influenced production, their final states would differ.
Step VerifyHiddenRoomProduction(RuntimeSmoke& run) {
    constexpr double HiddenSeconds = 180;
    constexpr int FirstComparedRecipe = 4;

    co_await ClosePopup(run);
    co_await SwitchRoom(run, 0);
    CheckRoomControls(run);
    const SaveState before = Snapshot(run.State());
    // Built from the snapshot before either economy ticks, so both start from the same figures.
    Economy detached(before);
    run.Game().Tick(HiddenSeconds);
    detached.Tick(HiddenSeconds);
    co_await Frame(run);

    const SaveState& after = run.State();
    run.Require(run.Hud().ActiveRoom() == 0, "The potion lab remains selected while hidden rooms progress.");
    // Recipes below 4 are left out of this check, which is about hidden rooms. The comparison of
    // full states at the end still covers them.
    for (int recipe = FirstComparedRecipe; recipe < Economy::RecipeCount; ++recipe) {
        if (!run.Game().IsRecipeOffered(recipe)) continue;
        const Core::RecipeState& was = before.recipes[recipe];
        const Core::RecipeState& now = after.recipes[recipe];
        run.Require(
            now.totalProduced > was.totalProduced && now.totalCrafted > was.totalCrafted &&
                now.totalSold > was.totalSold,
            fmt::format(
                "Hidden recipe {} continues growing, crafting, delivering and selling while viewing another room.",
                recipe));
    }
    run.Require(after.totalSold > before.totalSold && after.lifetimeGold > before.lifetimeGold,
                "Room crafting and delivery routes continue supplying retail while the shopfront is hidden.");
    RequireSameState(run, detached.State(), after,
                     "Room visibility leaves the complete production and delivery simulation unchanged.");
}

Step VerifyIndependentCrafting(RuntimeSmoke& run) {
    // Raises the purse to at least 100,000 for the upgrades and leaves a richer shop alone.
    run.State().gold = std::max(run.State().gold, 100'000.0);
    for (int room = 0; room < Economy::RoomCount; ++room) {
        if (!run.Game().IsRoomAvailable(room)) {
            // A room that is not available must still answer a quote, with a count of zero, and is
            // then skipped.
            run.Require(run.Game().QuoteRoomProcessor(room, 1).count == 0,
                        "An unavailable workshop cannot sell an upgrade.");
            continue;
        }
        // The upgrade goes first because it opens the popup that the haste check and the picture
        // both use.
        co_await VerifyCraftingUpgrade(run, room);
        co_await VerifyCraftingHaste(run, room);
        co_await CaptureAndWait(run, fmt::format("room-{}-crafting-popup.png", room));
    }
    // Comes after the loop, when the available rooms have all been given time to take up work.
    CheckReservations(run);
    co_await ClosePopup(run);
}

// The controls are checked again before each picture, so a capture cannot show a room whose
// stations are wrongly active.
Step CaptureExpandedRooms(RuntimeSmoke& run) {
    for (int room = 0; room < VisualRoomCount; ++room) {
        if (!V017ExpectedRoomAvailable(run, room)) continue;
        co_await SwitchRoom(run, room);
        CheckRoomControls(run);
        co_await CaptureAndWait(run, ExpandedRoomCaptures[room]);
    }
}

}  // namespace Quorvel::QA
