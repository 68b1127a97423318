#pragma once

#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// The full-screen wardrobe in which the player designs and names the shop manager.
class CharacterCreator {
public:
    explicit CharacterCreator(HudHost& hud) : hud_(hud) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    /// Every frame while it is open.
    void Refresh(const Core::Economy& game);

    /// Shows the creator with the saved look as its draft. The HUD has already checked that it may.
    void Open();
    /// Drops the draft.
    void Close();
    bool IsOpen() const;
    UiRect* Root() const;
    Button* BackButton() const;

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
