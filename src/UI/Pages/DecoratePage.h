#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// A draft of one room's theme and decor, with its preview.
class DecoratePage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    /// Starts from the view room's present look.
    void BeginDraft(int room);
};

}  // namespace Quorvel::UI
