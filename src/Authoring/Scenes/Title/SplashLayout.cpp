#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutSplash(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
