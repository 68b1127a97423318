/*
 * Runs the world map, where the player looks at locations, unlocks them and travels.
 * `BuildWorldMap` binds most widgets, and `InitializeExpandedWorldMap` adds the last sign, the
 * last route and the badge button; both must have run before a refresh, which uses the widgets
 * unchecked. The screen's own state is `selectedLocation_` and `moveFailed_`, and the refresh
 * methods derive texts, colours and enabled buttons from these and the `Economy`. A journey passes
 * from the travel button through `ConfirmMapTravel` and the HUD's dialog to `Travel`, which closes
 * the map or leaves it open with a message.
 */
#include "UI/WorldMap/WorldMapScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Base/Utf8.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/RegionBadge.h"
#include "UI/WorldMap/MapIslands.h"
#include "UI/WorldMap/ShopWorldMapExpansion.h"

namespace Quorvel::UI {

using Core::Economy;

namespace {

constexpr Color SelectedFill = Color::Hex(0x625173);
constexpr std::string_view TravelRule = "Each location keeps its own shop. Unvisited shops pause.";

std::string_view StateOf(const Economy& game, int location) {
    // The active location is tested first, because an unlocked one would otherwise read "OPEN".
    if (location == game.State().activeLocation) return "YOU ARE HERE";
    if (game.IsLocationUnlocked(location)) return "OPEN";
    return game.CanUnlockLocation(location) ? "READY TO OPEN" : "LOCKED";
}

// Asks a different question by state: an unlocked location must allow travel, a locked one must be
// ready to unlock. The travel button and `ConfirmMapTravel` share this test, so they agree.
bool CanMoveTo(const Economy& game, int location) {
    return game.IsLocationUnlocked(location) ? game.CanTravelToLocation(location) : game.CanUnlockLocation(location);
}

/// One line for each room that the location features.
std::string MerchandiseOf(const Economy& game, int location) {
    std::vector<std::string> lines;
    for (const int room : Economy::FeaturedRooms(location)) {
        std::vector<std::string> names;
        // The name is asked for at the location being viewed, which need not be the active one.
        for (const int recipe : Economy::RecipesInRoom(room)) names.push_back(game.ProductName(recipe, location));
        lines.push_back(fmt::to_string(fmt::join(names, " · ")));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string RequirementsOf(const Economy& game, int location) {
    // An unfinished opening outranks everything else, so this line shows whichever location is
    // selected.
    if (!game.IsShopOpen()) return "Finish the opening tour to begin your journey.";
    if (!game.IsLocationUnlocked(location)) return game.LocationRequirements(location);
    return "Destination unlocked.\nThis shop keeps its progress. Other locations pause.";
}

std::string TravelTitle(const Economy& game, int location) {
    if (location == game.State().activeLocation) return "YOU ARE HERE";
    if (game.IsLocationUnlocked(location)) return "MOVE HERE  ·  FREE";
    // The price appears even when the unlock is not yet possible; `CanMoveTo` decides separately
    // whether the button can be pressed.
    return fmt::format("UNLOCK & MOVE  ·  {} g", Number(Economy::LocationDefinitions[location].unlockCost));
}

}  // namespace

void WorldMapScreen::BuildWorldMap(ScreenBinder& ui, UiRect& parent) {
    const Heading heading{.rootName = "WorldMap",
                          .prefix = "Map",
                          .breadcrumb = "QUORVEL  /  EXPANSION",
                          .title = "THE TRADING REALMS",
                          .introductionName = "Map introduction",
                          .introduction = "Grow your shop. Earn your next destination. Find new magic to sell.",
                          .backTitle = "<  BACK"};
    UiRect& root = BindLayer(ui, parent, heading, [this] { CloseWorldMap(); });
    BindRealm(ui, ui.MenuFrame(root, "Realm map"));
    BindDestination(ui, ui.MenuFrame(root, "Selected destination"));
    // The addresses of labels are kept for later refreshes, so the labels must live as long as
    // this screen uses them.
    wallet_ = &ui.Label(root, "Map wallet");
    status_ = &ui.Label(root, "Map status");
}

void WorldMapScreen::BindRealm(ScreenBinder& ui, UiRect& realm) {
    for (int row = 0; row < SeaRows; ++row) {
        for (int column = 0; column < SeaColumns; ++column) {
            // Glints run in diagonals: row 0 has columns 0, 3, 6 and so on, row 1 starts at column
            // 2. Each row of 18 holds 6, which makes 72 boxes in 12 rows.
            if (HasSeaGlint(row, column)) ui.Box(realm, fmt::format("Sea glint {}-{}", row, column));
        }
    }
    ui.Label(realm, "Map legend", "YOUR JOURNEY");
    // Route 0 joins locations 0 and 1, so the four islands bound here need three routes.
    for (int route = 0; route < std::ssize(RouteDots); ++route) BindRoute(ui, realm, route);
    for (int location = 0; location < BoundLocations; ++location) {
        BindMapIsland(ui, realm, location);
        locations_[location] = ui.Button(realm, fmt::format("Location{}Button", location), "",
                                         [this, location] { SelectLocation(location); });
    }
    travelRule_ = &ui.Label(realm, "Map travel rule", TravelRule);
}

void WorldMapScreen::BindRoute(ScreenBinder& ui, UiRect& realm, int route) {
    for (int dot = 0; dot < RouteDots[route]; ++dot) {
        // Route 0 binds "Trade route 0-0" to "Trade route 0-14". Every such box needs an `Image`,
        // because `RefreshRealm` colours the dots without a null check.
        routes_[route].push_back(ui.Box(realm, fmt::format("Trade route {}-{}", route, dot)).Get<Image>());
    }
}

void WorldMapScreen::BindDestination(ScreenBinder& ui, UiRect& panel) {
    name_ = &ui.Label(panel, "Destination name");
    description_ = &ui.Label(panel, "Destination description");
    ui.Label(panel, "Local collection heading", "LOCAL MERCHANDISE");
    merchandise_ = &ui.Label(panel, "Local merchandise");
    sales_ = &ui.Label(panel, "Destination sales");
    requirements_ = &ui.Label(panel, "Destination requirements");
    // The title stays empty until `RefreshDestination` writes it.
    travel_ = ui.Button(panel, "MapTravelButton", "", [this] { ConfirmMapTravel(); });
}

void WorldMapScreen::InitializeExpandedWorldMap() {
    const auto* expansion = hud_.Object().Get<ShopWorldMapExpansion>();
    if (!expansion) throw InvalidOperationException("Apply the v0.17 map authoring update before playing.");
    // `BindRealm` filled signs 0 to 3 and routes 0 to 2. The authored objects fill the last slot
    // of each array, sign 4 and route 3.
    locations_.back() = {expansion->locationButton, expansion->locationLabel};
    routes_.back() = expansion->route;
    badge_ = {expansion->achievementButton, expansion->achievementAction};

    expansion->locationButton->SetListener([this] {
        // Selecting changes fields alone; the refresh after it moves the highlight and rewrites
        // the destination panel.
        SelectLocation(LocationCount - 1);
        hud_.Refresh();
    });
    expansion->achievementButton->SetListener([this] {
        // The selection is read at the moment of the press, so one listener serves whichever
        // location is shown. A successful claim also clears an old travel failure, which lets the
        // status line show badge progress again.
        if (hud_.App().ClaimLocationAchievement(selectedLocation_)) moveFailed_ = false;
        hud_.Refresh();
    });
}

void WorldMapScreen::Open() {
    // `BuildWorldMap` has to come first, since there is no root to show before it.
    if (!Root()) throw InvalidOperationException("The authored map has not been bound.");
    // This also resets `moveFailed_`, so a failure from an earlier visit does not reappear.
    SelectLocation(hud_.Game().State().activeLocation);
    Show();
    hud_.RaiseLayer(Layer::Map);
    hud_.Refresh();
}

void WorldMapScreen::CloseWorldMap() {
    // Going back with a dialog open closes just the dialog and keeps the map.
    if (hud_.IsShowing(Layer::Confirmation)) return hud_.ClosePopup();
    hud_.CloseTransientUi();
    ReturnToShop();
}

void WorldMapScreen::ReturnToShop() {
    Hide();
    // Used after travel as well as after a plain close, so the floor under the map is redrawn in
    // case the active location has changed.
    hud_.RequestFloorRedraw();
    hud_.Refresh();
}

void WorldMapScreen::SelectLocation(int location) {
    // With five locations, 9 becomes 4 and -1 becomes 0, so the value can index the location
    // arrays without further checks.
    selectedLocation_ = std::clamp(location, 0, LocationCount - 1);
    moveFailed_ = false;
}

void WorldMapScreen::ConfirmMapTravel() {
    // The copy fixes the destination for the dialog: the text and the later action name the same
    // location even if the selection changes in between.
    const int location = selectedLocation_;
    // Asked again at the press, as the button's enabled state dates from the last refresh.
    if (!CanMoveTo(hud_.Game(), location)) return;
    const Core::LocationDefinition& destination = Economy::LocationDefinitions[location];
    const std::string price = hud_.Game().IsLocationUnlocked(location)
                                  ? "Return travel is free."
                                  : fmt::format("Unlock this destination for {} gold.", Number(destination.unlockCost));
    hud_.Confirm(fmt::format("Move to {}?", destination.name),
                 price + "\nGold, Essence and Gems are shared.\nEach shop keeps its progress. Unvisited shops pause.",
                 [this, location] { Travel(location); });
}

void WorldMapScreen::Travel(int location) {
    // A failed move keeps the map open, and the flag makes `RefreshExpandedMap` report it; success
    // clears the flag and returns to the shop.
    moveFailed_ = !hud_.App().TravelToLocation(location);
    if (!moveFailed_) ReturnToShop();
}

void WorldMapScreen::RefreshWorldMap(const Economy& game) {
    RefreshRealm(game);
    RefreshDestination(game);
    RefreshExpandedMap(game);
    wallet_->SetText(
        fmt::format("{} GOLD  /  {}", Number(game.State().gold), Utf8::ToUpper(game.ActiveLocationName())));
}

void WorldMapScreen::RefreshRealm(const Economy& game) const {
    const ShopUiPalette& palette = hud_.Palette();
    travelRule_->SetText(TravelRule);
    for (int location = 0; location < LocationCount; ++location) {
        // Covers all the signs, including the last one that came from the expansion.
        const LabelledButton& sign = locations_[location];
        sign.SetText(fmt::format("{}\n{}", Economy::LocationDefinitions[location].name, StateOf(game, location)));
        sign.SetFill(location == selectedLocation_ ? SelectedFill : palette.menuCard);
    }
    for (int route = 0; route < std::ssize(routes_); ++route) {
        // A route takes its colour from the location it leads to: route 2 turns mint once location
        // 3 is unlocked.
        const Color colour = game.IsLocationUnlocked(route + 1) ? palette.mint : palette.menuEdge;
        for (const Handle<Image>& dot : routes_[route]) dot->SetColor(colour);
    }
}

void WorldMapScreen::RefreshDestination(const Economy& game) const {
    const Core::LocationDefinition& destination = Economy::LocationDefinitions[selectedLocation_];
    name_->SetText(destination.name);
    description_->SetText(destination.description);
    merchandise_->SetText(MerchandiseOf(game, selectedLocation_));
    // `craftSpeed` is a factor, so 1.25 is shown as 125%. The sales count is that of the selected
    // location, not of the active one.
    sales_->SetText(fmt::format("{} local goods sold  ·  {}× base value\nCrafting speed: {}%",
                                Number(static_cast<double>(game.State().locationSales[selectedLocation_])),
                                Decimals(destination.valueMultiplier, 1), Decimals(destination.craftSpeed * 100, 0)));
    requirements_->SetText(RequirementsOf(game, selectedLocation_));
    travel_.SetInteractable(CanMoveTo(game, selectedLocation_));
    travel_.SetText(TravelTitle(game, selectedLocation_));
}

void WorldMapScreen::RefreshExpandedMap(const Economy& game) const {
    badge_.SetInteractable(game.CanClaimLocationAchievement(selectedLocation_));
    badge_.SetText(BadgeButtonText(game, selectedLocation_, "Badge earned", "Region badge"));
    // The failure message takes the place of the badge progress until another selection, a
    // successful claim or a successful move clears the flag.
    status_->SetText(moveFailed_ ? "Couldn't save the move. Your shop and gold are unchanged. Please try again."
                                 : fmt::format("{} · {}", Economy::LocationAchievementName(selectedLocation_),
                                               game.LocationAchievementProgress(selectedLocation_)));
}

}  // namespace Quorvel::UI
