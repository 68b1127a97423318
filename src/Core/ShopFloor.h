#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "Core/Economy.h"
#include "Core/IndexSet.h"
#include "Core/Lots.h"
#include "Core/RecipeCounts.h"
#include "Core/RoundRobin.h"

namespace Quorvel::Core {

/// Every place where a cycle runs, numbered in the order that cycles of the same instant complete.
namespace Workplace {

constexpr int Producer(int recipe) {
    return recipe;
}
constexpr int Crafting(int room) {
    return Catalogue::RecipeCount + 2 * room;
}
constexpr int Delivery(int room) {
    return Crafting(room) + 1;
}
inline constexpr int Counter = Crafting(Catalogue::RoomCount);
inline constexpr int Count = Counter + 1;
/// The workplaces after the producers: the teams and the counter.
inline constexpr int StationCount = Count - Crafting(0);
/// `Count` and a spare, so that cycles can be moved several at a time.
inline constexpr int Lanes = Count + 1;

constexpr bool IsProducer(int place) {
    return place < Catalogue::RecipeCount;
}
/// The room of a crafting or delivery team.
constexpr int RoomOf(int place) {
    return (place - Crafting(0)) / 2;
}

}  // namespace Workplace

/// How the floor numbers recipes among its counts and sets: by bay, a room's recipes in four bays side by side, in
/// ascending order, so that what a room's team does to each of its recipes is done to all of them at once. Turns still
/// go by recipe.
class RecipeBays {
public:
    static const RecipeBays& Get();

    int Of(int recipe) const { return bays_[recipe]; }
    int RecipeAt(int bay) const { return recipes_[bay]; }
    static constexpr int RoomOf(int bay) { return bay / RoomCounts::Size; }
    /// The recipes in these bays, as a set of recipes.
    IndexSet Recipes(IndexSet bays) const;
    /// The recipes of a room's bays in `mask`, one bit each, the room's first bay lowest.
    std::uint32_t Recipes(int room, std::uint32_t mask) const { return rooms_[room].recipes[mask]; }
    /// The room's bay, counted from its first, at which turns from the recipe `cursor` on begin.
    int FirstTurn(int room, int cursor) const { return rooms_[room].firstTurn[cursor & 31]; }

private:
    struct Room {
        std::array<std::uint32_t, 1 << RoomCounts::Size> recipes;
        std::array<std::uint8_t, 32> firstTurn;
    };
    std::array<int, Catalogue::RecipeCount> bays_{};
    std::array<int, Catalogue::RecipeCount> recipes_{};
    std::array<Room, Catalogue::RoomCount> rooms_{};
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

/// What the counter's batches are worth. Each is added up one unit at a time, in the order they were taken; but a
/// busy shop sells the same few batches over and over, so the last few sums are kept.
class SaleValues {
public:
    /// For a batch whose every share came out of a single lot of units worth `unitValue(place)` each, for the share at
    /// each place.
    template <typename UnitValue>
    double Of(const RoundRobin& batch, UnitValue unitValue);

private:
    struct Sale {
        int shares = -1;
        std::array<int, Catalogue::RecipeCount> units;
        std::array<double, Catalogue::RecipeCount> unitValues;
        double value;
    };
    InTurn<Sale, 4> sales_;
};

/// A sale of today's goods alone, as the counter starts it while the floor keeps no lots.
struct UniformSale {
    int cursor = -1;      // Where the batch began filling,
    IndexSet stocked;     // and the bays with goods on the shelf then.
    IndexSet recipes;     // The bays in the batch,
    RecipeCounts units;   // and its units of each.
    IndexSet deliveries;  // The delivery teams of their rooms, which may then find room on the shelf.
    int firstTurn = 0;
    int nextTurn = 0;
    double value = 0;
    // What each share earns where the shop stands, in turn order, and how many units they hold in all.
    std::array<double, Catalogue::RecipeCount> earnings;
    int shares = 0;
    int total = 0;
};

/// Moves goods along the chain by starting and completing jobs. It knows nothing of time.
///
/// It lives for one tick or tap. No level, price or choice can change in that time, so it reads each of them once,
/// and it retries an idle station only after something happened that could give it work. It also holds the progress
/// of every cycle, the count of every stock, the units of every job and what each recipe has produced, crafted and
/// sold meanwhile, and puts them into the shop when it goes: until then the shop's own figures for them are out of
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

