#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The rates along the chain, and the link that holds the shop back.
class FlowPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;
};

}  // namespace Quorvel::UI
