#include "UI/CharacterCreator/CharacterCreator.h"

namespace Quorvel::UI {

void CharacterCreator::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void CharacterCreator::Refresh(const Core::Economy& /*game*/) {}

void CharacterCreator::Open() {}

void CharacterCreator::Close() {}

bool CharacterCreator::IsOpen() const {
    return false;
}

UiRect* CharacterCreator::Root() const {
    return nullptr;
}

Button* CharacterCreator::BackButton() const {
    return nullptr;
}

}  // namespace Quorvel::UI
