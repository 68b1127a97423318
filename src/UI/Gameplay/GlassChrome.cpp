#include "UI/Gameplay/GlassChrome.h"

namespace Quorvel::UI {

void GlassChrome::Refresh(const Core::Economy& /*game*/) {}

}  // namespace Quorvel::UI
