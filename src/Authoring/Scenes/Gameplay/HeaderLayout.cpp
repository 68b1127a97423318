#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutHeader(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
