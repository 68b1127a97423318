#include "UI/WorldMap/WorldMapScreen.h"

namespace Quorvel::UI {

void WorldMapScreen::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void WorldMapScreen::Initialize() {}

void WorldMapScreen::Refresh(const Core::Economy& /*game*/) {}

void WorldMapScreen::Open() {}

void WorldMapScreen::Close() {}

void WorldMapScreen::SelectLocation(int /*location*/) {}

bool WorldMapScreen::IsOpen() const {
    return false;
}

UiRect* WorldMapScreen::Root() const {
    return nullptr;
}

Button* WorldMapScreen::BackButton() const {
    return nullptr;
}

}  // namespace Quorvel::UI
