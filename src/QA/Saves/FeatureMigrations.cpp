/*
 * Gives older shapes of a save to a fresh economy and compares the whole migrated state with one
 * built by hand. Many fixtures are JSON with the newer keys taken out, and Lacks shows that they
 * are gone, since a key left behind would make the migration look right for nothing. An
 * expectation starts as the old state with the present catalogue and then sets only the fields
 * that the migration may fill in, so every other difference fails. Reloading a migrated state
 * shows that its version markers stop a second migration.
 */
#include "QA/Saves/FeatureMigrations.h"

#include <fmt/core.h>

#include "Core/SaveJson.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Saves/FixtureFile.h"
#include "QA/Saves/LegacyShops.h"

// No expectation here goes through an economy, so a repair that changes too much cannot hide on both sides.

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Core::SaveState;

constexpr int CollectionGoal = 6;
constexpr int CrystalPalaceTheme = 3;

// A plain text search that does not parse the JSON, so a short key also matches inside a longer
// one.
bool Lacks(std::string_view json, std::string_view text) {
    return json.find(text) == std::string_view::npos;
}

/// An old state with the present schema and catalogue.
SaveState Expanded(SaveState state) {
    state.schemaVersion = 7;
    ExpandExpectedCatalogue(state);
    return state;
}

// The tour stands at step 3, unfinished, so only the shop's trading history can tell the migration
// that it was open.
void CheckEstablishedShopStaysOpen(RuntimeSmoke& run) {
    SaveState old = CreateLegacyEightFixture();
    old.schemaVersion = 6;
    old.tutorialStep = 3;
    const FixtureFile file(run, "legacy-v6-save-fixture.json", WithoutOpeningFlag(old));
    run.Require(Lacks(file.Json(), "shopOpened"),
                "The v6 fixture uses its actual old shape without the new opening flag.");

    const Economy game = file.Load();
    run.Require(game.IsShopOpen() && game.State().managers.size() == 10,
                "An established v6 business remains open even when its previous tutorial marker is incomplete.");
    // Built from `old`, which still has its fields in memory; only the written JSON lost the flag.
    SaveState expected = Expanded(old);
    expected.shopOpened = true;
    RequireSerializedState(run, expected, game.State(),
                           "V6 migration preserves all ten managers, timers, lots, gems, themes, orders and workshop "
                           "choices while adding the open-shop flag.");
    run.Require(file.IsUnchanged(), "Opening migration leaves the original v6 source bytes and timestamp unchanged.");
}

// The counterpart of the established shop: the same schema and tour step, but the state of a new
// economy with no trade behind it.
void CheckUntouchedShopWaits(RuntimeSmoke& run) {
    SaveState old = Economy().State();
    old.schemaVersion = 6;
    old.tutorialStep = 3;
    TrimToLegacyEight(old);
    // Holds `old` by reference and writes the file anew on each call, so the second load below
    // sees the changed tour step.
    const auto load = [&] {
        return FixtureFile(run, "legacy-v6-untouched-fixture.json", WithoutOpeningFlag(old)).Load();
    };

    Economy game = load();
    run.Require(!game.IsShopOpen() && game.State().tutorialStep == 3,
                "An untouched legacy shop resumes its unfinished tour without opening early.");
    // Time is run both live and offline before the full comparison, so progress made either way
    // would show there.
    game.Tick(1000);
    run.Require(game.AdvanceOffline(1000).simulatedSeconds == 0,
                "An untouched migrated shop cannot accrue offline progress.");
    SaveState expected = Expanded(old);
    expected.shopOpened = false;
    RequireSerializedState(run, expected, game.State(),
                           "An untouched v6 fixture preserves all starting fields while waiting for its opening tour.");

    // With still no sale, the finished tour alone must now open the shop.
    old.tutorialStep = 7;
    run.Require(load().IsShopOpen(),
                "A legacy shop whose old tutorial was completed remains open even before its first sale.");
}

// Here the flag is written in the save as false, unlike the v6 fixtures that lack it. A written
// flag must win over whatever progress the shop has.
void CheckClosedFlagHolds(RuntimeSmoke& run) {
    SaveState closed = Snapshot(run.State());
    closed.shopOpened = false;
    closed.tutorialStep = 4;
    Economy game = FixtureFile(run, "current-v7-closed-fixture.json", Core::ToCompactJson(closed)).Load();
    run.Require(!game.IsShopOpen() && game.State().tutorialStep == 4,
                "Current-schema saves honor an explicit closed flag even when historical progress exists.");
    // The results are not looked at here; the comparison below fails if either call moves the shop
    // on.
    game.Tick(600);
    game.AdvanceOffline(600);
    RequireSerializedState(
        run, closed, game.State(),
        "The current explicit closed flag prevents historical data from opening or advancing the shop.");
}

