#include "UI/Gameplay/ShopHeader.h"

namespace Quorvel::UI {

void ShopHeader::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void ShopHeader::Refresh(const Core::Economy& /*game*/) {}

}  // namespace Quorvel::UI
