#include "UI/Pages/DecoratePage.h"

namespace Quorvel::UI {

void DecoratePage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void DecoratePage::Refresh(const Core::Economy& /*game*/) {}

PageHeading DecoratePage::Heading(const Core::Economy& /*game*/) const {
    return {};
}

void DecoratePage::BeginDraft(int /*room*/) {}

}  // namespace Quorvel::UI
