#pragma once

#include <string>

namespace Quorvel::Core {

/// What an upgrade request would buy right now. All zero for a station that cannot be upgraded at all.
struct UpgradeQuote {
    int count = 0;  // Levels the gold pays for.
    int levelAfter = 0;
    double cost = 0;      // Of those levels together.
    double nextCost = 0;  // Of the next single level, affordable or not; 0 at the cap.
    double rateBefore = 0;
    double rateAfter = 0;

    bool operator==(const UpgradeQuote&) const = default;
};

/// Units per second along the chain, and the link that holds it back.
struct FlowSnapshot {
    double supplyRate = 0;
    double processingRate = 0;
    double retailRate = 0;  // In one room's snapshot, its delivery rate.
    double throughput = 0;
    double incomePerSecond = 0;
    std::string bottleneck{};  // "Production", "Processing", "Delivery" or "Retail".
};

/// What one span of time away produced.
struct OfflineResult {
    double simulatedSeconds = 0;
    double goldEarned = 0;
    int goodsProduced = 0;
    int goodsCrafted = 0;
    int goodsSold = 0;
    int essenceEarned = 0;
    bool capped = false;

    bool operator==(const OfflineResult&) const = default;
};

}  // namespace Quorvel::Core
