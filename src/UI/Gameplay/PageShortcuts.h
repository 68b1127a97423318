#pragma once

#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// The buttons around the floor that open pages, the map and the room decorator.
class PageShortcuts {
public:
    explicit PageShortcuts(HudHost& hud) : hud_(hud) {}

    void Bind(ScreenBinder& ui, UiRect& root);
    void Refresh(const Core::Economy& game);

private:
    HudHost& hud_;
    Text* goalNav_ = nullptr;
    Text* ordersNav_ = nullptr;
    LabelledButton decorateRoomButton_;
};

}  // namespace Quorvel::UI
