#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Catalogue.h"
#include "Core/OfflineSummary.h"
#include "Core/Results.h"
#include "Core/SaveState.h"

namespace Quorvel::Core {

/// Every rule of the game, over one `SaveState`. It reads no clock and draws no random numbers.
///
/// An action returns true when it changed the state; a refusal returns false and changes nothing. Nearly every action
/// needs an open shop. No index is trusted: an invalid one gives false, 0, an empty quote or an empty text.
/// Each group below is defined in the source file it names.
class Economy : public Catalogue {
public:
    /// As the amount of an upgrade: as many levels as the gold pays for.
    static constexpr int AllAffordable = -1;
    /// As a location, where a default says so: the active one.
    static constexpr int ActiveLocation = -1;

    // ---- Economy.cpp

    /// A new game: a closed shop with its tour ahead.
    Economy();
    /// Takes over a record of any schema, then migrates and repairs it. Credits no time.
    explicit Economy(SaveState state);
    Economy(Economy&&) = default;
    Economy& operator=(Economy&&) = default;

    /// Hold no reference into the state across travel or renovation.
    SaveState& State() { return *state_; }
    const SaveState& State() const { return *state_; }
    /// Keeps the present record alive and unchanged once a renovation has replaced it.
    std::shared_ptr<const SaveState> SharedState() const { return state_; }
    static SaveState DeepCopyState(const SaveState& source) { return source.DeepCopy(); }

    bool IsShopOpen() const { return state_->shopOpened; }
    /// The rare recipe that the last order claim revealed; empty for none.
    const std::string& LastDiscovery() const { return lastDiscovery_; }
    /// The themes and decor that the last order claim granted, joined by " + "; empty for none.
    const std::string& LastCustomizationUnlock() const { return lastCustomizationUnlock_; }
    /// A crafting room is open while any of its recipes is unlocked.
    bool IsRoomOpen(int room) const;
    int CountUnlocked() const;

    // ---- Rates.cpp: a cycle rate is progress per second, any other rate is units per second.

    static double LevelSpeed(int level);
    /// Units per cycle of a producer or a crafting team.
    static int BatchSize(int level);
    /// The next level at which the batch grows.
    static int NextMilestone(int level);
    static int NextCounterMilestone(int level);
    static int CounterBatchSize(int level);
    int WorkshopBatchSize(int room, int level) const;
    int CounterPerkCount() const;
    double CounterStockValueMultiplier() const;
    std::string CounterPerkDescription() const;
    int RawCapacity(int recipe) const;
    /// Counts the units being crafted too.
    int ReadyCapacity(int recipe) const;
    /// The shelf; counts the units being delivered too.
    int FinishedCapacity(int recipe) const;
    double ProducerCycleRate(int recipe) const;
    double ProcessorCycleRate(int room) const;
    double BaseDeliveryCycleRate(int room) const;
    double DeliveryCycleRate(int room) const;
    double CounterCycleRate() const;
    double ProducerRate(int recipe) const;
    double ProducerRateAt(int recipe, int level) const;
    double ProcessingRate(int room) const;
    /// Of all rooms together.
    double ProcessingRate() const;
    double ProcessingRateAt(int room, int level) const;
    double DeliveryRate(int room) const;
    double SellingRate() const;
    double StationRateAt(Department department, int level) const;

    // ---- Flow.cpp

    FlowSnapshot Flow() const;
    FlowSnapshot RoomFlow(int room) const;
    bool DeliveryLimited() const;
    /// Shares a capacity fairly: small demands are met in full and the others split the rest evenly.
    static std::vector<double> Allocate(std::span<const double> demands, double capacity);
    static double Sum(std::span<const double> values);

    // ---- Research.cpp: what goods are worth, in gold per unit.

    static double ResearchValueMultiplier(int level);
    /// The factor that the recipe's next research level adds.
    double NextResearchMultiplier(int recipe) const;
    /// Before location, workshop and counter perks.
    double ProductValue(int recipe) const;
    /// The price fixed into a unit that is crafted now.
    double CraftedValue(int recipe) const;
    /// The price of units that an old save holds without a lot.
    double LegacyUnpricedProductValue(int recipe) const;
    /// In essence.
    int ResearchCost(int recipe) const;
    bool CanResearchRecipe(int recipe) const;
    bool ResearchRecipe(int recipe);

    // ---- Upgrades.cpp: `requested` is a number of levels or `AllAffordable`.

