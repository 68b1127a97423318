#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Gems, boosts and cosmetic bundles. Nothing here costs real money.
class BoutiquePage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    void ShowCosmetics() { tab_ = 1; }

private:
    int tab_ = 0;
};

}  // namespace Quorvel::UI
