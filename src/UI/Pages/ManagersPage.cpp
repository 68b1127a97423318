#include "UI/Pages/ManagersPage.h"

namespace Quorvel::UI {

void ManagersPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void ManagersPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading ManagersPage::Heading(const Core::Economy& /*game*/) const {
    return {"MANAGERS", "10 helpers · 2 free · 8 gem unlocks"};
}

void ManagersPage::ShowManagerPage(int /*page*/) {}

}  // namespace Quorvel::UI