    /// The gold that raises a station from `level` to the next.
    double UpgradeCost(double basis, int level) const;
    UpgradeQuote QuoteProducer(int recipe, int requested = 1) const;
    UpgradeQuote QuoteRoomProcessor(int room, int requested = 1) const;
    UpgradeQuote QuoteProcessor(int requested = 1) const { return QuoteRoomProcessor(0, requested); }
    UpgradeQuote QuoteCounter(int requested = 1) const;
    bool UpgradeProducer(int recipe, int requested = 1);
    /// Raises the room's crafting and delivery teams together.
    bool UpgradeRoomProcessor(int room, int requested = 1);
    bool UpgradeProcessor(int requested = 1) { return UpgradeRoomProcessor(0, requested); }
    bool UpgradeCounter(int requested = 1);
    double RecipeUnlockCost(int recipe) const;
    bool CanUnlockRecipe(int recipe) const;
    bool UnlockRecipe(int recipe);

    // ---- Managers.cpp

    int CountManagers() const;
    /// Passive bonuses add up; of the running boosts only the strongest counts.
    double ManagerSpeed(Department department) const;
    double ManagerMultiplier(Department department) const { return ManagerSpeed(department); }
    /// In gems; infinite for an invalid manager.
    static double ManagerCost(int manager);
    bool CanHireManager(int manager) const;
    bool HireManager(int manager);
    bool CanActivateManager(int manager) const;
    bool ActivateManager(int manager);

    // ---- Production.cpp

    /// Runs an open shop for up to `MaxOfflineSeconds`. How a span is cut into calls matters only to rounding.
    void Tick(double seconds);
    /// A tap gives a quarter of a cycle. One on a team or the counter starts waiting jobs even when it is refused.
    bool TapProducer(int recipe);
    bool TapRoomProcessor(int room);
    bool TapProcessor() { return TapRoomProcessor(0); }
    bool TapCounter();
    double ProducerProgress(int recipe) const;
    double ProcessingProgress(int room = 0) const;
    double DeliveryProgress(int room) const;
    double SellingProgress() const;
    std::int64_t TotalProduced() const;
    std::int64_t TotalCrafted() const;

    // ---- OfflineProgress.cpp

    /// `Tick`, with the totals it produced.
    OfflineResult AdvanceOffline(double seconds);
    /// `AdvanceOffline`; a gap of more than ten seconds also adds to the pending summary.
    OfflineResult AdvanceOfflineWithSummary(double seconds);
    std::optional<OfflineSummary> PendingOfflineSummary() const;

    // ---- Orders.cpp

    bool CanClaimOrder(int slot) const;
    /// Pays the order, grants what it earns and puts the next order in its slot.
    bool ClaimOrder(int slot);
    int ReadyOrderCount() const;
    /// Claims the orders that are ready as the call begins, and returns how many.
    int ClaimAllOrders();
    int CollectAllOrders() { return ClaimAllOrders(); }

    // ---- Goals.cpp

    bool IsGoalReady(int goal) const;
    std::string GoalProgress(int goal) const;
    bool ClaimGoal(int goal);

    // ---- Renovation.cpp

    /// The gold this shop must have earned from sales since its last renovation.
    double RenovationRequirement() const;
    bool CanRenovate() const;
    /// Starts the active shop afresh, in a new record, for a lasting rise in every product's value.
    bool Renovate();

    // ---- WorkshopRecipes.cpp

    /// The mode in force, which is `Standard` until the room may specialize.
    WorkshopSpecialization GetSpecialization(int room) const;
    bool CanSpecialize(int room) const;
    bool SetSpecialization(int room, WorkshopSpecialization mode);
    static std::string SpecializationDescription(WorkshopSpecialization mode);
    /// The speed factor that a crafting job started now would keep.
    double CraftModeSpeed(int room) const;
    /// The speed factor that a delivery started now would keep.
    double DispatchModeSpeed(int room) const;
    bool IsRareRecipeUnlocked(int room) const;
    bool IsRareRecipeSelected(int room) const;
    bool SelectRareRecipe(int room, bool selected);
    static int RareDiscoveryTarget(int room);
    std::string RareDiscoveryProgress(int room) const;
    static std::string RareRecipeName(int room);
    static std::string RareRecipeDescription(int room);
    int RareReadyCount(int room) const;
    int RareShopCount(int room) const;
    /// Rare units that are crafted and not yet sold.
    int RareStock(int room) const;
    int RareTotalSold(int room) const;

    // ---- Locations.cpp

    bool IsLocationUnlocked(int location) const;
    bool CanUnlockLocation(int location) const;
    /// Pays for the location without travelling there.
    bool UnlockLocation(int location);
    std::string LocationRequirements(int location) const;
    std::string ActiveLocationName() const;
    /// Whether the active location offers the crafting room, or the shop has kept it from earlier days.
    bool IsRoomAvailable(int room) const;
    bool IsRecipeOffered(int recipe) const;
    int OfferedRecipeCount() const;
    /// The nearest prerequisite that is offered here; -1 for none.
    int PrerequisiteForLocation(int recipe) const;
    double LocationUpgradeMultiplier(int location = ActiveLocation) const;
    std::string ProductName(int recipe, int location = ActiveLocation) const;
    std::string LotProductName(const ProductLot& lot) const;
    static std::string LocationAchievementName(int location);
    /// In gems.
    static int LocationAchievementReward(int location);
    bool LocationAchievementClaimed(int location) const;
    std::string LocationAchievementProgress(int location) const;
    bool CanClaimLocationAchievement(int location) const;
    bool ClaimLocationAchievement(int location);

