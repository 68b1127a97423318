#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The selected station: its upgrades, haste and research, or what unlocks it.
class StationPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    /// The levels that one click buys: 1, 10 or `Economy::AllAffordable`.
    int BulkAmount() const { return bulkAmount_; }
    void SetBulkAmount(int amount) { bulkAmount_ = amount; }
    UiRect* UpgradeButton() const { return upgrade_.button ? &upgrade_.Object() : nullptr; }

private:
    int bulkAmount_ = 1;
    LabelledButton upgrade_;
};

}  // namespace Quorvel::UI
