#pragma once

#include <array>

#include "Core/Economy.h"
#include "Core/IndexSet.h"
#include "Core/Lots.h"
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

constexpr bool IsProducer(int place) {
    return place < Catalogue::RecipeCount;
}
/// The room of a crafting or delivery team.
constexpr int RoomOf(int place) {
    return (place - Crafting(0)) / 2;
}

}  // namespace Workplace

/// Moves goods along the chain by starting and completing jobs. It knows nothing of time.
///
/// It lives for one tick or tap. No level, price or choice can change in that time, so it reads each of them once,
/// and it retries an idle station only after something happened that could give it work.
class ShopFloor {
public:
    /// A cycle is complete at this progress, so that rounding cannot leave one a hair short for ever.
    static constexpr double Finished = 0.99999999;

    explicit ShopFloor(Economy& game);

    /// The workplaces whose cycles are running: producers with room for ingredients, and stations with a job.
    IndexSet Working() const { return working_; }
    double& Progress(int place) { return *progress_[place]; }

    /// Gives every idle station a job if there are goods for it, and returns the stations that took one.
    IndexSet StartJobs();
    /// Ends the cycle of a working place and passes its goods on.
    void Complete(int place);

private:
    struct Product {
        int room = 0;
        int harvest = 0;  // Ingredients per cycle.
        int rawCapacity = 0;
        int readyCapacity = 0;
        int shelfCapacity = 0;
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

    bool ShouldTry(int place);
    /// Offers a room's team its unlocked recipes in turn, `available(stock, product)` units of each, and starts the
    /// job on the batch dealt from them. False, and the team stays idle, when none has any to offer.
    template <typename Available>
    bool BeginRoomJob(int place, StationState& team, const Room& room, double speed, RoundRobin& batch,
                      Available available);
    void StartProcessing(int room);
    void StartDelivery(int room);
    void StartSelling();
    void BeginJob(int place, StationState& station, RoundRobin& batch, int size);
    static bool LoadWholeShares(StationState& station, LotStock& stock, const RoundRobin& batch);
    double LoadUnitByUnit(StationState& station, LotStock& stock, const RoundRobin& batch) const;
    ProductLot TakeOneLot(LotStock& stock, int recipe) const;

    void CompleteProducer(int recipe);
    void CompleteProcessing(int room);
    void CompleteDelivery(int room);
    void CompleteSelling();
    void CreditOrderSales(int recipe, int amount);
    void ClearJob(int place, StationState& station);

    const Economy& game_;
    SaveState& state_;
    LotStock readyStock_;
    LotStock shelfStock_;
    std::array<Product, Catalogue::RecipeCount> products_;
    std::array<Room, Catalogue::RoomCount> rooms_;
    std::array<double*, Workplace::Count> progress_;
    std::array<IndexSet, Workplace::Count> inJob_;  // The recipes in each working station's batch.
    int counterBatchSize_;
    IndexSet unlocked_;
    IndexSet ordered_;  // The recipes that an order is still waiting for.
    IndexSet working_;
    IndexSet worthTrying_;  // The stations that may have got work since they last looked for some.
};

}  // namespace Quorvel::Core