/// Gives the migrated shop.
Economy CheckGlobalThemeSeedsRooms(RuntimeSmoke& run) {
    SaveState old = CreateLegacyEightFixture();
    // Theme 3 differs from the default 0, so rooms seeded from the global theme can be told from
    // rooms left at the default.
    old.ownedThemes[CrystalPalaceTheme] = true;
    old.activeTheme = CrystalPalaceTheme;
    const std::string json = JsonWithout(
        old, {"customizationVersion", "roomThemes", "roomDecor", "ownedDecor", "ownedCosmeticBundles", "arcaneMaster"});
    run.Require(Lacks(json, "customizationVersion") && Lacks(json, "arcaneMaster") && Lacks(json, "roomThemes"),
                "The pre-customization v7 fixture omits the actual six additive fields.");
    const FixtureFile file(run, "legacy-v7-customization-fixture.json", json);
    Economy game = file.Load();

    SaveState expected = Expanded(old);
    expected.customizationVersion = 2;
    expected.roomThemes.assign(VisualRoomCount, CrystalPalaceTheme);
    expected.roomDecor.assign(VisualRoomCount, 0);
    expected.ownedDecor.assign(Economy::DecorCount, false);
    // Decor 0 to 5 is earned by completed orders, and reaching a target exactly is enough.
    for (int decor = 0; decor <= 5; ++decor) {
        expected.ownedDecor[decor] = old.completedOrders >= Economy::DecorOrderTargets[decor];
    }
    expected.ownedDecor[6] = expected.ownedDecor[7] = true;  // They come with the theme's bundle.
    // The first bundle counts as owned because the old save owned its theme.
    expected.ownedCosmeticBundles = {true, false};
    expected.arcaneMaster = {};
    RequireSerializedState(
        run, expected, game.State(),
        "Old v7 data retains every economic field, seeds all six rooms from the global theme once, and "
        "grandfathers Crystal Palace without charging gems.");
    run.Require(file.IsUnchanged(),
                "Customization migration leaves the original v7 bytes and modification time unchanged.");
    // Handed on so that CheckCustomizationMigration can change this same shop and test that the
    // changes last.
    return game;
}

// Starts from the shop whose room 0 was already changed by hand. Going from customization version
// 1 to 2 must keep that room, because only a save with no version is seeded from the global theme.
void CheckAvatarWithoutHairstyle(RuntimeSmoke& run, SaveState old) {
    old.customizationVersion = 1;
    TrimToLegacyEight(old);
    old.arcaneMaster.title = "Arcane Master";
    // Hair and hairstyle are separate fields. Hair 5 must survive, while the hairstyle is taken
    // out of the JSON and must come back as 0.
    old.arcaneMaster.hair = 5;
    old.arcaneMaster.hairstyle = 0;
    const std::string json = JsonWithout(old, {"hairstyle"});
    run.Require(Lacks(json, "hairstyle"),
                "The v0.11 customization fixture uses its actual old shape without hairstyle.");
    const FixtureFile file(run, "legacy-v011-avatar-fixture.json", json);

    SaveState expected = Expanded(old);
    expected.customizationVersion = 2;
    // The old title is replaced by the present one; the rest of the avatar stays.
    expected.arcaneMaster.title = "Shop Manager";
    RequireSerializedState(
        run, expected, file.Load().State(),
        "V0.11 migration preserves every room, wallet and original appearance while defaulting missing "
        "hairstyle and normalizing the Shop Manager title.");
    run.Require(file.IsUnchanged(),
                "The avatar update leaves the original v0.11 save fixture's bytes and timestamp unchanged.");
}

// Goes straight into an economy, with no file between, so this tests the economy's own repair of
// bad values.
void CheckMalformedCustomization(RuntimeSmoke& run, SaveState malformed) {
    // Two themes and one decor stand for six rooms, so the arrays must be lengthened as well as
    // corrected. Theme 99 and decor 999 fall back to 0, not to the highest choice.
    malformed.roomThemes = {99, -4};
    malformed.roomDecor = {999};
    // The tags, the line break and the exclamation mark go, which leaves "Mira Ember". Skin 99
    // comes down to 5, the highest, and hair -4 goes up to 0.
    malformed.arcaneMaster = {.name = "<b>Mira</b>\n Ember!",
                              .title = "Unexpected title",
                              .skin = 99,
                              .hair = -4,
                              .robe = 7,
                              .hat = 9,
                              .familiar = -2};
    const Economy game(std::move(malformed));
    const SaveState& state = game.State();
    run.Require(state.roomThemes.size() == 6 && state.roomDecor.size() == 6 && game.GetRoomTheme(0) == 0 &&
                    game.GetRoomDecor(0) == 0 && state.arcaneMaster.name == "Mira Ember" &&
                    state.arcaneMaster.title == "Shop Manager" && game.GetMasterOption(Core::MasterPart::Skin) == 5 &&
                    game.GetMasterOption(Core::MasterPart::Hair) == 0,
                "Malformed customization restores bounded room arrays, owned selections, safe identity text and valid "
                "appearance indices.");
}

}  // namespace

void CheckOpeningMigration(RuntimeSmoke& run) {
    CheckEstablishedShopStaysOpen(run);
    CheckUntouchedShopWaits(run);
    CheckClosedFlagHolds(run);
}

