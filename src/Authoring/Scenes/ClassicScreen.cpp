/*
 * Builds the classic look for both kinds of screen: the title gets the main menu and character
 * creator, any other screen the header, floor, shortcuts, room tabs and tutorial. "PopupPanel"
 * and, on the title, "MainMenu" are looked up by name, so they must exist before those calls.
 */
#include "Authoring/Scenes/Layouts.h"
#include "Engine/Scene/Engine.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {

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
