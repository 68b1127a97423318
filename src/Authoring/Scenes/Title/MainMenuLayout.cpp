#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutMainMenu(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
