#include "UI/MainMenu/MainMenuView.h"

namespace Quorvel::UI {

void MainMenuView::Initialize(HudHost* /*host*/) {}

void MainMenuView::RefreshView() {}

void MainMenuView::DisposeView() {}

void MainMenuView::CreateDefaultLayout() {}

bool MainMenuView::HasRequiredBindings() const {
    return true;
}

UiRect* MainMenuView::Root() const {
    return &Object();
}

Button* MainMenuView::PlayButton() const {
    return nullptr;
}

}  // namespace Quorvel::UI
