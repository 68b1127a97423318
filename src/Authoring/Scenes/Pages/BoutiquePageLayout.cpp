#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutBoutiquePage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
