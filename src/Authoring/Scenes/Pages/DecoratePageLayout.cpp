#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutDecoratePage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
