#include "UI/Pages/RecipesPage.h"

namespace Quorvel::UI {

void RecipesPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void RecipesPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading RecipesPage::Heading(const Core::Economy& /*game*/) const {
    return {"RARE RECIPES", "Claim orders to discover recipes. No gems needed."};
}

}  // namespace Quorvel::UI
