#include "UI/Pages/WorkshopPage.h"

#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {

void WorkshopPage::Bind(ScreenBinder& /*ui*/, UiRect& /*root*/) {}

void WorkshopPage::Refresh(const Core::Economy& /*game*/) {}

PageHeading WorkshopPage::Heading(const Core::Economy& /*game*/) const {
    return {std::string(RoomNames[VisualRoomForCraft(room_)]),
            "Choose how this workshop crafts. Switching is always free."};
}

}  // namespace Quorvel::UI
