#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutFloor(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
