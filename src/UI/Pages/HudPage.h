#pragma once

#include <string>

#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// The two lines above a page.
struct PageHeading {
    std::string title;
    std::string subtitle;
    bool showsSubtitle = true;
};

/// One popup page. It owns its controls, and changes the shop only through the session.
class HudPage {
public:
    explicit HudPage(HudHost& hud) : hud_(hud) {}
    HudPage(const HudPage&) = delete;
    HudPage& operator=(const HudPage&) = delete;
    virtual ~HudPage() = default;

    /// Names and wires the page's elements under `root`; the page's authored layout places and styles them.
    /// It also runs while authoring, when there is no session.
    virtual void Bind(ScreenBinder& ui, UiRect& root) = 0;
    /// Once in the game, after the whole screen is bound: the place to wire hand-authored controls.
    virtual void Initialize() {}
    /// Every frame while the page is open, and as it opens.
    virtual void Refresh(const Core::Economy& /*game*/) {}
    /// Asked after each refresh.
    virtual PageHeading Heading(const Core::Economy& game) const = 0;

protected:
    HudHost& Hud() const { return hud_; }
    ShopApp& App() const { return hud_.App(); }
    const ShopUiPalette& Palette() const { return hud_.Palette(); }

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
