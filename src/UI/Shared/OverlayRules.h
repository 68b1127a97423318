#pragma once

namespace Quorvel::UI {

class HudHost;

/// The shop is open, its tour is over, and no transition, splash or full-screen view hides it. Only then do the
/// overlays celebrate.
bool IsShopInView(const HudHost& hud);

}  // namespace Quorvel::UI
