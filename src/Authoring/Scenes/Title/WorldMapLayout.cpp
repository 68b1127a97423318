#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutWorldMap(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
