#pragma once

#include "UI/Shared/ScreenBinder.h"

namespace Quorvel::UI {

/// The full-screen map of the five locations, from which the player unlocks them and travels.
class WorldMapScreen {
public:
    explicit WorldMapScreen(HudHost& hud) : hud_(hud) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    /// Throws when the screen lacks its `ShopWorldMapExpansion`.
    void Initialize();
    /// Every frame while it is open.
    void Refresh(const Core::Economy& game);

    /// Shows the map at the active location. The HUD has already checked that it may.
    void Open();
    /// Closes the dialog over the map if there is one, else the map.
    void Close();
    /// Shows the nearest location that exists.
    void SelectLocation(int location);
    bool IsOpen() const;
    UiRect* Root() const;
    Button* BackButton() const;

private:
    HudHost& hud_;
};

}  // namespace Quorvel::UI
