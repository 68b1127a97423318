#include "Core/ShopFloor.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

#include "Core/Bounds.h"

namespace Quorvel::Core {
namespace {

/// One essence is earned each time the game's sales pass a multiple of this.
constexpr int SalesPerEssence = 25;
/// How many sales a floor that keeps its lots makes before it looks again whether it must.
constexpr int SalesBetweenLooks = 64;

/// The bits of the rooms' crafting teams, counted from the first team's.
constexpr std::uint32_t PairStarts = [] {
    std::uint32_t bits = 0;
    for (int room = 0; room < Catalogue::RoomCount; ++room)
        bits |= 1u << (Workplace::Crafting(room) - Workplace::Crafting(0));
    return bits;
}();

void CreditLocationSale(SaveState& state, const ProductLot& lot) {
    const int location = Catalogue::ValidLocation(lot.location) ? lot.location : 0;
    state.locationSales[location] = Add(state.locationSales[location], lot.quantity);
    state.locationEarnings[location] = AddGold(state.locationEarnings[location], lot.unitValue * lot.quantity);
}

}  // namespace

template <typename UnitValue>
double SaleValues::Of(const RoundRobin& batch, UnitValue unitValue) {
    const std::span<const RoundRobin::Share> shares = batch.Shares();
    const auto same = [&](const Sale& sale) {
        if (sale.shares != static_cast<int>(shares.size())) return false;
        for (int place = 0; place < sale.shares; ++place) {
            if (sale.units[place] != shares[place].units || sale.unitValues[place] != unitValue(place)) return false;
        }
        return true;
    };
    if (const Sale* kept = sales_.Find(same)) return kept->value;

    Sale& sale = sales_.Add();
    sale.shares = static_cast<int>(shares.size());
    for (int place = 0; place < sale.shares; ++place) {
        sale.units[place] = shares[place].units;
        sale.unitValues[place] = unitValue(place);
    }
    // Added up one unit at a time: multiplying by the quantity would round differently.
    sale.value = 0;
    batch.ForEachUnit([&](int place) { sale.value += sale.unitValues[place]; });
    return sale.value;
}

ShopFloor::ShopFloor(Economy& game)
    : game_(game),
      state_(game.State()),
      readyStock_(std::in_place, state_.readyLots),
      shelfStock_(std::in_place, state_.shopLots),
      counterBatchSize_(Economy::CounterBatchSize(state_.counter.level)) {
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) ReadProduct(recipe);
    for (int room = 0; room < Catalogue::RoomCount; ++room) ReadRoom(room);
    ReadStation(Workplace::Counter, state_.counter);
    ReadOrders();
    TryUniform();
}

ShopFloor::~ShopFloor() {
    for (int place = 0; place < Workplace::Count; ++place) *progressInShop_[place] = progress_[place];
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        RecipeState& state = state_.recipes[recipe];
        state.finished = shelved_[recipe];
        for (auto [total, units] :
             {std::pair{&state.totalProduced, produced_[recipe]}, std::pair{&state.totalCrafted, crafted_[recipe]},
              std::pair{&state.totalSold, std::int64_t{sold_[recipe]}}}) {
            *total = BoundCount(*total + units);
        }
    }
    (finishedCargo_ - working_).ForEach([this](int place) { Station(place).cargo.clear(); });
    if (uniform_) WriteUniformLots();
}

StationState& ShopFloor::Station(int place) {
    if (place == Workplace::Counter) return state_.counter;
    const int room = Workplace::RoomOf(place);
    return place == Workplace::Crafting(room) ? state_.roomProcessors[room] : state_.deliveries[room];
}

void ShopFloor::ReadProduct(int recipe) {
    RecipeState& producer = state_.recipes[recipe];
    Product& product = products_[recipe];
    progressInShop_[Workplace::Producer(recipe)] = &producer.progress;
    progress_[Workplace::Producer(recipe)] = producer.progress;
    shelved_[recipe] = producer.finished;
    product.room = Catalogue::RoomForRecipe(recipe);
    if (!producer.unlocked) return;
    product.harvest = Economy::BatchSize(producer.level);
    product.rawCapacity = game_.RawCapacity(recipe);
    product.readyCapacity = game_.ReadyCapacity(recipe);
    shelfCapacities_[recipe] = game_.FinishedCapacity(recipe);
    product.craftedValue = game_.CraftedValue(recipe);
    unlocked_.Add(recipe);
    rareRecipes_.AddIf(recipe, game_.IsRareRecipeSelected(product.room));
    rooms_[product.room].recipes.Add(recipe);
    working_.AddIf(Workplace::Producer(recipe), producer.raw < product.rawCapacity);
    shelfRoom_.AddIf(recipe, shelved_[recipe] < shelfCapacities_[recipe]);
}

