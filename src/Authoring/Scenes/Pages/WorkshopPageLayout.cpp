#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutWorkshopPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
