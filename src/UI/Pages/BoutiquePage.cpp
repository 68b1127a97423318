#include "UI/Pages/BoutiquePage.h"

namespace Quorvel::UI {

void BoutiquePage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void BoutiquePage::Refresh(const Core::Economy& /*game*/) {}

PageHeading BoutiquePage::Heading(const Core::Economy& /*game*/) const {
    return {"QUORVEL", "LOCAL PREVIEW · No real purchases or ads."};
}

}  // namespace Quorvel::UI
