/*
 * Declares a page that keeps pointers to the widgets of each room's card, filled by Bind and read
 * by Refresh.
 */
#pragma once

#include <array>

#include "Core/Catalogue.h"
#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The book of the five rare recipes.
class RecipesPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

private:
    struct Card {
        Graphic* frame = nullptr;
        Text* name = nullptr;
        Text* progress = nullptr;
    };

    // Indexed by room number; the pointers are null until Bind.
    std::array<Card, Core::Catalogue::RoomCount> cards_;
};

}  // namespace Quorvel::UI