void ShopFloor::ReadRoom(int index) {
    Room& room = rooms_[index];
    room.batchSize = game_.WorkshopBatchSize(index, state_.roomProcessors[index].level);
    room.rare = game_.IsRareRecipeSelected(index);
    room.craftSpeed = game_.CraftModeSpeed(index);
    room.dispatchSpeed = game_.DispatchModeSpeed(index);
    ReadStation(Workplace::Crafting(index), state_.roomProcessors[index]);
    ReadStation(Workplace::Delivery(index), state_.deliveries[index]);
}

void ShopFloor::ReadStation(int place, StationState& station) {
    progressInShop_[place] = &station.progress;
    progress_[place] = station.progress;
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        inJob_[place].AddIf(recipe, station.batch[recipe] > 0);
    }
    working_.AddIf(place, !inJob_[place].Empty());
    worthTrying_.Add(place);
}

void ShopFloor::ReadOrders() {
    ordered_ = {};
    for (const CustomerOrderState& order : state_.orders) {
        if (!IsFulfilled(order)) ordered_.Add(order.recipe);
    }
}

// ---- Lots of today's goods alone

ProductLot ShopFloor::Goods(int recipe, int quantity) const {
    const Product& product = products_[recipe];
    return {recipe, quantity, state_.activeLocation, rooms_[product.room].rare, product.craftedValue};
}

void ShopFloor::TryUniform() {
    // With more lots than recipes, some recipe has two.
    if (readyStock_->Count() > Catalogue::RecipeCount || shelfStock_->Count() > Catalogue::RecipeCount) return;
    if (!Uniform(*readyStock_, ReadyCounts(), readySince_)) return;
    if (!Uniform(*shelfStock_, shelved_, shelfSince_)) return;
    for (int place = Workplace::Crafting(0); place < Workplace::Count; ++place) {
        if (working_.Has(place) && !Uniform(place, Station(place))) return;
    }
    readyStock_.reset();
    shelfStock_.reset();
    // Room for every lot that the floor writes back as it goes, which then cannot fail: one to a recipe in each stock,
    // and one to a share in each cargo.
    state_.readyLots.reserve(Catalogue::RecipeCount);
    state_.shopLots.reserve(Catalogue::RecipeCount);
    for (int place = Workplace::Crafting(0); place < Workplace::Count; ++place) {
        Station(place).cargo.reserve(Catalogue::RecipeCount);
    }
    arrivals_ = 2 * Catalogue::RecipeCount;  // After every lot in stock now.
    uniform_ = true;
}

bool ShopFloor::Uniform(const LotStock& stock, const RecipeCounts& counts,
                        std::array<int, Catalogue::RecipeCount>& since) {
    IndexSet stocked;
    bool uniform = true;
    int order = 0;
    stock.ForEach([&](const ProductLot& lot) {
        const int recipe = lot.recipe;
        uniform = uniform && !stocked.Has(recipe) && lot.quantity == counts[recipe] && SameGoods(lot, Goods(recipe, 0));
        stocked.Add(recipe);
        since[recipe] = order++;
    });
    for (int recipe = 0; recipe < Catalogue::RecipeCount && uniform; ++recipe) {
        uniform = stocked.Has(recipe) || counts[recipe] == 0;
    }
    return uniform;
}

bool ShopFloor::Uniform(int place, const StationState& station) {
    const std::vector<ProductLot>& cargo = station.cargo;
    if (cargo.empty()) return false;
    std::size_t share = 0;
    bool uniform = true;
    inJob_[place].ForEachFrom(cargo.front().recipe, [&](int recipe) {
        uniform = uniform && share < cargo.size() && cargo[share].recipe == recipe &&
                  SameGoods(cargo[share], Goods(recipe, 0)) && cargo[share].quantity == station.batch[recipe];
        ++share;
    });
    firstTurn_[place] = cargo.front().recipe;
    return uniform && share == cargo.size();
}

