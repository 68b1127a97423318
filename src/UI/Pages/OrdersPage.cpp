#include "UI/Pages/OrdersPage.h"

namespace Quorvel::UI {

void OrdersPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void OrdersPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading OrdersPage::Heading(const Core::Economy& /*game*/) const {
    return {"CUSTOMER ORDERS", "Sell matching goods, then claim your rewards."};
}

void OrdersPage::ShowOrderPage(int /*page*/) {}

}  // namespace Quorvel::UI
