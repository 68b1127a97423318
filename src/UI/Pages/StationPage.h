/*
 * Declares the page for the HUD's selected station, with one set of controls for a working station
 * and another for a locked one. Binding is split along the same line, and a refresh can pass a
 * StationReport to either a classic or a glass writer. The const refresh helpers change what the
 * bound controls show, not the page's own members.
 */
#pragma once

#include <array>

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

class StationReport;

/// The selected station: its upgrades, haste and research, or what unlocks it.
class StationPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    /// The levels that one click buys: 1, 10 or `Economy::AllAffordable`.
    int BulkAmount() const { return bulkAmount_; }
    // Only stores the choice; nothing is redrawn here, so labels and prices follow at a later
    // refresh.
    void SetBulkAmount(int amount) { bulkAmount_ = amount; }
    // Null until the button is bound, so callers must test the result.
    UiRect* UpgradeButton() const { return upgrade_.button ? &upgrade_.Object() : nullptr; }

private:
    void BindOperating(ScreenBinder& ui, UiRect& root);
    void BindActions(ScreenBinder& ui, UiRect& group);
    void BindLocked(ScreenBinder& ui, UiRect& root);
    // Asked of the HUD on each call, so the page holds no second copy of the selection.
    int Station() const { return Hud().SelectedStation(); }

    void ShowGoods(Image& picture) const;
    void RefreshBulkChoice() const;
    void RefreshActions(const Core::Economy& game) const;
    void WriteClassic(const StationReport& report) const;
    void WriteGlass(const StationReport& report, const ShopVuruvovGlassLayout& glass) const;
    void RefreshLocked(const Core::Economy& game) const;

    int bulkAmount_ = 1;
    std::shared_ptr<Sprite> counterGoods_;

    UiRect* operating_ = nullptr;
    Image* goods_ = nullptr;
    Text* rate_ = nullptr;
    Text* inventory_ = nullptr;
    Text* hint_ = nullptr;
    Text* effect_ = nullptr;
    UiRect* milestoneTrack_ = nullptr;
    UiRect* milestoneFill_ = nullptr;
    Text* nextMilestone_ = nullptr;
    std::array<LabelledButton, 3> bulk_;
    LabelledButton upgrade_;
    LabelledButton haste_;
    LabelledButton research_;
    LabelledButton workshop_;
    Text* counterNote_ = nullptr;

    UiRect* locked_ = nullptr;
    Image* lockedGoods_ = nullptr;
    Text* lockedDescription_ = nullptr;
    Text* lockedRequirements_ = nullptr;
    LabelledButton unlock_;
};

}  // namespace Quorvel::UI
