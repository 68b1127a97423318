#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutTutorial(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