    /// The workplaces whose cycles are running: producers with room for ingredients, and stations with a job.
    IndexSet Working() const { return working_; }
    /// Held here while the floor lives, side by side, so that a step can move them all at little cost.
    double& Progress(int place) { return progress_[place]; }
    /// The spare lane stands at 0.
    std::array<double, Workplace::Lanes>& Progress() { return progress_; }

    /// Gives every idle station a job if there are goods for it, and returns the stations that took one.
    IndexSet StartJobs();
    /// Ends the cycles of working places, which have reached their end at the same instant, and passes their goods on.
    void Complete(IndexSet places);

private:
    struct Product {
        int room = 0;
        int harvest = 0;  // Ingredients per cycle.
        double craftedValue = 0;
    };

    struct Room {
        IndexSet recipes;  // The unlocked ones.
        int batchSize = 0;
        bool rare = false;
        double craftSpeed = 1;
        double dispatchSpeed = 1;
    };

    void ReadProduct(int recipe);
    void ReadRoom(int room);
    void ReadStation(int place, StationState& station);
    void ReadOrders();
    StationState& Station(int place);

    static constexpr int Job(int place) { return place - Workplace::Crafting(0); }
    bool ShouldTry(int place);
    void StartProcessing(int room);
    void StartDelivery(int room);
    /// Deals a room team's batch from what each of the room's recipes offers.
    RoundRobin DealRoom(int room, int cursor, RoomCounts offers) const;
    /// Whether the shelf has room for one of the room's recipes. A delivery team has no work until it does.
    bool HasShelfRoom(int room) const { return !(rooms_[room].recipes & shelfRoom_).Empty(); }
    void StartSelling();
    void StartUniformSale();
    /// Deals the counter's batch, and returns it; none if the shelf is empty.
    const UniformSale* DealUniformSale(int cursor, IndexSet stocked, bool even);
    /// The lot that today's units of the recipe come in.
    ProductLot Goods(int recipe, int quantity) const;
    /// Stops keeping the lots if each recipe's units in stock are a single lot of today's goods, and each job's cargo
    /// holds one such lot for each share, in turn order.
    void TryUniform();
    bool Uniform(const LotStock& stock, const RecipeCounts& counts, std::array<int, Catalogue::RecipeCount>& since);
    bool Uniform(int place, const StationState& station);
    /// Makes the lots again from the counts, as they would have been kept.
    void WriteUniformLots();
    void WriteStock(std::vector<ProductLot>& lots, const RecipeCounts& counts,
                    const std::array<int, Catalogue::RecipeCount>& since) const;
    /// Notes, while uniform, the recipes that had no units in stock, and so no lot, when a job brought them some. Their
    /// lots come at the end of the list, in turn order from the job's first share.
    void NoteArrivals(IndexSet arrived, int firstTurn, std::array<int, Catalogue::RecipeCount>& since);

    /// Starts the station's job on the dealt batch. `take(recipe, units, lot)` moves the goods of each share and, if
    /// the shares are loaded as they are, writes the share's cargo lot.
    template <typename Take>
    void BeginJob(int place, StationState& station, const RoundRobin& batch, bool loadsShares, Take take);
    /// Starts a room team's job, while the floor keeps no lots, on all that each of the room's recipes offers. That is
    /// what the deal gives when the batch has room for every unit offered.
    void BeginWholeJob(int place, int room, StationState& station, RoomCounts offers);
    static bool HoldsWholeShares(const LotStock& stock, const RoundRobin& batch);
    double LoadUnitByUnit(StationState& station, LotStock& stock, const RoundRobin& batch) const;
    ProductLot TakeOneLot(LotStock& stock, int recipe) const;

