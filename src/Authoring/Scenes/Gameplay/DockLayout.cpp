#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutDock(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
