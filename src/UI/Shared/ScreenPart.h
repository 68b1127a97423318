#pragma once

#include "UI/Shared/Layer.h"

namespace Quorvel {
class UiRect;
namespace Core {
class Economy;
}
}  // namespace Quorvel

namespace Quorvel::UI {

class ScreenBinder;

/// What the HUD asks of each part of its screen, be it a page, an overlay or a layer over the whole screen: bind once,
/// wire once the whole screen is bound, and follow the shop while the layer it shows in is open.
class ScreenPart {
public:
    virtual ~ScreenPart() = default;

    /// Names the part's elements under `parent`. It also runs while authoring, when there is no session.
    /// A part whose references are authored on it names nothing.
    virtual void Bind(ScreenBinder& /*ui*/, UiRect& /*parent*/) {}
    /// Once in the game, after the whole screen is bound: the place to wire hand-authored controls.
    virtual void Initialize() {}
    /// Rewrites what it shows from the shop, every frame and as it opens.
    virtual void Refresh(const Core::Economy& game) = 0;
    /// The layer that must be open for it to be refreshed.
    virtual Layer ShownIn() const = 0;
};

}  // namespace Quorvel::UI
