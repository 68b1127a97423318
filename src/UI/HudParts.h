#pragma once

#include <optional>
#include <vector>

#include "UI/CharacterCreator/CharacterCreator.h"
#include "UI/Gameplay/GameplayScreen.h"
#include "UI/Gameplay/ShopTutorial.h"
#include "UI/Kit/ControlCues.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Layout/FocusScope.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Overlays/ShopEventNotifications.h"
#include "UI/Overlays/ShopExperienceHud.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"
#include "UI/Pages/ConfirmationDialog.h"
#include "UI/Pages/PopupFrame.h"
#include "UI/WorldMap/WorldMapScreen.h"

namespace Quorvel::UI {

/// What a `ShopHud` is made of. Only its own sources include this.
struct HudParts {
    explicit HudParts(HudHost& hud) : popup(hud), map(hud) {}

    PopupFrame popup;
    ConfirmationDialog dialog;
    WorldMapScreen map;
    std::optional<GameplayScreen> gameplay;
    std::optional<CharacterCreator> creator;  ///< The title screen's.
    std::optional<FocusScope> focus;          ///< There once the screen is bound.
    /// In the order in which they are refreshed; there once the screen is bound.
    std::vector<ScreenPart*> refreshed;

    // Authored components, any of which a screen may lack.
    Handle<ShopTutorial> tutorial;
    Handle<ShopExperienceHud> experience;
    Handle<ShopFeedbackOverlay> feedback;
    Handle<ShopEventNotifications> notices;
    Handle<ShopTooltipPresenter> tooltips;
    Handle<ShopVuruvovGlassLayout> glassLayout;
    Handle<FocusCue> focusRing;
};

}  // namespace Quorvel::UI