    void CompleteProducer(int recipe);
    void CompleteProcessing(int room);
    void CompleteDelivery(int room);
    void CompleteSelling();
    /// Works out the earnings and the total of a sale whose bays, units and first turn are known.
    void AddUpShares(UniformSale& sale) const;
    int CreditUniformSale();
    void CreditOrderSales(int recipe, int amount);
    void ClearJob(int place, StationState& station);

    const Economy& game_;
    SaveState& state_;
    const RecipeBays& bays_;
    std::optional<LotStock> readyStock_;  // Both gone while the floor is uniform.
    std::optional<LotStock> shelfStock_;
    std::array<Product, Catalogue::RecipeCount> products_;
    // Every stock's counts and capacities, held here by bay while the floor lives, where a team can take from all its
    // room's recipes at once and the counter from every recipe.
    RecipeCounts raw_;
    RecipeCounts ready_;
    RecipeCounts shelved_;
    RecipeCounts rawCapacities_;
    RecipeCounts readyCapacities_;
    RecipeCounts shelfCapacities_;
    // The units of each station's job, by bay, held here too. A room's teams only ever hold its own recipes.
    std::array<RecipeCounts, Workplace::StationCount> jobs_;
    std::array<Room, Catalogue::RoomCount> rooms_;
    alignas(16) std::array<double, Workplace::Lanes> progress_{};
    std::array<double*, Workplace::Count> progressInShop_;
    std::array<IndexSet, Workplace::Count> inJob_;  // The bays in each working station's batch.
    int counterBatchSize_;
    SaleValues saleValues_;
    // Counted while the floor lives, and added to each recipe's totals when it goes. Counts only grow, and every count
    // is in range, so that gives what adding each amount as it came would give. The units crafted and sold come a
    // batch at a time, and are kept by bay, up to the cap of every count.
    std::array<std::int64_t, Catalogue::RecipeCount> produced_{};
    RecipeCounts crafted_;
    RecipeCounts sold_;
    // Sets of bays:
    IndexSet unlocked_;
    IndexSet rareRecipes_;  // Those of the rooms that make their rare recipe.
    IndexSet shelfRoom_;    // The unlocked recipes with room on the shelf.
    IndexSet ordered_;      // The recipes that an order is still waiting for.
    IndexSet working_;
    IndexSet finishedCargo_;  // The stations whose cargo still holds the lots of a finished job.

    bool uniform_ = false;
    int salesToNextLook_ = 0;  // Until the floor looks again whether it is uniform.
    // While uniform: when each recipe's lot came into stock, counted in arrivals, and the recipe at which each
    // station's batch began. The cargo of the jobs begun then is made when the floor goes.
    std::array<int, Catalogue::RecipeCount> readySince_{};
    std::array<int, Catalogue::RecipeCount> shelfSince_{};
    int arrivals_ = 0;
    std::array<int, Workplace::Count> firstTurn_{};
    IndexSet loadedUniform_;
    // The counter's last even sales of today's goods: sales in which every recipe on the shelf had more units than an
    // even share of the batch. The batch and its worth then follow from the cursor and from which recipes were on the
    // shelf, so a sale that comes round again needs neither the deal nor the sum. A busy shop begins its batches at
    // every recipe in turn, so the last two are kept for each recipe at which a batch begins.
    std::array<InTurn<UniformSale, 2>, Catalogue::RecipeCount> evenSales_;
    UniformSale unevenSale_;                   // The sale under way, if it is not kept among the even ones.
    const UniformSale* saleInHand_ = nullptr;  // The counter's job, while the floor is uniform and the counter busy.
    IndexSet worthTrying_;                     // The stations that may have got work since they last looked for some.
};

}  // namespace Quorvel::Core
