#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// Sound, saving, the policies and the ways to the other pages.
class SettingsPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;
};

}  // namespace Quorvel::UI
