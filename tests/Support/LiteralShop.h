#pragma once

#include "Core/Economy.h"

namespace Quorvel::Testing {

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
