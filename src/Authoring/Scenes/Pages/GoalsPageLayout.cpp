#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutGoalsPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