void ShopFloor::WriteUniformLots() {
    WriteStock(state_.readyLots, ReadyCounts(), readySince_);
    WriteStock(state_.shopLots, shelved_, shelfSince_);
    (loadedUniform_ & working_).ForEach([this](int place) {
        StationState& station = Station(place);
        station.cargo.clear();
        inJob_[place].ForEachFrom(firstTurn_[place],
                                  [&](int recipe) { station.cargo.push_back(Goods(recipe, station.batch[recipe])); });
    });
}

void ShopFloor::WriteStock(std::vector<ProductLot>& lots, const RecipeCounts& counts,
                           const std::array<int, Catalogue::RecipeCount>& since) const {
    lots.clear();
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) {
        if (counts[recipe] > 0) lots.push_back(Goods(recipe, counts[recipe]));
    }
    std::ranges::sort(lots, {}, [&](const ProductLot& lot) { return since[lot.recipe]; });
}

RecipeCounts ShopFloor::ReadyCounts() const {
    RecipeCounts counts;
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) counts[recipe] = state_.recipes[recipe].ready;
    return counts;
}

void ShopFloor::NoteArrivals(IndexSet arrived, int firstTurn, std::array<int, Catalogue::RecipeCount>& since) {
    arrived.ForEachFrom(firstTurn, [&](int recipe) { since[recipe] = arrivals_++; });
}

// ---- Starting jobs

IndexSet ShopFloor::StartJobs() {
    if ((worthTrying_ - working_).Empty()) return {};
    const IndexSet before = working_;
    // Down the chain and back up it: a station that takes goods makes room for the one before it. Going down, a start
    // can only give work to a station already passed, so the stations to try are known at the outset.
    (worthTrying_ - working_).ForEachFrom(Workplace::Crafting(0), [this](int place) {
        if (place < Workplace::Crafting(0)) return;
        worthTrying_.Remove(place);
        if (place == Workplace::Counter) return StartSelling();
        const int room = Workplace::RoomOf(place);
        return place == Workplace::Crafting(room) ? StartProcessing(room) : StartDelivery(room);
    });
    // Going up, a delivery may give work to its own room's crafting team, and to no other.
    const std::uint32_t stations = (worthTrying_ - working_).Bits() >> Workplace::Crafting(0);
    IndexSet((stations | stations >> 1) & PairStarts).ForEach([this](int pair) {
        const int room = pair / 2;
        if (ShouldTry(Workplace::Delivery(room))) StartDelivery(room);
        if (ShouldTry(Workplace::Crafting(room))) StartProcessing(room);
    });
    return working_ - before;
}

bool ShopFloor::ShouldTry(int place) {
    if (!(worthTrying_ - working_).Has(place)) return false;
    worthTrying_.Remove(place);
    return true;
}

void ShopFloor::StartProcessing(int index) {
    const Room& room = rooms_[index];
    StationState& team = state_.roomProcessors[index];
    RoundRobin batch;
    batch.Offer(room.recipes, team.cursor, [&](int recipe) {
        const RecipeState& stock = state_.recipes[recipe];
        return std::min(stock.raw, products_[recipe].readyCapacity - stock.ready);
    });
    if (batch.Empty()) return;
    batch.Deal(room.batchSize);
    BeginJob(Workplace::Crafting(index), team, batch, true, [&](int recipe, int units, ProductLot* lot) {
        int& raw = state_.recipes[recipe].raw;
        raw -= units;
        working_.AddIf(Workplace::Producer(recipe), raw < products_[recipe].rawCapacity);
        if (lot) *lot = Goods(recipe, units);
    });
    team.batchCapacity = room.batchSize;
    team.cycleSpeed = room.craftSpeed;
}

void ShopFloor::StartDelivery(int index) {
    const Room& room = rooms_[index];
    // A team that has just filled the shelf looks again at once; this spares it the search.
    if ((room.recipes & shelfRoom_).Empty()) return;
    StationState& team = state_.deliveries[index];
    RoundRobin batch;
    batch.Offer(room.recipes, team.cursor, [&](int recipe) {
        const RecipeState& stock = state_.recipes[recipe];
        return std::min(stock.ready, shelfCapacities_[recipe] - shelved_[recipe]);
    });
    if (batch.Empty()) return;
    batch.Deal(room.batchSize);
    const bool whole = uniform_ || HoldsWholeShares(*readyStock_, batch);
    BeginJob(Workplace::Delivery(index), team, batch, whole, [&](int recipe, int units, ProductLot* lot) {
        state_.recipes[recipe].ready -= units;
        if (lot) *lot = readyStock_->Take(recipe, units);
    });
    if (!whole) LoadUnitByUnit(team, *readyStock_, batch);
    team.batchCapacity = room.batchSize;
    team.cycleSpeed = room.dispatchSpeed;
    worthTrying_.Add(Workplace::Crafting(index));
}

