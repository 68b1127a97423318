/*
 * Places the classic room tabs and adds the two arrow buttons that step between rooms. The arrows
 * go into the shop view, and their holder receives both buttons together with its docking
 * settings.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Gameplay/GameplayLayers.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::Authoring {

void ClassicRoomTabs(const ClassicLook& look, Element root) {
    for (int place = 0; place < UI::ViewRoomCount; ++place) {
        // The name carries the room's number and the position its place in the navigation order.
        // Tabs are 242 apart, so place 1 starts at 322, leaving 12 after the first.
        look.Button(root, fmt::format("Room{}Button", UI::RoomNavigationOrder[place]),
                    {80.0f + 242 * static_cast<float>(place), 948, 230, 44}, Palette.panel, 14);
    }
}

void LayOutRoomNavigation(const ScreenDraft& draft) {
    auto& arrows = draft.Holder<UI::ShopRoomNavigation>();
    arrows.dockToSafeAreaEdges = true;
    arrows.safeAreaEdgeInset = 16;
    // Low enough for their tooltips to pass under the row of station tabs.
    arrows.verticalPosition = 0.46f;

    const auto addArrow = [&](const char* name, Anchor side) {
        // The inset is read from the holder, so it must be set before an arrow is added.
        return GlassButton(ShopView(draft).Add(name).Pin(side, arrows.safeAreaEdgeInset, 0, 64, 88));
    };
    arrows.previousButton = BackArrow(addArrow("PreviousRoomButton", Anchor::Left), "Previous room").As<Button>();
    arrows.nextButton = ForwardArrow(addArrow("NextRoomButton", Anchor::Right), "Next room").As<Button>();
}

}  // namespace Quorvel::Authoring
