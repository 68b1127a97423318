#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutStationPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
