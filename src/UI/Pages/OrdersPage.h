#pragma once

#include <vector>

#include "UI/Pages/HudPage.h"
#include "UI/Pages/OrderCard.h"

namespace Quorvel::UI {

class ShopV017Controls;

/// The customer orders: three to a page, each claimed by its own button.
class OrdersPage final : public HudPage {
public:
    using HudPage::HudPage;

    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    PageHeading Heading(const Core::Economy& game) const override;

    int OrderPage() const { return page_; }
    /// Turns to the nearest page that exists.
    void ShowOrderPage(int page);

private:
    void RefreshOrderPagination(const Core::Economy& game) const;
    void RefreshCollectAll(const Core::Economy& game) const;

    int page_ = 0;
    std::vector<OrderCard> cards_;  // By order slot.
    Text* summary_ = nullptr;
    const ShopV017Controls* controls_ = nullptr;
};

}  // namespace Quorvel::UI
