/*
 * Declares a popup page of fixed help text that holds no state of its own.
 */
#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// How to play.
class JournalPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    PageHeading Heading(const Core::Economy& game) const override;
};

}  // namespace Quorvel::UI
