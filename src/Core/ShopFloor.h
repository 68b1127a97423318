#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "Core/BayCounts.h"
#include "Core/Economy.h"
#include "Core/FloorIndex.h"
#include "Core/Lots.h"
#include "Core/RoundRobin.h"

namespace Quorvel::Core {

/// Where each recipe stands among the floor's bays. Turns still go by recipe.
class RecipeBays {
public:
    static const RecipeBays& Get();

    Bay Of(Recipe recipe) const { return bays_[recipe]; }
    Recipe RecipeAt(Bay bay) const { return recipes_[bay]; }
    /// The recipes in these bays.
    RecipeSet Recipes(BaySet bays) const;
    /// The recipes in these bays of a room.
    RecipeSet Recipes(CraftRoom room, RoomBaySet bays) const { return rooms_[room].recipes[bays.Bits()]; }
    /// The room's bay at which turns from the recipe `cursor` on begin.
    RoomBay FirstTurn(CraftRoom room, Recipe cursor) const { return RoomBay(rooms_[room].firstTurn[cursor.Value()]); }

    struct Turns {
        Recipe first;  // Of the first share.
        Recipe next;   // Whose turn comes after the last unit.
    };
    /// The turns of a batch, dealt from the recipe `cursor` on, that takes every unit the room's bays in `giving`
    /// offer, where those in `largest` offer the most. That is what the deal gives when the batch has room for them
    /// all, without dealing.
    Turns WholeBatch(CraftRoom room, Recipe cursor, RoomBaySet giving, RoomBaySet largest) const;

private:
    struct Room {
        std::array<RecipeSet, 1 << BaysPerRoom> recipes;    // By the bits of a set of the room's bays.
        std::array<std::uint8_t, Recipe::Count> firstTurn;  // By recipe, the bay counted from the room's first.
    };
    IndexedArray<Recipe, Bay> bays_{};
    IndexedArray<Bay, Recipe> recipes_{};
    IndexedArray<CraftRoom, Room> rooms_{};
};

/// The last few of something that comes round in turn. The one after the last found is looked at first.
template <typename Entry, int Size>
class InTurn {
public:
    /// The first entry from there on for which `match(entry)` holds, if any.
    template <typename Match>
    Entry* Find(Match match) {
        for (int offset = 1; offset <= Size; ++offset) {
            const int index = (last_ + offset) % Size;
            if (match(entries_[index])) return &entries_[last_ = index];
        }
        return nullptr;
    }
    /// Makes room for a new entry in place of the oldest, and returns it to be filled in.
    Entry& Add() {
        last_ = (last_ + 1) % Size;
        return entries_[last_];
    }

private:
    std::array<Entry, Size> entries_{};
    int last_ = 0;  // The entry found or added last.
};

/// A sale of today's goods alone, as the counter starts it while the floor keeps no lots.
struct UniformSale {
    Recipe cursor{-1};    // Where the batch began filling,
    BaySet stocked;       // and the bays with goods on the shelf then.
    BaySet bays;          // The bays in the batch,
    BayCounts units;      // and its units of each.
    PlaceSet deliveries;  // The delivery teams of their rooms, which may then find room on the shelf.
    Recipe firstTurn{};
    Recipe nextTurn{};
    double value = 0;
    // What each share earns where the shop stands, in turn order, and how many units they hold in all.
    std::array<double, Recipe::Count> earnings;
    int shares = 0;
    int total = 0;
};

/// Moves goods along the chain by starting and completing jobs. It knows nothing of time.
///
/// It lives for one tick or tap. No level, price or choice can change in that time, so it reads each of them once,
/// and it retries an idle team or the counter only after something happened that could give it work. It also holds the
/// progress of every cycle, the count of every stock, the units of every job and what each recipe has produced, crafted
/// and sold meanwhile, and puts them into the shop when it goes: until then the shop's own figures for them are out of
/// date.
///
/// Most of the time every lot is of today's goods, and each recipe has a single lot in each stock, which holds all its
/// units. Then the lots follow from the counts: the floor stops keeping them, and makes them again when it goes.
class ShopFloor {
public:
    /// A cycle is complete at this progress, so that rounding cannot leave one a hair short for ever.
    static constexpr double Finished = 0.99999999;

