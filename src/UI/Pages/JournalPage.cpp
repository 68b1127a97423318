/*
 * Builds the help page from fixed text and three buttons, which open the recipe book, replay the
 * tutorial or close the popup. Nothing here depends on the economy, so Bind writes it all once and
 * the base class's empty Refresh is enough.
 */
#include "UI/Pages/JournalPage.h"

#include "Application/ShopApp.h"

namespace Quorvel::UI {
namespace {

constexpr std::string_view Instructions =
    "The SHOP is home: sell goods and collect customer orders.\n"
    "Gather materials → craft → deliver → sell → earn rewards.\n\n"
    "At crafting level 10, choose Speed, Quality or Bulk.\n"
    "Completed orders discover rare recipes and earn gems.\n\n"
    "Gems open optional boosts and cosmetic room themes.\n"
    "Every room works while you visit elsewhere or go offline.";

}  // namespace

void JournalPage::Bind(ScreenBinder& ui, UiRect& root) {
    ui.Label(root, "Instructions", Instructions);
    ui.Button(root, "RecipesButton", "RARE RECIPE BOOK", [this] { Hud().OpenPage(Page::Recipes); });
    // Enters the shop before the replay is started, so the tour does not begin from another view.
    ui.Button(root, "ReplayTutorialButton", "SHOW ME AROUND", [this] {
        Hud().EnterShop();
        App().ReplayTutorial();
    });
    ui.Label(root, "Help settings hint",
             "Sound and save options are in Settings.\nLook for the small gear in the top-right corner.");
    ui.Button(root, "CloseHelpButton", "BACK", [this] { Hud().ClosePopup(); });
}

PageHeading JournalPage::Heading(const Core::Economy& /*game*/) const {
    return {"HOW TO PLAY", "A little help for growing your quorvel."};
}

}  // namespace Quorvel::UI
