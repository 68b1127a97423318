#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutOrdersPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