    explicit ShopFloor(Economy& game);
    /// Puts the progress of every cycle back into the shop.
    ~ShopFloor();
    ShopFloor(const ShopFloor&) = delete;
    ShopFloor& operator=(const ShopFloor&) = delete;

    /// The workplaces whose cycles are running: producers with room for ingredients, and teams and the counter with a
    /// job.
    PlaceSet Working() const { return working_; }
    /// Held here while the floor lives, side by side, so that a step can move them all at little cost.
    double& Progress(Place place) { return progress_[place]; }
    /// The spare lanes stand at 0.
    LaneArray<double>& Progress() { return progress_; }

    /// Gives every idle team and the counter a job if there are goods for it, and returns the workplaces that took one.
    PlaceSet StartJobs();
    /// Ends the cycles of working places, which have reached their end at the same instant, and passes their goods on.
    void Complete(PlaceSet places);

private:
    /// When each recipe's lot came into a stock, counted in arrivals.
    using Arrivals = IndexedArray<Recipe, int>;

    struct Product {
        CraftRoom room{};
        int harvest = 0;  // Ingredients per cycle.
        double craftedValue = 0;
    };

    struct Room {
        BaySet bays;  // Those of the unlocked recipes.
        int batchSize = 0;
        bool rare = false;
        double craftSpeed = 1;
        double dispatchSpeed = 1;
    };

    void ReadProduct(Recipe recipe);
    void ReadRoom(CraftRoom room);
    void ReadRecord(Place place, StationState& record);
    void ReadOrders();
    /// The saved record of a team or the counter.
    StationState& RecordOf(Place place);

    /// A team's or the counter's entry among the jobs.
    static constexpr int Job(Place place) { return place.Value() - Workplace::FirstTeam.Value(); }
    BayCounts& JobOf(Place place) { return jobs_[Job(place)]; }
    bool ShouldTry(Place place);
    void StartProcessing(CraftRoom room);
    void StartDelivery(CraftRoom room);
    /// Deals a room team's batch from what each of the room's recipes offers.
    RoundRobin DealRoom(CraftRoom room, Recipe cursor, RoomCounts offers) const;
    /// Whether the shelf has room for one of the room's recipes. A delivery team has no work until it does.
    bool HasShelfRoom(CraftRoom room) const { return !(rooms_[room].bays & shelfRoom_).Empty(); }
    void StartSelling();
    void StartUniformSale();
    /// Deals the counter's batch, and returns it; none if the shelf is empty.
    const UniformSale* DealUniformSale(Recipe cursor, BaySet stocked, bool even);
    /// The lot that today's units of the recipe come in.
    ProductLot Goods(Recipe recipe, int quantity) const;
    /// Stops keeping the lots if each recipe's units in stock are a single lot of today's goods, and each job's cargo
    /// holds one such lot for each share, in turn order.
    void TryUniform();
    bool Uniform(const LotStock& stock, const BayCounts& counts, Arrivals& since);
    bool Uniform(Place place, const StationState& record);
    /// Makes the lots again from the counts, as they would have been kept.
    void WriteUniformLots();
    void WriteStock(std::vector<ProductLot>& lots, const BayCounts& counts, const Arrivals& since) const;
    /// Notes, while uniform, the recipes that had no units in stock, and so no lot, when a job brought them some. Their
    /// lots come at the end of the list, in turn order from the job's first share.
    void NoteArrivals(BaySet arrived, Recipe firstTurn, Arrivals& since);

