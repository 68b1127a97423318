#include "UI/Pages/CloudPage.h"

namespace Quorvel::UI {

void CloudPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void CloudPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading CloudPage::Heading(const Core::Economy& /*game*/) const {
    return {"YOUR CLOUD SAVE", "One account for your Android and iPhone shop."};
}

}  // namespace Quorvel::UI
