/*
 * Joins the parts of the gameplay screen into one ScreenPart. Bind and then Initialize must both
 * have run before the first Refresh, because the floor's controls fill their station slots in
 * those two steps.
 */
#pragma once

#include "UI/Gameplay/BottomDock.h"
#include "UI/Gameplay/FloorControls.h"
#include "UI/Gameplay/GlassChrome.h"
#include "UI/Gameplay/PageShortcuts.h"
#include "UI/Gameplay/RoomNavigator.h"
#include "UI/Gameplay/ShopFloor.h"
#include "UI/Gameplay/ShopHeader.h"
#include "UI/Gameplay/StationCard.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::UI {

/// Everything that the gameplay screen shows while no page is open.
struct GameplayScreen final : ScreenPart {
    // The controls keep both arguments by reference, so the HUD and the titles must outlive this
    // screen.
    GameplayScreen(HudHost& hud, const VuruvovTitles& titles);

    /// From back to front.
    void Bind(ScreenBinder& ui, UiRect& root) override;
    void Initialize() override;
    void Refresh(const Core::Economy& game) override;
    Layer ShownIn() const override { return Layer::Shop; }

    ShopHeader header;
    ShopFloor floor;
    FloorControls controls;
    PageShortcuts shortcuts;
    RoomNavigator rooms;
    StationCard card;
    BottomDock dock;
    GlassChrome glass;
};

}  // namespace Quorvel::UI
