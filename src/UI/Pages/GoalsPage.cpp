#include "UI/Pages/GoalsPage.h"

namespace Quorvel::UI {

void GoalsPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void GoalsPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading GoalsPage::Heading(const Core::Economy& /*game*/) const {
    return {"THE GUILD JOURNAL", "Small goals, useful rewards and your next big beginning."};
}

}  // namespace Quorvel::UI
