#include "Authoring/Scenes/Layouts.h"
#include "Base/Errors.h"
#include "Engine/Scene/Engine.h"
#include "UI/Pages/PopupFrame.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {
namespace {

using PageLook = void (*)(const ClassicLook&, Element);

PageLook LookOf(UI::Page page) {
    switch (page) {
        case UI::Page::Station: return ClassicStationPage;
        case UI::Page::Goals: return ClassicGoalsPage;
        case UI::Page::Flow: return ClassicFlowPage;
        case UI::Page::Journal: return ClassicJournalPage;
        case UI::Page::Orders: return ClassicOrdersPage;
        case UI::Page::Workshop: return ClassicWorkshopPage;
        case UI::Page::Recipes: return ClassicRecipesPage;
        case UI::Page::Managers: return ClassicManagersPage;
        case UI::Page::Boutique: return ClassicBoutiquePage;
        case UI::Page::Settings: return ClassicSettingsPage;
        case UI::Page::Cloud: return ClassicCloudPage;
        case UI::Page::Decorate: return ClassicDecoratePage;
    }
    throw InvalidOperationException("There is no such page.");
}

/// Those that the popup offers on this screen.
void ClassicPages(const ClassicLook& look, Element panel) {
    for (int index = 0; index < UI::PageCount; ++index) {
        const auto page = static_cast<UI::Page>(index);
        if (!panel.Object().Child(UI::PageRootName(page))) continue;
        LookOf(page)(look, look.Rect(panel, UI::PageRootName(page), {28, 120, 584, 546}));
    }
}

}  // namespace

void LayOutClassicLook(const ScreenDraft& draft) {
    const ClassicLook look(draft.screen.Scene().Assets());
    look.Box(draft.screen, "Backdrop", WholeLayout, Palette.ink).Object().Stretch();
    const Element root = draft.root;
    root.Object().PlaceCentered(WholeLayout.Size());

    if (!draft.IsTitle()) {
        ClassicHeader(look, root);
        ClassicFloor(look, root);
        ClassicShortcuts(look, root);
        ClassicRoomTabs(look, root);
    }
    ClassicPopup(look, root);
    ClassicPages(look, root["PopupPanel"]);
    ClassicConfirmation(look, root);
    if (draft.IsTitle()) {
        ClassicMainMenu(look, root["MainMenu"]);
        ClassicCharacterCreator(look, root);
    }
    ClassicWorldMap(look, root);
    if (!draft.IsTitle()) ClassicTutorial(look, root);
}

}  // namespace Quorvel::Authoring