void CheckCatalogueMigration(RuntimeSmoke& run) {
    const SaveState old = CreateLegacyEightFixture();
    // Guards the fixture itself: if it already had the wider arrays, the checks below would pass
    // without any migration.
    run.Require(old.schemaVersion == 7 && old.recipes.size() == 8 && old.counter.batch.size() == 8 &&
                    old.claimedGoals[CollectionGoal],
                "The actual pre-expansion v7 fixture has eight products, eight-wide reservations and its previously "
                "claimed collection goal.");
    const FixtureFile file(run, "legacy-v7-eight-products-fixture.json", Core::ToCompactJson(old));
    // Reading must leave the arrays eight wide. Widening them is the work of the economy made from
    // the result.
    const SaveState read = file.Read();
    run.Require(read.recipes.size() == 8,
                "The actual save reader accepts an eight-product schema7 save without overwriting its shape.");

    Economy game(read);
    RequireSerializedState(
        run, Expanded(old), game.State(),
        "Old v7 migration changes only recipe and batch array lengths; every old wallet, quoted lot, "
        "order, manager, timer, location, tutorial and cosmetic field is preserved.");
    // Products from index 8 on must equal a default RecipeState. Difference gives nothing when two
    // values match.
    for (int recipe = LegacyRecipeCount; recipe < Economy::RecipeCount; ++recipe) {
        run.Require(
            !Difference(Core::RecipeState(), game.State().recipes[recipe], "appended"),
            fmt::format("Appended product {} starts locked with no invented inventory, sales or research.", recipe));
    }
    // The larger catalogue must not reopen the goal: the claim stays marked and a new claim is
    // refused.
    run.Require(game.State().claimedGoals[CollectionGoal] && !game.ClaimGoal(CollectionGoal),
                "An old claimed collection reward cannot be charged back or claimed again.");
    // Loads the migrated state once more, when it already has the full width and must pass through
    // unchanged.
    RequireSerializedState(
        run, game.State(), Reloaded(game.State()).State(),
        "The expanded seventeen-product save restores without repeating migration or repricing any goods.");
    run.Require(file.IsUnchanged(),
                "Catalogue migration leaves the old eight-product save bytes and modification time unchanged.");
}

void CheckCustomizationMigration(RuntimeSmoke& run) {
    Economy game = CheckGlobalThemeSeedsRooms(run);
    // Room 0 was seeded with theme 3 and is set to 0 here. If the migration ran again on reload,
    // it would go back to 3 and the comparison below would fail.
    run.Require(
        game.SetRoomTheme(0, 0) && game.SetRoomDecor(0, 1) && game.SetMasterIdentity("Aster Vale", "Shop Manager"),
        "The migrated shop can freely customize a single room and its avatar.");
    const SaveState customized = Snapshot(game.State());
    RequireSerializedState(
        run, customized, Reloaded(customized).State(),
        "A restored customization marker preserves the chosen room override instead of reapplying the "
        "legacy global theme.");
    CheckAvatarWithoutHairstyle(run, customized);
    CheckMalformedCustomization(run, customized);
}

void CheckLocationMigration(RuntimeSmoke& run) {
    // Only the presence of the snapshot is required here; the save under test comes from
    // CreateLegacyEightFixture.
    run.Require(run.preRegionState.has_value(),
                "A genuine home-shop snapshot exists before the regional travel checks.");
    const SaveState old = CreateLegacyEightFixture();
    const std::string json = JsonWithout(old, {"activeLocation", "locationVersion", "unlockedLocations",
                                               "locationSales", "locationEarnings", "location"});
    // The quotes and colon restrict the second search to the key "location" itself, not to longer
    // names that begin with it.
    run.Require(Lacks(json, "locationVersion") && Lacks(json, "\"location\":"),
                "The old regional fixture omits location state and lot-origin fields.");
    const FixtureFile file(run, "legacy-v7-regions-fixture.json", json);
    const SaveState migrated = file.Load().State();

    SaveState expected = Expanded(old);
    expected.activeLocation = 0;
    expected.locationVersion = 1;
    // Only the first location starts unlocked, and all sales and earnings so far are credited to
    // it; the other four begin at zero.
    expected.unlockedLocations = {true, false, false, false, false};
    expected.locationSales = {old.totalSold, 0, 0, 0, 0};
    expected.locationEarnings = {old.lifetimeGold, 0, 0, 0, 0};
    RequireSerializedState(run, expected, migrated,
                           "Pre-region schema7 data preserves every existing field and lot value while assigning "
                           "historical trade only to Vazizezav.");
    run.Require(file.IsUnchanged(), "Regional migration leaves the original source bytes and timestamp unchanged.");
    // With locationVersion now 1, a second load must keep the totals as they are.
    RequireSerializedState(
        run, migrated, Reloaded(migrated).State(),
        "The regional migration marker prevents historical sales and earnings from being seeded again.");
}

}  // namespace Quorvel::QA
