#pragma once

#include "Core/SaveState.h"

namespace Quorvel::Core {

/// A read-only copy of the pending offline summary. Later changes to the shop do not reach it.
class OfflineSummary {
public:
    explicit OfflineSummary(const OfflineSummaryState& state) : state_(state) {}

    double SimulatedSeconds() const { return state_.simulatedSeconds; }
    double GoldEarned() const { return state_.goldEarned; }
    int GoodsProduced() const { return state_.goodsProduced; }
    int GoodsCrafted() const { return state_.goodsCrafted; }
    int GoodsSold() const { return state_.goodsSold; }
    int EssenceEarned() const { return state_.essenceEarned; }
    bool Capped() const { return state_.capped; }

private:
    OfflineSummaryState state_;
};

}  // namespace Quorvel::Core
