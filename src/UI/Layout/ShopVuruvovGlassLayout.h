#pragma once

#include <array>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"

namespace Quorvel::UI {

/// Switches the gameplay screen to the compact glass style, and names what that style adds. Any reference may be empty.
class ShopVuruvovGlassLayout final : public Component {
public:
    bool configured = false;

    // The header
    Handle<UiRect> wallet;
    Handle<Text> locationTitle;
    Handle<Text> roomTitle;
    Handle<Text> orderReadyBadge;
    /// The way back to the title screen during the tour.
    Handle<Button> tutorialMenuButton;

    // The Station page
    Handle<Text> stationLevel;
    Handle<Text> stationCost;
    Handle<Text> stationGain;
    Handle<Text> stationRateLabel;
    Handle<Text> stationMilestoneTitle;

    // The Orders page; the figures are by order slot
    Handle<Text> orderCollectTotal;
    std::array<Handle<Text>, 5> orderGoldRewards;
    std::array<Handle<Text>, 5> orderEssenceRewards;
    std::array<Handle<Text>, 5> orderGemRewards;

    // The Settings page
    Handle<Button> optionsMainMenuButton;

    /// Objects of the classic layout that this style never shows.
    std::vector<Handle<UiRect>> hiddenHudElements;
    /// The panels that vanish when the floor must be clear.
    std::vector<Handle<UiGroup>> gameplayChrome;

    QUORVEL_AUTHORED(ShopVuruvovGlassLayout, Component, configured, wallet, locationTitle, roomTitle, orderReadyBadge,
                     tutorialMenuButton, stationLevel, stationCost, stationGain, stationRateLabel,
                     stationMilestoneTitle, orderCollectTotal, orderGoldRewards, orderEssenceRewards, orderGemRewards,
                     optionsMainMenuButton, hiddenHudElements, gameplayChrome)
};

}  // namespace Quorvel::UI
