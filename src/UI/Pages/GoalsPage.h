#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

class ShopV017Controls;

/// The next guild goal, the renovation and the location's badge.
class GoalsPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

private:
    void ClaimGoal() const;
    void ConfirmRenovation() const;
    void RefreshGoal(const Core::Economy& game);
    void RefreshRenovation(const Core::Economy& game) const;
    void RefreshBadge(const Core::Economy& game) const;

    int goal_ = -1;  // The one shown; -1 once all are claimed.
    Text* title_ = nullptr;
    Text* progress_ = nullptr;
    Text* reward_ = nullptr;
    LabelledButton claim_;
    Text* requirement_ = nullptr;
    LabelledButton renovate_;
    const ShopV017Controls* controls_ = nullptr;
};

}  // namespace Quorvel::UI
