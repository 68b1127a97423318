#pragma once

#include <array>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

/// The gameplay controls that are authored by hand rather than bound by name. Each is wired by the dock, the floor
/// or the page that shows it. The screen refuses to author or to bind while one is empty (`RequireAuthoredHandles`).
class ShopV017Controls final : public Component {
public:
    // The dock and its room drawer
    Handle<UiRect> bottomBar;
    Handle<UiRect> roomDrawer;
    Handle<Button> roomsButton;
    Handle<Button> locationsButton;
    Handle<Button> optionsButton;
    Handle<Button> managersButton;
    Handle<Button> closeRoomsButton;
    std::array<Handle<Button>, 6> roomButtons;  ///< By view room.
    Handle<Button> collectAllButton;
    Handle<Text> collectAllLabel;
    Handle<Text> managersBadge;

    // The Orders page
    Handle<Button> orderCollectAllButton;
    Handle<Button> orderPreviousButton;
    Handle<Button> orderNextButton;
    Handle<Text> orderCollectAllLabel;
    Handle<Text> orderPageLabel;
    std::array<Handle<UiRect>, 2> extraOrderCards;  ///< Of slots 3 and 4.

    // Stations 23 to 25 on the floor
    std::array<Handle<Button>, 3> extraStationButtons;
    std::array<Handle<Button>, 3> extraTapTargets;
    std::array<Handle<Text>, 3> extraStationLabels;

    // The Settings page
    Handle<Button> optionsGoalsButton;
    Handle<Button> optionsRecipesButton;
    Handle<Button> optionsBoutiqueButton;
    Handle<Button> optionsHelpButton;

    // The Goals page
    Handle<Button> locationAchievementButton;
    Handle<Text> locationAchievementTitle;
    Handle<Text> locationAchievementProgress;
    Handle<Text> locationAchievementAction;

    QUORVEL_AUTHORED(ShopV017Controls, Component, bottomBar, roomDrawer, roomsButton, locationsButton, optionsButton,
                     managersButton, closeRoomsButton, roomButtons, collectAllButton, collectAllLabel, managersBadge,
                     orderCollectAllButton, orderPreviousButton, orderNextButton, orderCollectAllLabel, orderPageLabel,
                     extraOrderCards, extraStationButtons, extraTapTargets, extraStationLabels, optionsGoalsButton,
                     optionsRecipesButton, optionsBoutiqueButton, optionsHelpButton, locationAchievementButton,
                     locationAchievementTitle, locationAchievementProgress, locationAchievementAction)
};

}  // namespace Quorvel::UI
