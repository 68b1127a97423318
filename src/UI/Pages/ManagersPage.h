#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The ten managers, two to a page, each hired and cast by its own button.
class ManagersPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    int ManagerPage() const { return page_; }
    /// Stores the page as it is; one outside 0 to 4 shows no card.
    void SetManagerPage(int page) { page_ = page; }
    /// Turns to the nearest page that exists.
    void ShowManagerPage(int page);

private:
    int page_ = 0;
};

}  // namespace Quorvel::UI
