/*
 * Paints one room at a time into a texture that lives as long as the workshop or until `Dispose`.
 * The setters only store choices, in `style_` and `colors_`; the picture changes at the next
 * `Render`, which combines them with its inputs into a `Frame` and hands that to one painter after
 * another. The static queries use none of this state and pass straight through to free functions.
 */
#include "Presentation/PixelWorkshop.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Presentation/CraftingTiers.h"
#include "Presentation/Decorations.h"
#include "Presentation/Familiars.h"
#include "Presentation/Frame.h"
#include "Presentation/ProductCatalog.h"
#include "Presentation/RegionalArt.h"
#include "Presentation/ResidentManagers.h"
#include "Presentation/RoomCustomization.h"
#include "Presentation/RoomViews.h"
#include "Presentation/StationLayout.h"

namespace Quorvel::Presentation {
namespace {

// Indexed by `Frame::room` without a check, so the order must match the room numbers and a new
// room needs its painter here.
constexpr std::array RoomViews{DrawPotionLab, DrawScriptorium,    DrawStaffWorkshop,
                               DrawShopfront, DrawEnchantingRoom, DrawCrystalWorkshop};

}  // namespace

PixelWorkshop::PixelWorkshop(std::shared_ptr<const Quorvel::Texture> atlas)
    : atlas_(std::move(atlas)),
      texture_(std::make_shared<Quorvel::Texture>(Width, Height, TextureFilter::Point,
                                                  "Quorvel single-floor pixel workshop")) {
    Render({.selected = 0});
}

void PixelWorkshop::Render(const RenderInputs& inputs) {
    if (!texture_) return;
    // The frame comes first because the theme lookup needs its room, and the theme is set before
    // the canvas is built from `colors_`, so it holds from the first pixel.
    const Frame frame(inputs, style_);
    colors_.SetTheme(style_.CustomizedTheme(frame.room, frame.theme));
    Canvas canvas(texture_->EditPixels(), atlas_.get(), colors_);

    RoomViews[frame.room](canvas, frame);
    // The catalog lays an opaque backdrop over the back wall, so it has to follow the room view
    // and precede the painters below, whose work it would otherwise cover.
    if (frame.unlockedRecipes) DrawProductCatalog(canvas, frame);
    DrawRegionalArchitecture(canvas, frame);
    DrawRoomCustomization(canvas, frame);
    DrawResidentManagers(canvas, frame);
}

void PixelWorkshop::Dispose() {
    // Lets go of this object's reference only; a caller that copied the pointer from `Texture()`
    // keeps the last picture.
    texture_.reset();
}

void PixelWorkshop::SetCustomization(std::optional<std::span<const int>> roomThemes,
                                     std::optional<std::span<const int>> roomDecor, const MasterLooks& looks) {
    const auto themes = roomThemes.value_or(std::span<const int>());
    const auto decor = roomDecor.value_or(std::span<const int>());
    // Presence counts, not length: an empty array that was passed still turns customization on.
    style_.customizationEnabled = roomThemes || roomDecor;
    for (int room = 0; room < ViewRoomCount; ++room) {
        // The length is tested first because a missing entry and an unknown value differ. With two
        // themes given, rooms 0 and 1 use their own and room 2 onwards gets `FollowShopTheme`.
        // Each room is written on every call, so nothing is left from an earlier one.
        style_.customRoomThemes[room] =
            room < std::ssize(themes) ? Choice(themes[room], ThemeCount) : ShopStyle::FollowShopTheme;
        style_.customRoomDecor[room] = Choice(EntryOr(decor, room), ShopStyle::DecorCount);
    }
    style_.master = looks.InRange();
}

void PixelWorkshop::SetLocation(int location) {
    colors_.SetLocation(location);
}

void PixelWorkshop::SetCounterLevel(int level) {
    style_.counterLevel = std::clamp(level, 1, ShopStyle::MaxCounterLevel);
}

// Each query below is answered by the painter that draws the thing in question.

int PixelWorkshop::RoomForStation(int station) {
    // The `Presentation::` prefix here and below is essential: without it the name would find this
    // member, which would call itself without end.
    return Presentation::RoomForStation(station);
}

Rect PixelWorkshop::StationRegion(int station) {
    return Presentation::StationRegion(station);
}

Rect PixelWorkshop::StationTabRegion(int station) {
    return Presentation::StationTabRegion(station);
}

int PixelWorkshop::CraftingVisualTier(int level) {
    return Presentation::CraftingVisualTier(level);
}

int PixelWorkshop::ManagerRoom(int manager) {
    return Presentation::ManagerRoom(manager);
}

Rect PixelWorkshop::ManagerRegion(int manager) {
    return Presentation::ManagerRegion(manager);
}

Rect PixelWorkshop::ManagerLabelRegion(int manager) {
    return Presentation::ManagerLabelRegion(manager);
}

int PixelWorkshop::ManagerPortraitTile(int manager) {
    return Presentation::ManagerPortraitTile(manager);
}

Color32 PixelWorkshop::ManagerSpellColor(int manager) {
    return Presentation::ManagerSpellColor(manager);
}

bool PixelWorkshop::IsManagerVisible(int manager, int unlocked, std::span<const bool> hired) {
    return Presentation::IsManagerVisible(manager, unlocked, hired);
}

bool PixelWorkshop::IsManagerVisible(int manager, std::span<const bool> unlockedRecipes, std::span<const bool> hired) {
    return Presentation::IsManagerVisible(manager, unlockedRecipes, hired);
}

Rect PixelWorkshop::DecorationRegion(int room) {
    return Presentation::DecorationRegion(room);
}

std::shared_ptr<Texture> PixelWorkshop::CreateArcaneMasterPortrait(const MasterLooks& looks) {
    return Presentation::CreateArcaneMasterPortrait(looks);
}

void PixelWorkshop::UpdateArcaneMasterPortrait(Quorvel::Texture* target, const MasterLooks& looks, float time) {
    Presentation::UpdateArcaneMasterPortrait(target, looks, time);
}

double PixelWorkshop::PetPosition(double time) {
    return Presentation::PetPosition(time);
}

bool PixelWorkshop::PetFacingLeft(double time) {
    return Presentation::PetFacingLeft(time);
}

}  // namespace Quorvel::Presentation
