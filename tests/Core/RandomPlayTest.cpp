/*
 * Plays whole games at random and checks the shop after each move. A move is a player action from
 * a table, a tick or tap made beside LiteralShop on a copy of the state, a new amount of gold, or
 * a save and reload. Successful actions are counted by name in a map shared by all games, so that
 * the test can fail at the end if some action never succeeded. The seeds are fixed, so a failure
 * comes back at the same move.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "Core/SaveJson.h"
#include "ShopChecks.h"
#include "Support/LiteralShop.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using Testing::LiteralShop;

/// A player action on some target, with a second argument for those that take one.
struct Action {
    const char* name;
    int targets;
    // Must return true only if the state changed; Act checks the state against this answer.
    bool (*act)(Economy&, int target, int argument);
};

// The names are keys of the success counts and must differ. The argument runs from -1 to 4, so
// renovating, which wants 0, is tried in one draw of six, and travelling, which wants 3 or 4, in
// two.
constexpr Action Actions[]{
    {"producer", 20, [](Economy& g, int t, int a) { return g.UpgradeProducer(t, a); }},
    {"team", 5, [](Economy& g, int t, int a) { return g.UpgradeRoomProcessor(t, a); }},
    {"counter", 1, [](Economy& g, int, int a) { return g.UpgradeCounter(a); }},
    {"unlock", 20, [](Economy& g, int t, int) { return g.UnlockRecipe(t); }},
    {"research", 20, [](Economy& g, int t, int) { return g.ResearchRecipe(t); }},
    {"hire", 10, [](Economy& g, int t, int) { return g.HireManager(t); }},
    {"cast", 10, [](Economy& g, int t, int) { return g.ActivateManager(t); }},
    {"order", 5, [](Economy& g, int t, int) { return g.ClaimOrder(t); }},
    {"orders", 1, [](Economy& g, int, int) { return g.ClaimAllOrders() > 0; }},
    {"goal", 8, [](Economy& g, int t, int) { return g.ClaimGoal(t); }},
    {"renovate", 1, [](Economy& g, int, int a) { return a == 0 && g.Renovate(); }},
    {"mode", 5, [](Economy& g, int t, int a) { return g.SetSpecialization(t, WorkshopSpecialization{a}); }},
    {"rare", 5, [](Economy& g, int t, int a) { return g.SelectRareRecipe(t, a > 1); }},
    {"location", 5, [](Economy& g, int t, int) { return g.UnlockLocation(t); }},
    {"travel", 5, [](Economy& g, int t, int a) { return a > 2 && g.TravelToLocation(t); }},
    {"badge", 5, [](Economy& g, int t, int) { return g.ClaimLocationAchievement(t); }},
    {"gems", 3, [](Economy& g, int t, int) { return g.PreviewGemBundle(t); }},
    {"reward", 1, [](Economy& g, int, int) { return g.ClaimPreviewReward(); }},
    {"boost", 1, [](Economy& g, int, int) { return g.BuyProductionBoost(); }},
    {"bundle", 2, [](Economy& g, int t, int) { return g.BuyCosmeticBundle(t); }},
    {"theme", 4, [](Economy& g, int t, int) { return g.EquipTheme(t); }},
    {"room theme", 6, [](Economy& g, int t, int a) { return g.SetRoomTheme(t, a); }},
    {"decor", 6, [](Economy& g, int t, int a) { return g.SetRoomDecor(t, a); }},
    {"looks", 6, [](Economy& g, int t, int a) { return g.SetMasterOption(MasterPart{t}, a); }},
};

/// Plays one game at random, checking each move as it is made.
class RandomPlayer {
public:
    RandomPlayer(SaveState start, unsigned seed, std::map<std::string, int>& successes)
        : game_(std::move(start)), random_(seed), successes_(successes) {}

    void Move() {
        // Of 100 moves, about 65 are actions, 32 run beside the literal form, two set the gold and
        // one reloads.
        const int roll = Below(100);
        if (roll < 65) {
            Act(Actions[Below(std::size(Actions))]);
        } else if (roll < 97) {
            RunBesideTheLiteralForm();
        } else if (roll < 99) {
            // From 1 to 100,000,000,000 gold, so that cheap and dear purchases both get their
            // turn.
            game_.State().gold = std::pow(10, Below(12));
        } else {
            Reload();
        }
        EXPECT_TRUE(IsSound(game_.State()));
    }

private:
    int Below(int limit) { return static_cast<int>(random_() % limit); }
    /// Valid most of the time, and one off either end otherwise.
    int Index(int count) { return Below(count + 2) - 1; }

    void Act(const Action& action) {
        const SaveState before = game_.State();
        // Twenty targets give draws from -1 to 20, and a single one draws from -1 to 1, so the
        // calls must also refuse targets on either side of the range.
        const int target = Index(action.targets);
        if (action.act(game_, target, Index(4))) {
            ++successes_[action.name];
            EXPECT_FALSE(before == game_.State()) << action.name;
        } else {
            EXPECT_TRUE(SameShop(before, game_.State())) << action.name;
        }
    }

    void RunBesideTheLiteralForm() {
        Economy twin;
        // Assigned through State(), not passed to the constructor, because loading may adjust a
        // state and the twin must start exactly equal.
        twin.State() = game_.State();
        LiteralShop literal(twin);
        const int recipe = Index(Economy::RecipeCount);
        const int room = Index(Economy::RoomCount);
        const double seconds = std::array{1e-9, 1.0 / 60, 0.25, Below(1000) / 97.0, 60.0}[Below(5)];
        // Half of the draws tick and the others tap. The index may be out of range here too, and
        // both forms must then give the same answer.
        switch (Below(6)) {
            case 0: EXPECT_EQ(game_.TapProducer(recipe), literal.TapProducer(recipe)); break;
            case 1: EXPECT_EQ(game_.TapRoomProcessor(room), literal.TapRoomProcessor(room)); break;
            case 2: EXPECT_EQ(game_.TapCounter(), literal.TapCounter()); break;
            default: game_.Tick(seconds); literal.Tick(seconds);
        }
        EXPECT_TRUE(SameShop(twin.State(), game_.State()));
    }

    void Reload() {
        // Loading changes one thing in a played shop: the very slowest crafting jobs are lifted to a floor.
        SaveState expected = game_.State();
        const auto lift = [](std::vector<StationState>& teams) {
            for (StationState& team : teams) team.cycleSpeed = std::max(team.cycleSpeed, 0.2625);
        };
        lift(expected.roomProcessors);
        // The shops stored for other locations are loaded too, so their teams get the same floor.
        for (LocationShopState& shop : expected.locationShops) lift(shop.roomProcessors);
        game_ = Economy(ReadSaveJson(ToCompactJson(game_.State())));
        EXPECT_TRUE(SameShop(expected, game_.State()));
    }

    Economy game_;
    std::mt19937 random_;
    // Refers to the test's map, which must outlive the player.
    std::map<std::string, int>& successes_;
};

TEST(RandomPlay, KeepsTheShopSoundAndMatchesTheLiteralForm) {
    std::map<std::string, int> successes;
    const struct {
        SaveState start;
        int moves;
    } games[]{{Testing::OpenShop(), 6000},
              {ShopWith({1, 2, 3, 4, 5, 6, 7, 8, 11, 14, 17}), 6000},
              {Testing::CappedShop(), 2500}};
    unsigned seed = 0;
    for (const auto& game : games) {
        RandomPlayer player(game.start, ++seed, successes);
        for (int move = 0; move < game.moves; ++move) {
            player.Move();
            // The checks inside a move do not stop the game, so this ends it at the first bad move
            // and names the seed that repeats it.
            ASSERT_FALSE(HasFailure()) << "at move " << move << " of seed " << seed;
        }
    }
    // Looking up a name that was never counted gives 0, so an action refused in all three games
    // fails here.
    for (const Action& action : Actions) EXPECT_GT(successes[action.name], 0) << action.name << " was never played";
}

}  // namespace
}  // namespace Quorvel::Core
