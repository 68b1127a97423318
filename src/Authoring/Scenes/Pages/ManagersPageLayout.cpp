#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutManagersPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
