#pragma once

#include <string>

#include "UI/Kit/ScreenBinder.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::UI {

/// The two lines above a page.
struct PageHeading {
    std::string title;
    std::string subtitle;
    bool showsSubtitle = true;
};

/// One popup page. It owns its controls, and changes the shop only through the session.
class HudPage : public ScreenPart {
public:
    explicit HudPage(HudHost& hud) : hud_(hud) {}
    HudPage(const HudPage&) = delete;
    HudPage& operator=(const HudPage&) = delete;

    /// Names and wires the page's elements under `root`; the page's authored layout places and styles them.
    void Bind(ScreenBinder& ui, UiRect& root) override = 0;
    /// While the page is open.
    void Refresh(const Core::Economy& /*game*/) override {}
    Layer ShownIn() const final { return Layer::Popup; }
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
