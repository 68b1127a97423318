/*
 * Tracks which themes and decor the player owns and which of them each of the six visual rooms
 * shows. `GrantCustomizationRewards` derives the earned items from the record's progress, while
 * bundles add the bought ones. The setters accept only owned items and report a change only when
 * something differs. `InitializeCustomization` repairs a loaded record in the same terms:
 * ownership is settled first, then the rooms are checked against it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

// The themes that play earns.
constexpr int OpeningTheme = 2;
constexpr int LibraryTheme = 1;
// `ThemeUnlockDescription` spells this number out in its text, so the two must change together.
constexpr int LibraryThemeOrders = 6;
constexpr int ScrollRoom = 1;

// The bounds test lets callers pass -1 or a list that is still too short, as an unrepaired record
// may hold; both count as not owned.
bool Holds(const std::vector<bool>& flags, int index) {
    return index >= 0 && index < std::ssize(flags) && flags[index];
}

bool ValidDecor(int decor) {
    return decor >= 0 && decor < Catalogue::DecorCount;
}

/// The first decoration that orders earn and the player lacks; 0 once there is none.
int NextOrderDecor(const SaveState& state) {
    for (int decor = 0; decor < Catalogue::DecorCount; ++decor) {
        // The positive targets rise with the index, so the first missing item is also the nearest.
        // `ownedDecor` must already have its full length here.
        if (Catalogue::DecorOrderTargets[decor] > 0 && !state.ownedDecor[decor]) return decor;
    }
    return 0;
}

bool Restyle(std::vector<int>& rooms, int room, int style) {
    // Choosing the style a room already has counts as no change, which keeps the promise that true
    // means the state changed.
    if (!Catalogue::ValidVisualRoom(room) || rooms[room] == style) return false;
    rooms[room] = style;
    return true;
}

std::string BundleOffer(const CosmeticBundleDefinition& bundle) {
    return fmt::format("{} bundle: {} gems (local preview)", bundle.name, bundle.gemCost);
}

}  // namespace

bool Economy::OwnsTheme(int theme) const {
    return Holds(state_->ownedThemes, theme);
}

bool Economy::OwnsDecor(int decor) const {
    return Holds(state_->ownedDecor, decor);
}

bool Economy::CanEquipTheme(int theme) const {
    // Equipping the active theme again is allowed while some room differs. With theme 2 active and
    // five of six rooms wearing it, the count is 5, so the action can still make the shop uniform.
    const bool everywhere =
        state_->activeTheme == theme && std::ranges::count(state_->roomThemes, theme) == VisualRoomCount;
    return IsShopOpen() && OwnsTheme(theme) && !everywhere;
}

bool Economy::EquipTheme(int theme) {
    if (!CanEquipTheme(theme)) return false;
    state_->activeTheme = theme;
    std::ranges::fill(state_->roomThemes, theme);
    return true;
}

int Economy::GetRoomTheme(int room) const {
    return ValidVisualRoom(room) ? state_->roomThemes[room] : 0;
}

int Economy::GetRoomDecor(int room) const {
    return ValidVisualRoom(room) ? state_->roomDecor[room] : 0;
}

bool Economy::SetRoomTheme(int room, int theme) {
    return IsShopOpen() && OwnsTheme(theme) && Restyle(state_->roomThemes, room, theme);
}

bool Economy::SetRoomDecor(int room, int decor) {
    return IsShopOpen() && OwnsDecor(decor) && Restyle(state_->roomDecor, room, decor);
}

int Economy::NextDecorOrderTarget() const {
    // Decor 0 has target 0, so the "none left" index gives 0 without a special case. With decor 1
    // and 2 owned, index 3 is next and gives 6.
    return DecorOrderTargets[NextOrderDecor(*state_)];
}

std::string Economy::NextDecorOrderName() const {
    const int decor = NextOrderDecor(*state_);
    return decor > 0 ? DecorNames[decor] : "All order decorations collected";
}

std::string Economy::ThemeUnlockDescription(int theme) {
    switch (theme) {
        case 0: return "Available from the start";
        case LibraryTheme: return "Claim 6 customer orders or discover Teleport Scroll";
        case OpeningTheme: return "Finish the tour and open your shop";
        default: break;
    }
    for (const CosmeticBundleDefinition& bundle : CosmeticBundles) {
        // The `theme > 0` test keeps an invalid -1 from matching a bundle that has no theme.
        if (theme > 0 && bundle.theme == theme) return BundleOffer(bundle);
    }
    return {};
}

std::string Economy::DecorUnlockDescription(int decor) {
    if (!ValidDecor(decor)) return {};
    if (const int orders = DecorOrderTargets[decor]; orders > 0) {
        return fmt::format("Claim {} customer order{}", orders, orders == 1 ? "" : "s");
    }
    for (const CosmeticBundleDefinition& bundle : CosmeticBundles) {
        if (std::ranges::count(bundle.decorIds, decor) > 0) return BundleOffer(bundle);
    }
    return "No decorative feature";
}

std::string Economy::GrantCustomizationRewards(SaveState& state) {
    // Resizing comes before any indexing, because the record may not have been repaired yet. A
    // closed shop gets the two default items and nothing more.
    state.ownedThemes.resize(ThemeCount);
    state.ownedDecor.resize(DecorCount);
    state.ownedThemes[0] = true;
    state.ownedDecor[0] = true;
    if (!state.shopOpened) return {};

    std::string granted;
    // Items already owned are skipped, so a name is returned only when it is newly granted. If the
    // sixth order earns both the library theme and decor 3, the result is their two names joined
    // by " + ".
    const auto grant = [&granted](std::vector<bool>& owned, int index, const std::string& name) {
        if (owned[index]) return;
        owned[index] = true;
        granted += granted.empty() ? name : " + " + name;
    };
    grant(state.ownedThemes, OpeningTheme, ThemeNames[OpeningTheme]);
    if (state.completedOrders >= LibraryThemeOrders || Holds(state.rareRecipes, ScrollRoom)) {
        grant(state.ownedThemes, LibraryTheme, ThemeNames[LibraryTheme]);
    }
    for (int decor = 0; decor < DecorCount; ++decor) {
        const int orders = DecorOrderTargets[decor];
        // Comparing with `>=` also grants targets that were passed earlier without a grant.
        if (orders > 0 && state.completedOrders >= orders) grant(state.ownedDecor, decor, DecorNames[decor]);
    }
    return granted;
}

void Economy::InitializeCustomization() {
    SaveState& state = *state_;
    state.roomThemes.resize(VisualRoomCount);
    state.roomDecor.resize(VisualRoomCount);
    state.ownedDecor.resize(DecorCount);
    state.ownedCosmeticBundles.resize(CosmeticBundleCount);
    // Granting an owned bundle again restores any of its items the record lacks. A bundle with
    // theme -1 passes only by its own flag, since `OwnsTheme` rejects negative indices.
    for (int bundle = 0; bundle < CosmeticBundleCount; ++bundle) {
        // A theme that was bought before there were bundles brings its bundle with it.
        if (OwnsCosmeticBundle(bundle) || OwnsTheme(CosmeticBundles[bundle].theme)) GrantCosmeticBundle(bundle);
    }
    // Must run before the rooms are checked, or a room wearing an earned but not yet recorded
    // theme would fall back to 0. The returned names are dropped, as repairs announce nothing.
    GrantCustomizationRewards(state);

    // Such a record takes its active theme, already checked by `InitializeCommerce`, for every
    // room. The version is stamped at the end, so this does not overwrite the player's room
    // choices on the next load.
    if (state.customizationVersion <= 0) std::ranges::fill(state.roomThemes, state.activeTheme);
    std::ranges::replace_if(
        state.roomThemes, [this](int theme) { return !OwnsTheme(theme); }, 0);
    std::ranges::replace_if(
        state.roomDecor, [this](int decor) { return !OwnsDecor(decor); }, 0);
    InitializeShopManager();
    state.customizationVersion = CustomizationVersion;
}

}  // namespace Quorvel::Core
