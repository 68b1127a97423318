#include "UI/Pages/FlowPage.h"

namespace Quorvel::UI {

void FlowPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void FlowPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading FlowPage::Heading(const Core::Economy& /*game*/) const {
    return {"HOW YOUR SHOP FLOWS", "Grow ingredients. Craft goods. Serve your customers."};
}

}  // namespace Quorvel::UI
