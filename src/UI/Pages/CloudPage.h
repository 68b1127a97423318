#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Copies of the shop in the player's account.
class CloudPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;
};

}  // namespace Quorvel::UI
