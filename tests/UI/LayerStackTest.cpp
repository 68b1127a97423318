#include <gtest/gtest.h>

#include <algorithm>

#include "Support/TestGame.h"

namespace Quorvel::UI {
namespace {

using Runtime::ShopSceneKind;
using Testing::TestGame;

/// Those of the layers that show, from the front, by their place among their siblings.
std::vector<std::string> FromTheFront(const TestGame& game, std::vector<std::string> layers) {
    std::erase_if(layers, [&](const std::string& name) { return !game.Shows(name); });
    std::ranges::sort(layers, std::greater{}, [&](const std::string& name) { return game.Find(name).SiblingIndex(); });
    return layers;
}

using Layers = std::vector<std::string>;

TEST(LayerStack, AnOpeningLayerGoesWhereTheStackPutsIt) {
    TestGame title({.scene = ShopSceneKind::MainMenu});
    const Layers titleLayers{"MainMenu", "PopupBackdrop", "Confirmation overlay", "WorldMap", "CharacterCreator"};
    title.Hud().OpenMenuSettings();
    title.Hud().OpenNewShopConfirmation();
    title.Settle();
    EXPECT_EQ(FromTheFront(title, titleLayers), (Layers{"Confirmation overlay", "PopupBackdrop", "MainMenu"}));
    title.Hud().HandleBack();
    title.Hud().HandleBack();
    title.Hud().OpenWorldMap();
    title.Hud().Confirm("Sure?", "", nullptr);
    title.Settle();
    EXPECT_EQ(FromTheFront(title, titleLayers), (Layers{"Confirmation overlay", "WorldMap", "MainMenu"}));
}

TEST(LayerStack, TheToastAndTheTourStayInFrontOfAPageThatOpensLater) {
    {
        TestGame shop;
        shop.Hud().Notify("Fresh stock.", 5);
        shop.Settle();
        shop.Hud().OpenPage(Page::Settings);
        EXPECT_EQ(FromTheFront(shop, {"Notice", "PopupBackdrop"}), (Layers{"Notice", "PopupBackdrop"}));
    }
    // The tour's callout stays beside the page that its lesson opens.
    TestGame tour({.save = std::nullopt});
    tour.Click("StartTutorialButton");
    tour.Hud().OpenStation(0);
    tour.Settle();
    EXPECT_EQ(FromTheFront(tour, {"Tutorial guide", "PopupBackdrop"}), (Layers{"Tutorial guide", "PopupBackdrop"}));
}

TEST(LayerStack, TheRoomDrawerTakesTheKeyboardFromAPageButGoesAfterItOnBack) {
    TestGame game;
    ShopHud& hud = game.Hud();
    hud.OpenPage(Page::Settings);
    // The dock closes its drawer behind a page at the next refresh; until then both show.
    UiRect& drawer = *hud.Root()->Find<UiRect>("Room drawer");
    drawer.SetActive(true);
    hud.RefreshFocus();
    EXPECT_TRUE(game.Find(game.Focused()).IsInside(drawer));

    hud.HandleBack();
    EXPECT_FALSE(hud.IsPopupOpen());
}

}  // namespace
}  // namespace Quorvel::UI