void ShopFloor::StartSelling() {
    StationState& counter = state_.counter;
    counter.reservedValue = 0;
    if (uniform_) return StartUniformSale();

    RoundRobin batch;
    batch.Offer(unlocked_, counter.cursor, [&](int recipe) { return shelved_[recipe]; });
    if (batch.Empty()) return;
    batch.Deal(counterBatchSize_);
    const bool whole = HoldsWholeShares(*shelfStock_, batch);
    BeginJob(Workplace::Counter, counter, batch, whole, [&](int recipe, int units, ProductLot* lot) {
        const int finished = shelved_[recipe] -= units;
        shelfRoom_.AddIf(recipe, finished < shelfCapacities_[recipe]);
        worthTrying_.Add(Workplace::Delivery(products_[recipe].room));
        if (lot) *lot = shelfStock_->Take(recipe, units);
    });
    counter.reservedValue = whole ? saleValues_.Of(batch, [&](int place) { return counter.cargo[place].unitValue; })
                                  : LoadUnitByUnit(counter, *shelfStock_, batch);
}

void ShopFloor::StartUniformSale() {
    StationState& counter = state_.counter;
    const int cursor = counter.cursor;
    // A locked recipe has nothing on the shelf.
    const IndexSet stocked = shelved_.Positive();
    const int shares = std::min(std::popcount(stocked.Bits()), counterBatchSize_);
    const bool even = shares > 0 && shelved_.LeastPositive() > counterBatchSize_ / shares;
    const auto same = [&](const UniformSale& kept) {
        return kept.cursor == cursor && kept.stocked.Bits() == stocked.Bits();
    };
    const UniformSale* sale = even ? evenSales_.Find(same) : nullptr;
    if (!sale && !(sale = DealUniformSale(cursor, stocked, even))) return;

    // Every recipe at once, whether in the batch or not: a recipe that gives no units keeps its count, and the shelf
    // has room for exactly those recipes that stand below their capacity.
    shelved_ -= sale->units;
    shelfRoom_ = shelved_.Below(shelfCapacities_);
    std::copy_n(sale->units.begin(), Catalogue::RecipeCount, counter.batch.begin());
    worthTrying_ = worthTrying_ | sale->deliveries;
    inJob_[Workplace::Counter] = sale->recipes;
    firstTurn_[Workplace::Counter] = sale->firstTurn;
    loadedUniform_.Add(Workplace::Counter);
    counter.cursor = sale->nextTurn;
    counter.reservedValue = sale->value;
    working_.Add(Workplace::Counter);
}

const UniformSale* ShopFloor::DealUniformSale(int cursor, IndexSet stocked, bool even) {
    RoundRobin batch;
    batch.Offer(stocked, cursor, [&](int recipe) { return shelved_[recipe]; });
    if (batch.Empty()) return nullptr;
    batch.Deal(counterBatchSize_);
    UniformSale& sale = even ? evenSales_.Add() : unevenSale_;
    sale = {.cursor = cursor, .stocked = stocked, .firstTurn = batch.Shares()[0].recipe, .nextTurn = batch.NextTurn()};
    for (const auto [recipe, units] : batch.Shares()) {
        sale.recipes.Add(recipe);
        sale.units[recipe] = units;
        sale.deliveries.Add(Workplace::Delivery(products_[recipe].room));
    }
    sale.value = saleValues_.Of(batch, [&](int place) { return products_[batch.Shares()[place].recipe].craftedValue; });
    return &sale;
}

