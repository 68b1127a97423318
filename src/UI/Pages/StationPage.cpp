#include "UI/Pages/StationPage.h"

namespace Quorvel::UI {

void StationPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void StationPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading StationPage::Heading(const Core::Economy& /*game*/) const {
    return {};
}

}  // namespace Quorvel::UI
