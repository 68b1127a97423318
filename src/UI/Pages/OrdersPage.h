#pragma once

#include "UI/Pages/HudPage.h"

namespace Quorvel::UI {

/// The customer orders: three to a page, each claimed by its own button.
class OrdersPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    int OrderPage() const { return page_; }
    void SetOrderPage(int page) { page_ = page; }
    /// Turns to the nearest page that exists.
    void ShowOrderPage(int page);

private:
    int page_ = 0;
};

}  // namespace Quorvel::UI
