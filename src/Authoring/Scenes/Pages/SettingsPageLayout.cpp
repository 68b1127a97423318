#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutSettingsPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
