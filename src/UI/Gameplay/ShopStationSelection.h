/*
 * Holds handles to a station card's panel, texts and buttons as plain data, with no logic of its
 * own; `QUORVEL_AUTHORED` names each of these fields again.
 */
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

/// The authored objects of the station card.
class ShopStationSelection final : public Component {
public:
    Handle<UiRect> panel;
    Handle<Text> title;
    Handle<Text> level;
    Handle<Text> details;
    Handle<Button> upgradeButton;
    Handle<Button> workshopButton;
    Handle<Button> closeButton;

    QUORVEL_AUTHORED(ShopStationSelection, Component, panel, title, level, details, upgradeButton, workshopButton,
                     closeButton)
};

}  // namespace Quorvel::UI
