#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutStationCard(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
