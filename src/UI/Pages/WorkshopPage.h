#pragma once

#include <array>

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// One crafting room's specialization and rare recipe.
class WorkshopPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    void SetRoom(int craftRoom) { room_ = craftRoom; }

private:
    void BindSpecializations(ScreenBinder& ui, UiRect& root);
    void BindRareRecipe(ScreenBinder& ui, UiRect& root);
    void RefreshSpecializations(const Core::Economy& game) const;
    void RefreshRareRecipe(const Core::Economy& game) const;
    /// Lights a choice up while it is in force.
    void Mark(const LabelledButton& choice, bool chosen) const;

    int room_ = 0;
    Text* requirement_ = nullptr;
    /// Speed, quality and bulk.
    std::array<LabelledButton, 3> specializations_;
    Text* modeStatus_ = nullptr;
    Text* rareTitle_ = nullptr;
    Text* rareDescription_ = nullptr;
    Text* rareProgress_ = nullptr;
    Text* rareInventory_ = nullptr;
    LabelledButton normalRecipe_;
    LabelledButton rareRecipe_;
};

}  // namespace Quorvel::UI
