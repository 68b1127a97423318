#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutRoomNavigation(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
