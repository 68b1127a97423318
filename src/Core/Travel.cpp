#include <algorithm>
#include <utility>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

/// The one place that lists which fields belong to a location's shop.
void SwapShop(SaveState& state, LocationShopState& shop) {
    std::swap(state.recipes, shop.recipes);
    std::swap(state.roomProcessors, shop.roomProcessors);
    std::swap(state.deliveries, shop.deliveries);
    std::swap(state.counter, shop.counter);
    std::swap(state.managers, shop.managers);
    std::swap(state.retainedRoomAccess, shop.retainedRoomAccess);
    std::swap(state.workshops, shop.workshops);
    std::swap(state.orders, shop.orders);
    std::swap(state.readyLots, shop.readyLots);
    std::swap(state.shopLots, shop.shopLots);
    std::swap(state.orderCreditCursor, shop.orderCreditCursor);
    std::swap(state.runGoldEarned, shop.runGoldEarned);
}

/// Moves the active shop out of the state, which has none until another is applied.
LocationShopState CaptureLocationShop(SaveState& state) {
    LocationShopState shop{.initialized = true};
    SwapShop(state, shop);
    return shop;
}

void ApplyLocationShop(SaveState& state, LocationShopState shop) {
    SwapShop(state, shop);
}

LocationShopState NewLocationShop() {
    SaveState fresh;
    return CaptureLocationShop(fresh);
}

bool IsStoredShop(const LocationShopState& shop) {
    return shop.initialized || !shop.recipes.empty();
}

/// `shop` is a `SaveState` or a `LocationShopState`. Goods still being crafted do not count.
template <typename Shop>
std::int64_t CountStockFrom(const Shop& shop, int location) {
    std::int64_t units = 0;
    const auto count = [&](const std::vector<ProductLot>& lots) {
        for (const ProductLot& lot : lots) units += lot.location == location ? lot.quantity : 0;
    };
    count(shop.readyLots);
    for (const StationState& delivery : shop.deliveries) count(delivery.cargo);
    count(shop.shopLots);
    count(shop.counter.cargo);
    return units;
}

}  // namespace

bool Economy::HasStoredLocationShop(int location) const {
    return ValidLocation(location) && IsStoredShop(state_->locationShops[location]);
}

bool Economy::CanTravelToLocation(int location) const {
    return IsShopOpen() && IsLocationUnlocked(location) && location != state_->activeLocation;
}

bool Economy::TravelToLocation(int location) {
    if (!CanTravelToLocation(location)) return false;
    SaveState& state = *state_;
    state.locationShops[state.activeLocation] = CaptureLocationShop(state);
    LocationShopState shop = std::exchange(state.locationShops[location], {});
    EnterShop(location, IsStoredShop(shop) ? std::move(shop) : NewLocationShop());
    lastDiscovery_.clear();
    return true;
}

/// Makes the shop the active one and repairs it under the rules of its own location.
void Economy::EnterShop(int location, LocationShopState shop) {
    state_->activeLocation = location;
    ApplyLocationShop(*state_, std::move(shop));
    Sanitize();
    InitializeLocalRoomAccess();
    InitializeWorkshops();
    EnsureOrders();
}

int Economy::LocationCounterLevel(int location) const {
    if (!IsLocationUnlocked(location)) return 0;
    if (location == state_->activeLocation) return state_->counter.level;
    return HasStoredLocationShop(location) ? state_->locationShops[location].counter.level : 1;
}

int Economy::LocationRecipeCount(int location) const {
    if (!IsLocationUnlocked(location)) return 0;
    if (location == state_->activeLocation) return CountUnlocked();
    if (!HasStoredLocationShop(location)) return 1;
    return static_cast<int>(std::ranges::count_if(state_->locationShops[location].recipes, &RecipeState::unlocked));
}

int Economy::LocationStockCount(int location) const {
    std::int64_t units = CountStockFrom(*state_, location);
    for (const LocationShopState& shop : state_->locationShops) units += CountStockFrom(shop, location);
    return BoundCount(units);
}

void Economy::InitializeLocationProgress() {
    SaveState& state = *state_;
    if (state.locationProgressVersion <= 0) {
        // One shop used to travel with the player. It settles at the first location.
        state.activeLocation = 0;
        state.locationShops.clear();
    }
    InitializeLocalRoomAccess();
    state.locationShops.resize(LocationCount);
    state.locationProgressVersion = LocationProgressVersion;

    // The repairs work on the active shop, so each stored one takes that place for a moment.
    const int home = state.activeLocation;
    LocationShopState homeShop = CaptureLocationShop(state);
    for (int location = 0; location < LocationCount; ++location) {
        LocationShopState shop = std::exchange(state.locationShops[location], {});
        if (location == home || !IsLocationUnlocked(location) || !IsStoredShop(shop)) continue;
        EnterShop(location, std::move(shop));
        state.locationShops[location] = CaptureLocationShop(state);
    }
    state.activeLocation = home;
    ApplyLocationShop(state, std::move(homeShop));
}

}  // namespace Quorvel::Core
