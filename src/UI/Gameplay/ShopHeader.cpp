/*
 * Builds the top of the shop screen and rewrites its texts from the economy and the HUD's state.
 * `BuildHeader` creates the labels and must come before `Refresh`, which uses them unchecked.
 * Wallet, location and notice are refreshed separately, and each adapts its wording or visibility
 * to the layout in use.
 */
#include "UI/Gameplay/ShopHeader.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Utf8.h"
#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

void BindLogo(ScreenBinder& ui, UiRect& root) {
    for (const char* part : {"Bottle badge", "Stopper", "Neck", "Potion", "Glint"}) ui.Box(root, part);
    ui.Label(root, "Brand", "QUORVEL");
}

/// "2/4": the unlocked recipes of a view room, or in the shopfront, the unlocked products of the location.
std::string UnlockedShare(const Economy& game, int room) {
    if (room == ShopRoom) return fmt::format("{}/{}", game.CountUnlocked(), game.OfferedRecipeCount());
    // View rooms are numbered apart from the economy's craft rooms, so the number is converted
    // before the lookup.
    const auto& recipes = Economy::RecipesInRoom(CraftRoomForVisual(room));
    const auto isUnlocked = [&](int recipe) { return game.State().recipes[recipe].unlocked; };
    return fmt::format("{}/{}", std::ranges::count_if(recipes, isUnlocked), recipes.size());
}

std::string RoomLine(const Economy& game, int room) {
    // The shopfront shows its counter level here, so the product share of `UnlockedShare` appears
    // only in the one-line form of `RefreshLocation`.
    if (room == ShopRoom) return fmt::format("{} · Counter Lv. {}", RoomNames[room], game.State().counter.level);
    return fmt::format("{} · {} recipes", RoomNames[room], UnlockedShare(game, room));
}

std::string IncomeLine(const Economy& game, bool glass) {
    // A closed shop shows no estimate at all. For an open one, an income text of 12.5 reads `+12.5
    // / sec` on glass and `12.5 g / sec` otherwise.
    if (!game.IsShopOpen()) return glass ? "Shop closed" : "SHOP CLOSED";
    const std::string income = Decimals(game.Flow().incomePerSecond, 1);
    return glass ? fmt::format("+{} / sec", income) : fmt::format("{} g / sec", income);
}

}  // namespace

void ShopHeader::BuildHeader(ScreenBinder& ui, UiRect& root) {
    BindLogo(ui, root);
    town_ = &ui.Label(root, "Location", "VAZIZEZAV / SHOP 01");
    BindWallet(ui, root);
    ui.Button(root, "MainMenuButton", "MAIN MENU", [this] { hud_.ShowMainMenu(); });
    saveStatus_ = &ui.Label(root, "Save status");
    notice_ = &ui.Label(root, "Notice");
}

void ShopHeader::BindWallet(ScreenBinder& ui, UiRect& root) {
    ui.Label(root, "Gold caption", "YOUR GOLD");
    gold_ = &ui.Label(root, "Gold");

    // The income caption and value are children of this button, so they belong to the control that
    // opens the Flow page.
    UiRect& flow = ui.Button(root, "FlowButton", "", [this] { hud_.OpenPage(Page::Flow); }).Object();
    ui.Label(flow, "Income caption", "INCOME ESTIMATE  >");
    income_ = &ui.Label(flow, "Income");

    ui.Label(root, "Essence caption", "RESEARCH");
    essence_ = &ui.Label(root, "Essence");
    // The starting text lasts until the first refresh, which replaces it with the bare number.
    gemsLabel_ = ui.Button(root, "BoutiqueButton", "GEMS\n0", [this] { hud_.OpenPage(Page::Boutique); }).label;
}

void ShopHeader::Refresh(const Economy& game) {
    RefreshWallet(game);
    RefreshLocation(game);
    RefreshNotice(game);
    saveStatus_->SetText(hud_.App().SaveStatus());
}

void ShopHeader::RefreshWallet(const Economy& game) const {
    const Core::SaveState& state = game.State();
    const bool glass = hud_.UsesVuruvovGlassLayout();
    gold_->SetText(Number(state.gold) + (glass ? "" : " g"));
    income_->SetText(IncomeLine(game, glass));
    essence_->SetText(Number(state.essence));
    gemsLabel_->SetText(Number(state.gems));
}

void ShopHeader::RefreshLocation(const Economy& game) const {
    const int room = hud_.ActiveRoom();
    const std::string location = game.ActiveLocationName();
    // With a separate title for the location, `town_` is free for the room line. Otherwise it
    // carries both, as in `NAME  ·  2/4 RECIPES`.
    if (titles_.vuruvovLayout && titles_.vuruvovLocationTitle) {
        titles_.vuruvovLocationTitle->SetText(Utf8::ToUpper(location));
        town_->SetText(RoomLine(game, room));
    } else {
        town_->SetText(fmt::format("{}  ·  {} {}", Utf8::ToUpper(location), UnlockedShare(game, room),
                                   room == ShopRoom ? "PRODUCTS" : "RECIPES"));
    }

    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    // Written in addition to the labels above, and each part only if the glass layout has it.
    if (glass && glass->locationTitle) glass->locationTitle->SetText(location);
    if (glass && glass->roomTitle) glass->roomTitle->SetText(RoomTabs[room]);
}

void ShopHeader::RefreshNotice(const Economy& game) const {
    const std::string_view toast = hud_.Toast();
    // A toast takes precedence over the standing hint, which appears only while the shop is
    // closed.
    notice_->SetText(toast.empty() && !game.IsShopOpen() ? "Finish the opening tour to start your shop." : toast);
    if (!hud_.UsesVuruvovGlassLayout()) return;

    // On glass only a real toast shows the line, so the opening hint is written but stays hidden.
    // Other layouts return above with the line's active state untouched.
    const bool shown = !toast.empty() && !IsGlassCleared(hud_);
    notice_->Object().SetActive(shown);
}

}  // namespace Quorvel::UI
