#include "UI/Gameplay/ShopHeader.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Utf8.h"
#include "Core/Economy.h"
#include "UI/Gameplay/FloorRules.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"
#include "UI/Shared/ShopVuruvovGlassLayout.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

void BindLogo(ScreenBinder& ui, UiRect& root, const ShopUiPalette& palette) {
    ui.Box(root, "Bottle badge", {80, 16, 56, 56}, palette.raised);
    ui.Box(root, "Stopper", {102, 22, 12, 6}, palette.gold);
    ui.Box(root, "Neck", {104, 28, 8, 10}, palette.paper);
    ui.Box(root, "Potion", {94, 38, 28, 26}, palette.mint);
    ui.Box(root, "Glint", {98, 42, 4, 10}, palette.paper);
    ui.Label(root, "Brand", "QUORVEL", {152, 14, 380, 38}, 28, palette.paper, Typeface::Display);
}

/// "2/4": the unlocked recipes of a view room, or in the shopfront, the unlocked products of the location.
std::string UnlockedShare(const Economy& game, int room) {
    if (room == ShopRoom) return fmt::format("{}/{}", game.CountUnlocked(), game.OfferedRecipeCount());
    const auto& recipes = Economy::RecipesInRoom(CraftRoomForVisual(room));
    const auto isUnlocked = [&](int recipe) { return game.State().recipes[recipe].unlocked; };
    return fmt::format("{}/{}", std::ranges::count_if(recipes, isUnlocked), recipes.size());
}

std::string RoomLine(const Economy& game, int room) {
    if (room == ShopRoom) return fmt::format("{} · Counter Lv. {}", RoomNames[room], game.State().counter.level);
    return fmt::format("{} · {} recipes", RoomNames[room], UnlockedShare(game, room));
}

std::string IncomeLine(const Economy& game, bool glass) {
    if (!game.IsShopOpen()) return glass ? "Shop closed" : "SHOP CLOSED";
    const std::string income = Decimals(game.Flow().incomePerSecond, 1);
    return glass ? fmt::format("+{} / sec", income) : fmt::format("{} g / sec", income);
}

}  // namespace

void ShopHeader::BuildHeader(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = hud_.Palette();
    BindLogo(ui, root, palette);
    town_ = &ui.Label(root, "Location", "VAZIZEZAV / SHOP 01", {152, 54, 380, 18}, 11, palette.muted);
    BindWallet(ui, root);
    ui.Button(root, "MainMenuButton", "MAIN MENU", {1300, 16, 156, 44}, palette.raised,
              [this] { hud_.ShowMainMenu(); });
    saveStatus_ = &ui.Label(root, "Save status", "", {1220, 64, 300, 18}, 10, palette.muted, Typeface::Body,
                            TextAlign::MiddleRight);
    notice_ = &ui.Label(root, "Notice", "", {152, 72, 1000, 16}, 11, palette.gold);
}

void ShopHeader::BindWallet(ScreenBinder& ui, UiRect& root) {
    const ShopUiPalette& palette = hud_.Palette();
    ui.Label(root, "Gold caption", "YOUR GOLD", {548, 14, 180, 16}, 12, palette.gold);
    gold_ = &ui.Label(root, "Gold", "", {548, 30, 190, 40}, 30, palette.gold, Typeface::Display);

    UiRect& flow = ui.Button(root, "FlowButton", "", {748, 12, 240, 58}, palette.panel, [this] {
                         hud_.OpenPage(Page::Flow);
                     }).Object();
    ui.Label(flow, "Income caption", "INCOME ESTIMATE  >", {12, 4, 216, 16}, 12, palette.muted);
    income_ = &ui.Label(flow, "Income", "", {12, 22, 216, 32}, 22, palette.mint, Typeface::Display);

    ui.Label(root, "Essence caption", "RESEARCH", {1008, 14, 140, 16}, 12, palette.lilac);
    essence_ = &ui.Label(root, "Essence", "", {1008, 30, 140, 40}, 27, palette.lilac, Typeface::Display);
    const auto openBoutique = [this] { hud_.OpenPage(Page::Boutique); };
    gemsLabel_ = ui.Button(root, "BoutiqueButton", "GEMS\n0", {1160, 12, 124, 52}, palette.lilac, openBoutique).label;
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
    if (titles_.vuruvovLayout && titles_.vuruvovLocationTitle) {
        titles_.vuruvovLocationTitle->SetText(Utf8::ToUpper(location));
        town_->SetText(RoomLine(game, room));
    } else {
        town_->SetText(fmt::format("{}  ·  {} {}", Utf8::ToUpper(location), UnlockedShare(game, room),
                                   room == ShopRoom ? "PRODUCTS" : "RECIPES"));
    }

    const ShopVuruvovGlassLayout* glass = hud_.GlassLayout();
    if (glass && glass->locationTitle) glass->locationTitle->SetText(location);
    if (glass && glass->roomTitle) glass->roomTitle->SetText(RoomTabs[room]);
}

void ShopHeader::RefreshNotice(const Economy& game) const {
    const std::string_view toast = hud_.Toast();
    notice_->SetText(toast.empty() && !game.IsShopOpen() ? "Finish the opening tour to start your shop." : toast);
    if (!hud_.UsesVuruvovGlassLayout()) return;

    const bool shown = !toast.empty() && !IsGlassCleared(hud_);
    notice_->Object().SetActive(shown);
    if (shown) notice_->Object().MoveToFront();
}

}  // namespace Quorvel::UI
