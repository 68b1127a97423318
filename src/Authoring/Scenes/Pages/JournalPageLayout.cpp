#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutJournalPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