    /// Starts the team's or the counter's job on the dealt batch. `take(recipe, units, lot)` moves the goods of each
    /// share and, if the shares are loaded as they are, writes the share's cargo lot.
    template <typename Take>
    void BeginJob(Place place, StationState& record, const RoundRobin& batch, bool loadsShares, Take take);
    /// Starts a room team's job, while the floor keeps no lots, on all that each of the room's recipes offers. That is
    /// what the deal gives when the batch has room for every unit offered.
    void BeginWholeJob(Place place, CraftRoom room, StationState& record, RoomCounts offers);
    static bool HoldsWholeShares(const LotStock& stock, const RoundRobin& batch);
    double LoadUnitByUnit(StationState& record, LotStock& stock, const RoundRobin& batch) const;
    ProductLot TakeOneLot(LotStock& stock, Recipe recipe) const;

    void CompleteProducer(Recipe recipe);
    void CompleteProcessing(CraftRoom room);
    void CompleteDelivery(CraftRoom room);
    void CompleteSelling();
    /// Works out the earnings and the total of a sale whose bays, units and first turn are known.
    void AddUpShares(UniformSale& sale) const;
    int CreditUniformSale();
    void CreditOrderSales(Recipe recipe, int amount);
    void ClearJob(Place place, StationState& record);

    const Economy& game_;
    SaveState& state_;
    const RecipeBays& bays_;
    std::optional<LotStock> readyStock_;  // Both gone while the floor is uniform.
    std::optional<LotStock> shelfStock_;
    IndexedArray<Recipe, Product> products_;
    // Every stock's counts and capacities, held here by bay while the floor lives, where a team can take from all its
    // room's recipes at once and the counter from every recipe.
    BayCounts raw_;
    BayCounts ready_;
    BayCounts shelved_;
    BayCounts rawCapacities_;
    BayCounts readyCapacities_;
    BayCounts shelfCapacities_;
    // The units of each team's and the counter's job, by bay, held here too. A room's teams only ever hold its own
    // recipes.
    std::array<BayCounts, Workplace::TeamAndCounterCount> jobs_;
    IndexedArray<CraftRoom, Room> rooms_;
    alignas(16) LaneArray<double> progress_{};
    IndexedArray<Place, double*> progressInShop_;
    IndexedArray<Place, BaySet> inJob_;  // The bays in the batch of each working team and the counter.
    int counterBatchSize_;
    // Counted while the floor lives, and added to each recipe's totals when it goes. Counts only grow, and every count
    // is in range, so that gives what adding each amount as it came would give. The units crafted and sold come a
    // batch at a time, and are kept by bay, up to the cap of every count.
    IndexedArray<Recipe, std::int64_t> produced_{};
    BayCounts crafted_;
    BayCounts sold_;
    // The bays of:
    BaySet unlocked_;
    BaySet rareBays_;   // the recipes of the rooms that make their rare recipe,
    BaySet shelfRoom_;  // the unlocked recipes with room on the shelf,
    BaySet ordered_;    // the recipes that an order is still waiting for.
    PlaceSet working_;
    PlaceSet finishedCargo_;  // The teams and the counter whose cargo still holds the lots of a finished job.

    bool uniform_ = false;
    int salesToNextLook_ = 0;  // Until the floor looks again whether it is uniform.
    // While uniform: when each recipe's lot came into stock, counted in arrivals, and the recipe at which each
    // team's and the counter's batch began. The cargo of the jobs begun then is made when the floor goes.
    Arrivals readySince_{};
    Arrivals shelfSince_{};
    int arrivals_ = 0;
    IndexedArray<Place, Recipe> firstTurn_{};
    PlaceSet loadedUniform_;
    // The counter's last even sales of today's goods: sales in which every recipe on the shelf had more units than an
    // even share of the batch. The batch and its worth then follow from the cursor and from which recipes were on the
    // shelf, so a sale that comes round again needs neither the deal nor the sum. A busy shop begins its batches at
    // every recipe in turn, so the last two are kept for each recipe at which a batch begins.
    IndexedArray<Recipe, InTurn<UniformSale, 2>> evenSales_;
    UniformSale unevenSale_;                   // The sale under way, if it is not kept among the even ones.
    const UniformSale* saleInHand_ = nullptr;  // The counter's job, while the floor is uniform and the counter busy.
    PlaceSet worthTrying_;  // The teams and the counter that may have got work since they last looked.
};

}  // namespace Quorvel::Core
