#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutCloudPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
