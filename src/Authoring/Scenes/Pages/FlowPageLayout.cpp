#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutFlowPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
