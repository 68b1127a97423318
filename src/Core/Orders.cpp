#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Core/Bounds.h"
#include "Core/Economy.h"

namespace Quorvel::Core {
namespace {

constexpr int SmallestNewOrder = 3;
constexpr int LargestOrder = 120;
/// An order asks for this many seconds of the shop's output, in turn by its id.
constexpr std::array OrderSeconds{35, 45, 55};
/// The reward, as a share of what the goods themselves are worth.
constexpr double RewardShare = 0.5;
constexpr int MaxEssenceReward = 3;

int EssenceFor(int quantity) {
    return 1 + (quantity >= 20 ? 1 : 0) + (quantity >= 50 ? 1 : 0);
}

/// The orders that ask for the recipe, or only those still waiting for it.
int CountOrders(const SaveState& state, int recipe, bool onlyUnfulfilled) {
    return static_cast<int>(std::ranges::count_if(state.orders, [&](const CustomerOrderState& order) {
        return order.id > 0 && order.recipe == recipe && !(onlyUnfulfilled && IsFulfilled(order));
    }));
}

}  // namespace

bool Economy::CanClaimOrder(int slot) const {
    if (!IsShopOpen() || slot < 0 || slot >= OrderSlotCount) return false;
    return state_->orders[slot].id > 0 && IsFulfilled(state_->orders[slot]);
}

int Economy::ReadyOrderCount() const {
    int ready = 0;
    for (int slot = 0; slot < OrderSlotCount; ++slot) ready += CanClaimOrder(slot) ? 1 : 0;
    return ready;
}

bool Economy::ClaimOrder(int slot) {
    if (!CanClaimOrder(slot)) return false;
    SaveState& state = *state_;
    state.gold = AddGold(state.gold, state.orders[slot].goldReward);
    state.essence = Add(state.essence, state.orders[slot].essenceReward);
    state.gems = Add(state.gems, 1);
    state.completedOrders = Add(state.completedOrders, 1);
    lastDiscovery_ = DiscoverRareRecipes();
    lastCustomizationUnlock_ = GrantCustomizationRewards(state);
    PlaceOrder(slot);
    return true;
}

int Economy::ClaimAllOrders() {
    // A claim touches its own slot only, so one pass meets exactly the orders that were ready at the start.
    int claimed = 0;
    std::string discovery;
    std::string customization;
    for (int slot = 0; slot < OrderSlotCount; ++slot) {
        if (!ClaimOrder(slot)) continue;
        ++claimed;
        // A claim without news must not erase the news of an earlier one.
        if (!lastDiscovery_.empty()) discovery = lastDiscovery_;
        if (!lastCustomizationUnlock_.empty()) customization = lastCustomizationUnlock_;
    }
    lastDiscovery_ = discovery;
    lastCustomizationUnlock_ = customization;
    return claimed;
}

void Economy::EnsureOrders() {
    SaveState& state = *state_;
    state.orders.resize(OrderSlotCount);
    // Every kept order is repaired before any new one is placed, so that new ids pass all the old ones.
    for (CustomerOrderState& order : state.orders) {
        if (order.id <= 0 || !IsRecipeUnlocked(order.recipe)) {
            order = {};
            continue;
        }
        order.id = BoundCount(order.id);
        state.orderSequence = std::max(state.orderSequence, order.id);
        order.quantity = ClampInt(order.quantity, 1, LargestOrder);
        order.delivered = ClampInt(order.delivered, 0, order.quantity);
        order.goldReward = BoundGold(order.goldReward);
        order.essenceReward = ClampInt(order.essenceReward, 0, MaxEssenceReward);
        if (order.customer.empty()) order.customer = CustomerFor(order.id);
    }
    for (int slot = 0; slot < OrderSlotCount; ++slot) {
        if (state.orders[slot].id == 0) PlaceOrder(slot);
    }
}

void Economy::PlaceOrder(int slot) {
    state_->orders[slot] = {};  // The order that leaves has no say in the next one.
    state_->orders[slot] = CreateOrder();
}

CustomerOrderState Economy::CreateOrder() {
    const int id = state_->orderSequence = Add(state_->orderSequence, 1);
    const int recipe = LeastRequestedRecipe((id - 1) % RecipeCount);
    const int rivals = CountOrders(*state_, recipe, true);
    const double wanted = std::ceil(OrderBaseRate(recipe) * OrderSeconds[id % std::ssize(OrderSeconds)] / (rivals + 1));
    const int quantity = static_cast<int>(Clamp(wanted, SmallestNewOrder, LargestOrder));
    return {.id = id,
            .recipe = recipe,
            .quantity = quantity,
            .essenceReward = EssenceFor(quantity),
            .goldReward = std::ceil(std::min(MaxGold, ProductValue(recipe) * quantity * RewardShare)),
            .customer = CustomerFor(id)};
}

/// Among equals, the first that is met on the way round from `firstRecipe`.
int Economy::LeastRequestedRecipe(int firstRecipe) const {
    int chosen = 0;
    int fewest = std::numeric_limits<int>::max();
    for (int offset = 0; offset < RecipeCount; ++offset) {
        const int recipe = (firstRecipe + offset) % RecipeCount;
        const int requests = CountOrders(*state_, recipe, false);
        if (IsRecipeUnlocked(recipe) && requests < fewest) {
            chosen = recipe;
            fewest = requests;
        }
    }
    return chosen;
}

/// The recipe's units per second through its weakest link, with each shared station split evenly.
double Economy::OrderBaseRate(int recipe) const {
    const int room = RoomForRecipe(recipe);
    const auto unlocked = [this](int other) { return IsRecipeUnlocked(other); };
    const int inRoom = std::max(1, static_cast<int>(std::ranges::count_if(RecipesInRoom(room), unlocked)));
    const int inShop = std::max(1, CountUnlocked());
    return std::min(
        {ProducerRate(recipe), ProcessingRate(room) / inRoom, DeliveryRate(room) / inRoom, SellingRate() / inShop});
}

const std::string& Economy::CustomerFor(int orderId) {
    return Customers[(orderId - 1) % std::ssize(Customers)];
}

}  // namespace Quorvel::Core
