#include "UI/Pages/JournalPage.h"

namespace Quorvel::UI {

void JournalPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

PageHeading JournalPage::Heading(const Core::Economy& /*game*/) const {
    return {"HOW TO PLAY", "A little help for growing your quorvel."};
}

}  // namespace Quorvel::UI