    // ---- Travel.cpp

    bool CanTravelToLocation(int location) const;
    /// Stores the active shop, where it pauses, and takes up the one at `location`.
    bool TravelToLocation(int location);
    bool HasStoredLocationShop(int location) const;
    int LocationCounterLevel(int location) const;
    int LocationRecipeCount(int location) const;
    /// Unsold units that were crafted at `location`, in whichever shop they lie.
    int LocationStockCount(int location) const;

    // ---- Commerce.cpp: the boutique is a local preview, so gem bundles cost nothing.

    bool CanPreviewGemBundle(int bundle) const;
    bool PreviewGemBundle(int bundle);
    bool CanClaimPreviewReward() const;
    bool ClaimPreviewReward();
    bool CanBuyProductionBoost() const;
    bool BuyProductionBoost();
    bool OwnsCosmeticBundle(int bundle) const;
    bool CanBuyCosmeticBundle(int bundle) const;
    bool BuyCosmeticBundle(int bundle);
    /// Buys the bundle that holds the theme; a theme that is earned cannot be bought.
    bool CanUnlockTheme(int theme) const;
    bool UnlockTheme(int theme);

    // ---- Customization.cpp: rooms here are the six of the view.

    bool OwnsTheme(int theme) const;
    bool OwnsDecor(int decor) const;
    bool CanEquipTheme(int theme) const;
    /// Puts the theme on every room.
    bool EquipTheme(int theme);
    int GetRoomTheme(int room) const;
    int GetRoomDecor(int room) const;
    bool SetRoomTheme(int room, int theme);
    bool SetRoomDecor(int room, int decor);
    /// The completed orders that earn the next decoration; 0 once all are owned.
    int NextDecorOrderTarget() const;
    std::string NextDecorOrderName() const;
    static std::string ThemeUnlockDescription(int theme);
    static std::string DecorUnlockDescription(int decor);
    /// Grants the themes and decor earned so far and returns their names. Takes unrepaired records too.
    static std::string GrantCustomizationRewards(SaveState& state);

    // ---- ShopManager.cpp: these work in a closed shop too.

    int GetMasterOption(MasterPart part) const;
    bool SetMasterOption(MasterPart part, int option);
    bool SetMasterIdentity(std::string_view name, std::string_view title);
    /// The name as it would be stored: no tags or symbols, single spaces, at most `MaxMasterNameLength` characters.
    static std::string NormalizeMasterName(std::string_view name);

    // ---- Sanitize.cpp

    /// Rebuilds a lot list to hold exactly `desired[recipe]` units, keeping stored prices. Units without a lot share
    /// what is left of `legacyTotal`, or take their legacy price when that is negative.
    std::vector<ProductLot> NormalizeLots(std::span<const ProductLot> lots, std::span<const int> desired,
                                          double legacyTotal) const;

private:
    enum class StationKind { Crafting, Delivery, Counter };

    bool IsRecipeUnlocked(int recipe) const { return ValidRecipe(recipe) && state_->recipes[recipe].unlocked; }
    double ProductionBoostMultiplier() const;
    double LocationCraftSpeed() const;
    double LocationValueMultiplier() const;
    WorkshopSpecialization ModeAt(int room, int level) const;
    static double ModeSpeed(WorkshopSpecialization mode);
    double RareSpeed(int room) const;
    template <typename Rate>
    UpgradeQuote Quote(int level, double basis, int requested, Rate rate, int maximum) const;
    bool Purchase(const UpgradeQuote& quote, int& level);

    void PlaceOrder(int slot);
    CustomerOrderState CreateOrder();
    int LeastRequestedRecipe(int firstRecipe) const;
    double OrderBaseRate(int recipe) const;
    static const std::string& CustomerFor(int orderId);
    std::string DiscoverRareRecipes();
    void GrantCosmeticBundle(int bundle);

    // The repairs behind construction, travel and renovation. They announce nothing.
    void Initialize();
    void Sanitize();
    void SanitizeRecipe(int index);
    void SanitizeStation(StationState& station, StationKind kind, int room);
    void RebuildLots();
    void InitializeLocations();
    void InitializeLocalRoomAccess();
    void InitializeLocationProgress();
    void EnterShop(int location, LocationShopState shop);
    void InitializeWorkshops();
    void EnsureOrders();
    void InitializeCommerce();
    void InitializeCustomization();
    void InitializeShopManager();
    void InitializeOfflineSummary();

    std::shared_ptr<SaveState> state_;
    std::string lastDiscovery_;
    std::string lastCustomizationUnlock_;
};

}  // namespace Quorvel::Core
