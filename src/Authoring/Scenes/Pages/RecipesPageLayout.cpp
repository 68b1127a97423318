#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

void LayOutRecipesPage(const ScreenDraft& /*draft*/) {}

}  // namespace Quorvel::Authoring
