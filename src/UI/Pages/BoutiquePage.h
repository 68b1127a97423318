/*
 * Declares a HUD page whose content is split over a pair of tabs, with timed offers and cosmetic
 * cards each refreshed by a helper of their own. The text pointers start null, and the page keeps
 * no copy of the economy: both helpers take it as an argument.
 */
#pragma once

#include <array>

#include "Core/Catalogue.h"
#include "UI/Kit/TabPair.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Gems, boosts and cosmetic bundles. Nothing here costs real money.
class BoutiquePage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    // Only records the choice of the second tab, counted from 0; nothing is redrawn here.
    void ShowCosmetics() { tabs_.chosen = 1; }

private:
    struct CosmeticCard {
        Text* note = nullptr;
        LabelledButton unlock;
    };

    void BindGemPreviews(ScreenBinder& ui, UiRect& content);
    void BindTimedOffers(ScreenBinder& ui, UiRect& content);
    void BindCosmetics(ScreenBinder& ui, UiRect& content);
    void BindCosmeticCard(ScreenBinder& ui, UiRect& content, int bundle);
    void ConfirmCosmeticBundle(int bundle) const;
    void RefreshTimedOffers(const Core::Economy& game) const;
    void RefreshCosmeticCard(const Core::Economy& game, int bundle) const;

    TabPair tabs_;
    Text* balance_ = nullptr;
    // One button per preview amount in the catalogue, sized at compile time.
    std::array<LabelledButton, Core::Catalogue::PreviewGemBundleAmounts.size()> gemPreviews_;
    LabelledButton previewReward_;
    LabelledButton productionBoost_;
    Text* boostStatus_ = nullptr;
    std::array<CosmeticCard, Core::Catalogue::CosmeticBundleCount> cosmetics_;
};

}  // namespace Quorvel::UI
