#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutCharacterCreator(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
