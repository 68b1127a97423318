/*
 * Plays a separate economy until it has unlocked every product on offer, then visits the rooms of
 * the product families in the running shop. The first part is given gold but has to earn its sales
 * by ticking, and hands the finished economy back to its caller. The second part reads the run's
 * own game, so that shop must already have these products unlocked and producing.
 */
#include "QA/Stations/ProductFamilies.h"

#include <fmt/core.h>

#include <array>

#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/Waits.h"
#include "QA/Rendering/Pixels.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;

constexpr int EmberScroll = 8;
constexpr int FirstStaff = 5;
// Recipe 8 stands ahead of 5 on purpose, so there is a moment when the scroll branch is open and
// the staff branch still closed. CheckScrollBranch needs exactly that moment.
constexpr std::array UnlockOrder{1, 2, 3, 4, EmberScroll, FirstStaff, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16};

struct ProductFamily {
    std::string_view name;
    int craftRoom;
    int viewRoom;
};

// Crafting rooms and view rooms are numbered separately: charms are crafted in room 3 but seen in
// room 4.
constexpr ProductFamily Families[] = {{"scrolls", 1, 1}, {"staffs", 2, 2}, {"charms", 3, 4}};

void CheckScrollBranch(RuntimeSmoke& run, const Economy& catalogue) {
    std::array<bool, Economy::RecipeCount> available{};
    std::ranges::transform(catalogue.State().recipes, available.begin(), &Core::RecipeState::unlocked);
    run.Require(available[EmberScroll] && !available[FirstStaff],
                "The scroll branch opens before the independent staff branch.");

    PixelWorkshop renderer = NewRenderer(run);
    // Captures `available` by reference, so a flag changed later affects the next picture.
    const auto scrollRoom = [&](int unlocked) {
        return Render(renderer, {.unlocked = unlocked, .room = 1, .unlockedRecipes = available});
    };
    const auto open = scrollRoom(1);
    // Counts of 1 and 17 must draw the same room, which shows that the flags decide and not the
    // count.
    run.Require(ChangedPixels(open, scrollRoom(17)) == 0,
                "Explicit branching availability, rather than a prefix count, controls the four scroll benches.");
    // Only this one flag changes, so the difference in the next picture comes from its bench.
    available[EmberScroll] = false;
    run.Require(ChangedPixels(open, scrollRoom(17)) > 100,
                "Ember Scroll's independent availability visibly changes its locked bench.");
}

// The family is taken by value, so the coroutine holds its own copy while it is suspended.
Step VisitFamily(RuntimeSmoke& run, ProductFamily family) {
    const std::vector<int>& recipes = Economy::RecipesInRoom(family.craftRoom);
    run.Require(recipes.size() == 4,
                fmt::format("The {} family contains four independently producing products.", family.name));
    co_await SwitchRoom(run, family.viewRoom);
    for (const int recipe : recipes) {
        const int station = Runtime::ShopStations::ProducerStation(recipe);
        run.Require(run.Game().ProducerRate(recipe) > 0 &&
                        HasActiveButton(run, fmt::format("Station{}Button", station)) &&
                        PixelWorkshop::RoomForStation(station) == family.viewRoom,
                    Economy::Recipes[recipe].name + " has an active room station and a real positive production rate.");
    }
    co_await CaptureAndWait(run, fmt::format("v015-family-{}.png", family.name));
}

}  // namespace

Economy EarnCatalogue(RuntimeSmoke& run) {
    Economy catalogue = NewOpenEconomy();
    catalogue.State().gold = 1e12;
    // The counter, the first room and the first product are raised before the loop, since their
    // sales have to open the first gates.
    catalogue.UpgradeCounter(49);
    catalogue.UpgradeRoomProcessor(0, 24);
    catalogue.UpgradeProducer(0, 24);
    for (const int recipe : UnlockOrder) {
        if (!catalogue.IsRecipeOffered(recipe)) continue;
        // Waits at most 300 ticks of 60 seconds, or 18,000 seconds, for each recipe. If the gate
        // is still shut then, the unlock below fails the run instead of looping on.
        for (int tick = 0; tick < 300 && !catalogue.CanUnlockRecipe(recipe); ++tick) catalogue.Tick(60);
        run.Require(catalogue.UnlockRecipe(recipe),
                    fmt::format("Real catalogue progression unlocks {}.", Economy::Recipes[recipe].name));
        catalogue.UpgradeProducer(recipe, 24);
        catalogue.UpgradeRoomProcessor(Economy::RoomForRecipe(recipe), 24);
        // Has to run right after this unlock, before the next entry opens the staff branch.
        if (recipe == EmberScroll) CheckScrollBranch(run, catalogue);
    }
    run.Require(catalogue.State().recipes.size() == 20 && catalogue.CountUnlocked() == catalogue.OfferedRecipeCount(),
                "The verification economy unlocks every offered Vazizezav product without assigning sales or unlock "
                "flags.");
    return catalogue;
}

Step VisitFamilies(RuntimeSmoke& run) {
    for (const ProductFamily& family : Families) co_await VisitFamily(run, family);
}

}  // namespace Quorvel::QA