template <typename Take>
void ShopFloor::BeginJob(int place, StationState& station, const RoundRobin& batch, bool loadsShares, Take take) {
    // A finished job leaves its cargo in place, so the next one of the same length needs no new room for its lots.
    std::vector<ProductLot>& cargo = station.cargo;
    IndexSet recipes;
    if (uniform_) {
        // The cargo is made when the floor goes.
        for (const auto [recipe, units] : batch.Shares()) {
            station.batch[recipe] = units;
            recipes.Add(recipe);
            take(recipe, units, nullptr);
        }
        firstTurn_[place] = batch.Shares()[0].recipe;
        loadedUniform_.Add(place);
    } else {
        const std::size_t lots = loadsShares ? batch.Shares().size() : 0;
        if (cargo.size() != lots) cargo.resize(lots);
        for (std::size_t share = 0; share < batch.Shares().size(); ++share) {
            const auto [recipe, units] = batch.Shares()[share];
            station.batch[recipe] = units;
            recipes.Add(recipe);
            take(recipe, units, loadsShares ? &cargo[share] : nullptr);
        }
    }
    inJob_[place] = recipes;
    station.cursor = batch.NextTurn();
    working_.Add(place);
}

/// The usual case: every share comes out of a single lot, and so becomes one lot of the cargo, in turn order.
bool ShopFloor::HoldsWholeShares(const LotStock& stock, const RoundRobin& batch) {
    for (const auto [recipe, units] : batch.Shares()) {
        const ProductLot* oldest = stock.Oldest(recipe);
        if (!oldest || oldest->quantity < units) return false;
    }
    return true;
}

/// For a batch that crosses from one price to the next. Returns what the cargo is worth.
double ShopFloor::LoadUnitByUnit(StationState& station, LotStock& stock, const RoundRobin& batch) const {
    double value = 0;
    batch.ForEachUnit([&](int place) {
        const ProductLot unit = TakeOneLot(stock, batch.Shares()[place].recipe);
        AddLot(station.cargo, unit);
        value += unit.unitValue;
    });
    return value;
}

ProductLot ShopFloor::TakeOneLot(LotStock& stock, int recipe) const {
    if (stock.Oldest(recipe)) return stock.Take(recipe, 1);
    // A unit that was put into stock without a lot is a plain one at today's value.
    return {.recipe = recipe, .quantity = 1, .unitValue = game_.ProductValue(recipe)};
}

// ---- Completing jobs

void ShopFloor::Complete(IndexSet places) {
    // Cycles that end together end in the order of their places. Taking every producer, then every crafting team, then
    // every delivery team and the counter comes to the same: a crafting team and a delivery team bring goods into
    // different stocks, and each stock still sees its goods come in the same order.
    constexpr std::uint32_t producers = (1u << Catalogue::RecipeCount) - 1;
    constexpr std::uint32_t crafting = PairStarts << Workplace::Crafting(0);
    constexpr std::uint32_t deliveries = crafting << 1;
    IndexSet(places.Bits() & producers).ForEach([this](int recipe) { CompleteProducer(recipe); });
    IndexSet(places.Bits() & crafting).ForEach([this](int place) { CompleteProcessing(Workplace::RoomOf(place)); });
    IndexSet(places.Bits() & deliveries).ForEach([this](int place) { CompleteDelivery(Workplace::RoomOf(place)); });
    if (places.Has(Workplace::Counter)) CompleteSelling();
}

void ShopFloor::CompleteProducer(int recipe) {
    const Product& product = products_[recipe];
    RecipeState& producer = state_.recipes[recipe];
    const int amount = std::min(product.harvest, product.rawCapacity - producer.raw);
    producer.raw += amount;
    produced_[recipe] += amount;
    progress_[Workplace::Producer(recipe)] = 0;
    if (producer.raw == product.rawCapacity) working_.Remove(Workplace::Producer(recipe));
    worthTrying_.Add(Workplace::Crafting(product.room));
}

void ShopFloor::CompleteProcessing(int room) {
    StationState& team = state_.roomProcessors[room];
    if (!uniform_) {
        for (const ProductLot& lot : team.cargo) readyStock_->Add(lot);
    }
    IndexSet arrived;
    inJob_[Workplace::Crafting(room)].ForEach([&](int recipe) {
        RecipeState& stock = state_.recipes[recipe];
        const int units = std::exchange(team.batch[recipe], 0);
        arrived.AddIf(recipe, stock.ready == 0);
        stock.ready += units;
        crafted_[recipe] += units;
    });
    if (uniform_) NoteArrivals(arrived, firstTurn_[Workplace::Crafting(room)], readySince_);
    ClearJob(Workplace::Crafting(room), team);
    worthTrying_.Add(Workplace::Delivery(room));
}

