#include "UI/Gameplay/PageShortcuts.h"

namespace Quorvel::UI {

void PageShortcuts::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void PageShortcuts::Refresh(const Core::Economy& /*game*/) {}

}  // namespace Quorvel::UI
