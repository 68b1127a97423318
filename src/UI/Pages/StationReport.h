#pragma once

#include <string>

#include "Core/Economy.h"
#include "Core/Stations.h"

namespace Quorvel::UI {

/// A station as it stands, with the upgrade on offer, in the words of the Station page. Valid for one refresh.
class StationReport {
public:
    /// `amount` is the levels asked for, or `Economy::AllAffordable`.
    StationReport(const Core::Economy& game, int station, int amount);

    bool IsCapped() const { return level_ >= cap_; }
    bool CanUpgrade() const { return quote_.count > 0; }
    /// The level as a share of the next milestone's.
    float MilestoneProgress() const;
    std::string Inventory() const;
    /// The present rate, or the rates before and after the upgrade with `arrow` between them.
    std::string Rate(std::string_view arrow) const;
    /// The gold missing for the next level; empty when none is.
    std::string Shortfall() const;
    /// Of the levels on offer, else of the next one; empty at the cap.
    std::string Price() const;

    // The classic layout

    std::string Subtitle() const;
    std::string Limit() const;
    std::string PricedUpgradeLabel() const;
    std::string UpgradeEffect() const;
    std::string MilestoneLine() const;

    // The glass layout

    std::string Level() const;
    std::string UpgradeLabel() const;
    std::string Gain() const;
    std::string RateCaption() const;
    std::string MilestoneTitle() const;
    std::string MilestoneReward() const;

private:
    bool IsCounter() const { return at_.IsCounter(); }
    int NextMilestone() const;
    /// "+12.5%"; empty without an upgrade to measure.
    std::string RateRise() const;

    const Core::Economy& game_;
    int station_;
    Core::Station at_;
    int level_;
    int cap_;
    Core::UpgradeQuote quote_;
};

}  // namespace Quorvel::UI
