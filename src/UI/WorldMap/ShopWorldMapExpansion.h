#pragma once

#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

/// The hand-authored objects of the world map: the last location, the route to it, and the badge button.
class ShopWorldMapExpansion final : public Component {
public:
    Handle<Button> locationButton;
    Handle<Button> achievementButton;
    Handle<Text> locationLabel;
    Handle<Text> achievementAction;
    std::vector<Handle<Image>> route;

    QUORVEL_AUTHORED(ShopWorldMapExpansion, Component, locationButton, achievementButton, locationLabel,
                     achievementAction, route)
};

}  // namespace Quorvel::UI