void ShopFloor::CompleteDelivery(int room) {
    StationState& team = state_.deliveries[room];
    if (!uniform_) {
        for (const ProductLot& lot : team.cargo) shelfStock_->Add(lot);
    }
    IndexSet arrived;
    inJob_[Workplace::Delivery(room)].ForEach([&](int recipe) {
        int& finished = shelved_[recipe];
        arrived.AddIf(recipe, finished == 0);
        finished += std::exchange(team.batch[recipe], 0);
        if (finished >= shelfCapacities_[recipe]) shelfRoom_.Remove(recipe);
    });
    if (uniform_) NoteArrivals(arrived, firstTurn_[Workplace::Delivery(room)], shelfSince_);
    ClearJob(Workplace::Delivery(room), team);
    worthTrying_.Add(Workplace::Counter);
}

void ShopFloor::CompleteSelling() {
    StationState& counter = state_.counter;
    const IndexSet recipes = inJob_[Workplace::Counter];
    (recipes & ordered_).ForEach([&](int recipe) { CreditOrderSales(recipe, counter.batch[recipe]); });

    int sold = 0;
    if (uniform_) {
        sold = CreditUniformSale();
    } else {
        for (const ProductLot& lot : counter.cargo) {
            CreditLocationSale(state_, lot);
            if (!lot.rare) continue;
            int& rareSales = state_.rareSales[products_[lot.recipe].room];
            rareSales = Add(rareSales, lot.quantity);
        }
        recipes.ForEach([&](int recipe) {
            const int units = std::exchange(counter.batch[recipe], 0);
            sold_[recipe] = Add(sold_[recipe], units);
            sold += units;
        });
    }

    const int soldBefore = std::exchange(state_.totalSold, Add(state_.totalSold, sold));
    state_.essence = Add(state_.essence, state_.totalSold / SalesPerEssence - soldBefore / SalesPerEssence);
    for (double* gold : {&state_.gold, &state_.lifetimeGold, &state_.runGoldEarned}) {
        *gold = AddGold(*gold, counter.reservedValue);
    }
    counter.reservedValue = 0;
    ClearJob(Workplace::Counter, counter);
    if (!uniform_ && --salesToNextLook_ <= 0) {
        salesToNextLook_ = SalesBetweenLooks;
        TryUniform();
    }
}

/// Credits a sale of today's goods alone, and returns how many units it sold.
int ShopFloor::CreditUniformSale() {
    StationState& counter = state_.counter;
    RecipeCounts units;
    std::copy_n(counter.batch.begin(), Catalogue::RecipeCount, units.begin());
    std::fill_n(counter.batch.begin(), Catalogue::RecipeCount, 0);
    // Each share is a lot of today's goods, and its worth is credited in turn order to the place where the shop
    // stands. Counts only grow, and every count is in range, so the place's sales may take the batch's units at once.
    const int location = Catalogue::ValidLocation(state_.activeLocation) ? state_.activeLocation : 0;
    double earnings = state_.locationEarnings[location];
    inJob_[Workplace::Counter].ForEachFrom(firstTurn_[Workplace::Counter], [&](int recipe) {
        earnings = AddGold(earnings, products_[recipe].craftedValue * units[recipe]);
    });
    state_.locationEarnings[location] = earnings;
    (inJob_[Workplace::Counter] & rareRecipes_).ForEach([&](int recipe) {
        int& rareSales = state_.rareSales[products_[recipe].room];
        rareSales = Add(rareSales, units[recipe]);
    });
    sold_.AddUpTo(units, CounterLimit);
    const int sold = units.Total();
    state_.locationSales[location] = Add(state_.locationSales[location], sold);
    return sold;
}

/// Hands sold units one by one to the orders that wait for them, going round the slots so that none is starved.
void ShopFloor::CreditOrderSales(int recipe, int amount) {
    for (int slot = state_.orderCreditCursor; amount > 0 && ordered_.Has(recipe);) {
        CustomerOrderState& order = state_.orders[slot];
        slot = (slot + 1) % Catalogue::OrderSlotCount;
        if (order.recipe != recipe || IsFulfilled(order)) continue;
        ++order.delivered;
        --amount;
        state_.orderCreditCursor = slot;
        if (IsFulfilled(order)) ReadOrders();
    }
}

void ShopFloor::ClearJob(int place, StationState& station) {
    progress_[place] = 0;
    station.cycleSpeed = 1;
    station.batchCapacity = 0;
    finishedCargo_.Add(place);  // Emptied when the floor goes, unless another job has taken its place.
    working_.Remove(place);
    worthTrying_.Add(place);
}

}  // namespace Quorvel::Core
