/*
 * Passes each stage of the screen's life, binding, initialising and refreshing, on to its parts in
 * a fixed order.
 */
#include "UI/Gameplay/GameplayScreen.h"

namespace Quorvel::UI {

GameplayScreen::GameplayScreen(HudHost& hud, const VuruvovTitles& titles)
    : header(hud, titles),
      floor(hud),
      controls(hud, titles),
      shortcuts(hud),
      rooms(hud, titles),
      card(hud),
      dock(hud),
      glass(hud) {}

void GameplayScreen::Bind(ScreenBinder& ui, UiRect& root) {
    header.BuildHeader(ui, root);
    floor.Bind(ui, root);
    controls.Bind(ui, root);
    // Bound after the controls, so that the transition lies in front of them.
    floor.BindTransition(ui, root);
    shortcuts.Bind(ui, root);
    rooms.Bind(ui, root);
}

void GameplayScreen::Initialize() {
    floor.Initialize();
    rooms.Initialize();
    card.Initialize();
    // The dock refuses a screen without the holder that the floor's controls need too.
    dock.Initialize();
    controls.Initialize();
}

void GameplayScreen::Refresh(const Core::Economy& game) {
    header.Refresh(game);
    controls.Refresh(game);
    shortcuts.Refresh(game);
    rooms.Refresh(game);
    card.Refresh(game);
    dock.Refresh(game);
    // Glass goes last, so that what it hides or fades has the final word over the parts refreshed
    // before it.
    glass.Refresh(game);
}

}  // namespace Quorvel::UI
