/*
 * Lays out the bottom dock with its four tabs, the drawer of rooms above it, and the button that
 * collects orders. LayOutDock fetches the ShopV017Controls holder once, and each step stores in it
 * the controls it has made.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Gameplay/GameplayLayers.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::Authoring {
namespace {

// Shared by the dock and the room drawer, both pinned to the bottom with no sideways offset, so
// that their sides line up.
constexpr float DockWidth = 520;
/// Under the dock, which ends the bottom bar.
constexpr float DockGap = LayoutHeight - BottomBarTop - BottomBarHeight;

void AddTabs(const ScreenDraft& draft, UI::ShopV017Controls& controls) {
    // Not in the chrome, which takes no input under the room drawer: the tab that opens the drawer also closes it.
    const Element dock =
        GlassPanel(ShopView(draft).Add("Bottom dock").Pin(Anchor::Bottom, 0, DockGap, DockWidth, BottomBarHeight));
    controls.bottomBar = dock.Object();

    const Grid tabs{{8, 8, DockWidth - 16, 76}, 4};
    const auto addTab = [&](int place, std::string name, std::string_view title, std::string_view icon) -> Button& {
        const Element tab = TabButton(dock.Add(std::move(name)).At(tabs[place]), icon).Say(title);
        // The classic dock turns a tab bright and recolours only its icon, which a label could not be read on.
        if (draft.IsClassic()) IconOf(IconOnly(tab, icon, title), icon).Centred(48, 48);
        return tab.As<Button>();
    };
    controls.roomsButton = addTab(0, "BottomRoomsButton", "Rooms", "home");
    controls.locationsButton = addTab(1, "BottomLocationsButton", "Locations", "map");
    controls.optionsButton = addTab(2, "BottomOptionsButton", "Options", "settings-cog");
    controls.managersButton = addTab(3, "BottomManagersButton", "Managers", "users");

    // The badge is a child of the button and so moves with it. It has to come after the tabs,
    // since addTab's result fills managersButton.
    const Element badge = Element(*controls.managersButton).Add("Managers badge").Pin(Anchor::TopRight, 4, 4, 40, 24);
    controls.managersBadge = Badge(badge, Palette.mint).As<Text>();
}

/// The button of a room, over the hollow that it leaves at a location without that room.
Button& AddRoomEntry(Element drawer, int room, const Rect& area) {
    // The shop's own room is told apart first; only the others go through CraftRoomForVisual to
    // find a product.
    const std::string_view picture = room == UI::ShopRoom ? "gold" : ProductPicture(UI::CraftRoomForVisual(room));
    // Made before the entry, so that the entry lies over it; inset by 2 on each side, it does not
    // show round the entry's edge.
    const Element hollow = Well(drawer.Add("Absent room").At(area.Inset(2, 2)));
    Picture(hollow.Add("Picture").Pin(Anchor::Top, 0, 14, 48, 48), picture).Colour(Palette.muted.WithAlpha(0.25f));
    Caption(hollow.Add("Caption").Across(4, 66, 4, 24)).Say("In other markets").Align(TextAlign::MiddleCenter);

    const Element entry = SecondaryButton(drawer.Add(fmt::format("RoomPicker{}Button", room)).At(area));
    Picture(entry.Add("Picture").Pin(Anchor::Top, 0, 16, 48, 48), picture);
    entry["Label"].Across(8, 68, 8, 28).FontSize(20).Say(UI::RoomTabs[room]);
    return entry.As<Button>();
}

void AddRoomDrawer(const ScreenDraft& draft, UI::ShopV017Controls& controls) {
    const Element drawer = Element(draft.root).Add("Room drawer").Pin(Anchor::Bottom, 0, 116, DockWidth, 328);
    controls.roomDrawer = GlassPanel(drawer).Hide().Object();
    Title(drawer.Add("Room drawer title").At(24, 16, 400, 48)).FontSize(28).Say("ROOMS");
    const Element close = QuietButton(drawer.Add("CloseRoomsButton").Pin(Anchor::TopRight, 24, 16, 48, 48));
    controls.closeRoomsButton = IconOnly(close, "close", "Close").As<Button>();

    // 72 above and 232 of entries leave 24 of the drawer's 328 below them, the same as at the
    // sides.
    const Grid entries{{24, 72, DockWidth - 48, 232}, 3, 2};
    for (int place = 0; place < UI::ViewRoomCount; ++place) {
        // The order decides only the place in the drawer. The button's name and its slot in
        // roomButtons go by room: if room 3 comes first, it takes place 0 and roomButtons[3].
        const int room = UI::RoomNavigationOrder[place];
        controls.roomButtons[room] = AddRoomEntry(drawer, room, entries[place]);
    }
}

}  // namespace

void LayOutDock(const ScreenDraft& draft) {
    auto& controls = draft.Holder<UI::ShopV017Controls>();
    AddTabs(draft, controls);
    AddRoomDrawer(draft, controls);

    // In the chrome, unlike the dock, so it takes no input while the room drawer is open.
    const Element collect = Chrome(draft).Add("CollectAllOrdersButton").Pin(Anchor::TopRight, 24, 96, 264, 48);
    controls.collectAllButton = Priced(RewardButton(collect, "gift")).As<Button>();
    controls.collectAllLabel = collect["Label"].As<Text>();
}

}  // namespace Quorvel::Authoring
