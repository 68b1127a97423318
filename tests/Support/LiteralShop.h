#pragma once

#include "Core/Economy.h"

namespace Quorvel::Testing {

/// How a batch is dealt in the plain way: at most `size` units, one at a time, each of the first recipe from the
/// workplace's cursor on for which `qualifies(recipe)` holds. A unit is counted into the batch, the cursor moves past
/// its recipe and `take(recipe)` moves the goods; the deal ends at the first unit for which no recipe qualifies.
template <typename Qualifies, typename Take>
void DealInTurn(Core::StationState& workplace, int size, Qualifies qualifies, Take take) {
    const auto takeTurn = [&] {
        for (int offset = 0; offset < Core::Economy::RecipeCount; ++offset) {
            const int recipe = (workplace.cursor + offset) % Core::Economy::RecipeCount;
            if (!qualifies(recipe)) continue;
            ++workplace.batch[recipe];
            workplace.cursor = (recipe + 1) % Core::Economy::RecipeCount;
            return recipe;
        }
        return -1;
    };
    for (int unit = 0; unit < size; ++unit) {
        const int taken = takeTurn();
        if (taken < 0) return;
        take(taken);
    }
}

/// The production chain in its plainest form: one unit at a time, everything worked out afresh at every step.
/// `Economy` must leave exactly the same state; the benchmarks show how much sooner it does.
class LiteralShop {
public:
    explicit LiteralShop(Core::Economy& game) : game_(game), state_(game.State()) {}

    void Tick(double seconds);
    bool TapProducer(int recipe);
    bool TapRoomProcessor(int room);
    bool TapCounter();

private:
    template <typename Visit>
    void ForEachRunningCycle(Visit visit);
    double TimeToNextEvent();
    void Decay(double seconds);
    void CompleteFinishedCycles();
    bool IsGrowing(int recipe) const;

    void StartJobs();
    void StartProcessing(int room);
    void StartDelivery(int room);
    void StartSelling();
    Core::ProductLot TakeOneLot(std::vector<Core::ProductLot>& stock, int recipe) const;

    void CompleteProducer(int recipe);
    void CompleteProcessing(int room);
    void CompleteDelivery(int room);
    void CompleteSelling();
    void CreditOrderSales(int recipe, int amount);

    Core::Economy& game_;
    Core::SaveState& state_;
};

}  // namespace Quorvel::Testing
