/*
 * Credits the time a shop was away by running it through one Tick and reporting what changed.
 * AdvanceOffline measures a single gap; AdvanceOfflineWithSummary also adds longer gaps to a
 * summary kept in the save state, which PendingOfflineSummary hands out as a copy.
 * InitializeOfflineSummary repairs a stored summary.
 */
#include <algorithm>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

/// A shorter gap is credited without troubling the player with a summary.
constexpr double SummaryThresholdSeconds = 10;
constexpr double MaxSummarySeconds = 1e9;

}  // namespace

OfflineResult Economy::AdvanceOffline(double seconds) {
    if (!IsShopOpen()) return {};
    // A reference, not a copy: the figures read from it after Tick are the new ones, which is why
    // the old ones are set aside first.
    const SaveState& state = *state_;
    const double goldBefore = state.lifetimeGold;
    const std::int64_t producedBefore = TotalProduced();
    const std::int64_t craftedBefore = TotalCrafted();
    const int soldBefore = state.totalSold;
    const int essenceBefore = state.essence;

    const double span = Clamp(seconds, 0, MaxOfflineSeconds);
    Tick(span);
    return {.simulatedSeconds = span,
            .goldEarned = std::max(0.0, state.lifetimeGold - goldBefore),
            .goodsProduced = BoundCount(TotalProduced() - producedBefore),
            .goodsCrafted = BoundCount(TotalCrafted() - craftedBefore),
            .goodsSold = state.totalSold - soldBefore,
            .essenceEarned = state.essence - essenceBefore,
            .capped = Finite(seconds) && seconds > MaxOfflineSeconds};
}

OfflineResult Economy::AdvanceOfflineWithSummary(double seconds) {
    // The summary measures the gain in gold held, whereas the result measures lifetime earnings,
    // so the two can differ.
    const double goldBefore = state_->gold;
    const OfflineResult result = AdvanceOffline(seconds);
    // The gap has been credited by now; only the summary is skipped. Exactly 10 seconds still
    // counts as short, and a closed shop leaves here with 0.
    if (result.simulatedSeconds <= SummaryThresholdSeconds) return result;

    // Builds on a summary that is still pending: gaps of 600 and 900 seconds show as 1500.
    OfflineSummaryState summary = state_->offlineSummary.value_or(OfflineSummaryState{});
    summary.simulatedSeconds = std::min(MaxSummarySeconds, summary.simulatedSeconds + result.simulatedSeconds);
    summary.goldEarned = AddGold(summary.goldEarned, std::max(0.0, state_->gold - goldBefore));
    summary.goodsProduced = Add(summary.goodsProduced, result.goodsProduced);
    summary.goodsCrafted = Add(summary.goodsCrafted, result.goodsCrafted);
    summary.goodsSold = Add(summary.goodsSold, result.goodsSold);
    summary.essenceEarned = Add(summary.essenceEarned, result.essenceEarned);
    // Once one gap was capped, the whole summary stays marked so.
    summary.capped = summary.capped || result.capped;
    state_->offlineSummary = summary;
    return result;
}

std::optional<OfflineSummary> Economy::PendingOfflineSummary() const {
    if (!state_->offlineSummary) return std::nullopt;
    return OfflineSummary(*state_->offlineSummary);
}

void Economy::InitializeOfflineSummary() {
    std::optional<OfflineSummaryState>& summary = state_->offlineSummary;
    if (!summary) return;
    summary->simulatedSeconds = Clamp(summary->simulatedSeconds, 0, MaxSummarySeconds);
    summary->goldEarned = BoundGold(summary->goldEarned);
    // Goes through pointers so that the counts are repaired in place.
    for (int* count : {&summary->goodsProduced, &summary->goodsCrafted, &summary->goodsSold, &summary->essenceEarned}) {
        *count = BoundCount(*count);
    }
    // A save spells "no summary" as one of zeros.
    if (!IsShopOpen() || summary->simulatedSeconds <= 0) summary.reset();
}

}  // namespace Quorvel::Core
