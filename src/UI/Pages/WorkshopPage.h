#pragma once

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
    int room_ = 0;
};

}  // namespace Quorvel::UI
