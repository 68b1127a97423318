#pragma once

#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::Core {
struct CustomerOrderState;
}

namespace Quorvel::UI {

/// The card of one order slot, with its claim button.
class OrderCard {
public:
    /// Names a card's elements under the page's root.
    static OrderCard Bind(HudHost& hud, ScreenBinder& ui, UiRect& root, int slot);
    /// Takes on a hand-authored card with the same children; throws when one is missing.
    static OrderCard Adopt(HudHost& hud, UiRect& frame, int slot);

    void SetActive(bool active) const { frame_.SetActive(active); }
    void Refresh(const Core::Economy& game) const;

private:
    OrderCard(HudHost& hud, UiRect& frame, int slot) : hud_(hud), frame_(frame), slot_(slot) {}

    void WriteClassic(const Core::CustomerOrderState& order, bool ready) const;
    void WriteGlass(const Core::CustomerOrderState& order, bool ready, const ShopVuruvovGlassLayout& glass) const;

    HudHost& hud_;
    UiRect& frame_;
    int slot_;
    Text* customer_ = nullptr;
    Text* product_ = nullptr;
    Text* progress_ = nullptr;
    UiRect* track_ = nullptr;
    UiRect* fill_ = nullptr;
    Text* reward_ = nullptr;
    LabelledButton claim_;
};

}  // namespace Quorvel::UI
