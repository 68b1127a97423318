/*
 * Estimates the rates at which goods pass through production, the rooms' teams and the counter,
 * and names the stage that holds them back. Flow() caps each room's supply by its slower team,
 * then shares the counter among what the rooms deliver; both splits go through Allocate. Nothing
 * here changes the game's state.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {

double Economy::Sum(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Splits the capacity evenly, but gives no entry more than it demands; what small demands leave
// over goes to the rest. Demands 1, 4 and 7 with capacity 9: the share is 3, so 1 is served; 8 is
// left for two, so 4 is served; the last gets the remaining 4.
std::vector<double> Economy::Allocate(std::span<const double> demands, double capacity) {
    std::vector<double> shares(demands.size());
    std::vector<int> unserved(demands.size());
    std::iota(unserved.begin(), unserved.end(), 0);
    while (!unserved.empty()) {
        // Fixed for the whole round, although the loop below lowers the capacity, so that the
        // erasure picks exactly the entries that were served in full.
        const double share = capacity / static_cast<double>(unserved.size());
        const auto fits = [&](int entry) { return demands[entry] <= share; };
        for (const int entry : unserved) {
            shares[entry] = fits(entry) ? demands[entry] : share;
            if (fits(entry)) capacity -= demands[entry];
        }
        // When nothing fits, the remaining entries already hold their equal share, and another
        // round would repeat this one forever.
        if (std::erase_if(unserved, fits) == 0) break;
    }
    return shares;
}

FlowSnapshot Economy::RoomFlow(int room) const {
    FlowSnapshot flow{.processingRate = ProcessingRate(room), .retailRate = DeliveryRate(room)};
    for (const int recipe : RecipesInRoom(room)) flow.supplyRate += ProducerRate(recipe);
    flow.throughput = std::min({flow.supplyRate, flow.processingRate, flow.retailRate});
    // Ties go to the earlier stage: production before processing, processing before delivery.
    if (flow.supplyRate <= std::min(flow.processingRate, flow.retailRate)) {
        flow.bottleneck = "Production";
    } else {
        flow.bottleneck = flow.processingRate <= flow.retailRate ? "Processing" : "Delivery";
    }
    return flow;
}

bool Economy::DeliveryLimited() const {
    for (int room = 0; room < RoomCount; ++room) {
        if (RoomFlow(room).bottleneck == "Delivery") return true;
    }
    return false;
}

FlowSnapshot Economy::Flow() const {
    std::array<double, RecipeCount> supply{};
    for (int recipe = 0; recipe < RecipeCount; ++recipe) supply[recipe] = ProducerRate(recipe);
    FlowSnapshot flow{.supplyRate = Sum(supply), .processingRate = ProcessingRate(), .retailRate = SellingRate()};

    // Each room shares the slower of its two teams among its own recipes.
    std::array<double, RecipeCount> delivered{};
    double roomFlowTotal = 0;
    for (int room = 0; room < RoomCount; ++room) {
        // Other rooms' recipes stay at zero, so they take none of this room's capacity.
        std::array<double, RecipeCount> roomSupply{};
        for (const int recipe : RecipesInRoom(room)) roomSupply[recipe] = supply[recipe];
        const std::vector<double> shares = Allocate(roomSupply, std::min(ProcessingRate(room), DeliveryRate(room)));
        roomFlowTotal += Sum(shares);
        for (const int recipe : RecipesInRoom(room)) delivered[recipe] = shares[recipe];
    }

    // The counter is shared among everything that reaches the shelf.
    const std::vector<double> sold = Allocate(delivered, flow.retailRate);
    flow.throughput = Sum(sold);
    for (int recipe = 0; recipe < RecipeCount; ++recipe) flow.incomePerSecond += sold[recipe] * CraftedValue(recipe);

    // The counter is tested first, then whether the rooms pass on all the supply. With supply 10,
    // rooms passing 8 and a counter of 9, neither holds, so a team is to blame. Epsilon keeps
    // rounding in the sums from deciding.
    if (flow.retailRate < roomFlowTotal - Epsilon) {
        flow.bottleneck = "Retail";
    } else if (flow.supplyRate <= roomFlowTotal + Epsilon) {
        flow.bottleneck = "Production";
    } else {
        // One room held back by delivery is enough, even if processing limits another.
        flow.bottleneck = DeliveryLimited() ? "Delivery" : "Processing";
    }
    return flow;
}

}  // namespace Quorvel::Core
