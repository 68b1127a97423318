#include "Core/ShopFloor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Core/Bounds.h"

namespace Quorvel::Core {
namespace {

/// One essence is earned each time the game's sales pass a multiple of this.
constexpr int SalesPerEssence = 25;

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

double SaleValues::Of(const RoundRobin& batch, std::span<const ProductLot> cargo) {
    const auto same = [&](const Sale& sale) {
        if (sale.shares != static_cast<int>(cargo.size())) return false;
        for (int place = 0; place < sale.shares; ++place) {
            if (sale.units[place] != cargo[place].quantity || sale.unitValues[place] != cargo[place].unitValue) {
                return false;
            }
        }
        return true;
    };
    // The batches come round in turn, so the one after the last is looked at first.
    const int kept = static_cast<int>(sales_.size());
    for (int offset = 1; offset <= kept; ++offset) {
        const int index = (last_ + offset) % kept;
        if (same(sales_[index])) return sales_[last_ = index].value;
    }

    last_ = (last_ + 1) % kept;
    Sale& sale = sales_[last_];
    sale.shares = static_cast<int>(cargo.size());
    for (int place = 0; place < sale.shares; ++place) {
        sale.units[place] = cargo[place].quantity;
        sale.unitValues[place] = cargo[place].unitValue;
    }
    // Added up one unit at a time: multiplying by the quantity would round differently.
    sale.value = 0;
    batch.ForEachUnit([&](int place) { sale.value += cargo[place].unitValue; });
    return sale.value;
}

ShopFloor::ShopFloor(Economy& game)
    : game_(game),
      state_(game.State()),
      readyStock_(state_.readyLots),
      shelfStock_(state_.shopLots),
      counterBatchSize_(Economy::CounterBatchSize(state_.counter.level)) {
    for (int recipe = 0; recipe < Catalogue::RecipeCount; ++recipe) ReadProduct(recipe);
    for (int room = 0; room < Catalogue::RoomCount; ++room) ReadRoom(room);
    ReadStation(Workplace::Counter, state_.counter);
    ReadOrders();
}

ShopFloor::~ShopFloor() {
    for (int place = 0; place < Workplace::Count; ++place) *progressInShop_[place] = progress_[place];
    (finishedCargo_ - working_).ForEach([this](int place) { Station(place).cargo.clear(); });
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
    product.room = Catalogue::RoomForRecipe(recipe);
    if (!producer.unlocked) return;
    product.harvest = Economy::BatchSize(producer.level);
    product.rawCapacity = game_.RawCapacity(recipe);
    product.readyCapacity = game_.ReadyCapacity(recipe);
    product.shelfCapacity = game_.FinishedCapacity(recipe);
    product.craftedValue = game_.CraftedValue(recipe);
    unlocked_.Add(recipe);
    rooms_[product.room].recipes.Add(recipe);
    working_.AddIf(Workplace::Producer(recipe), producer.raw < product.rawCapacity);
    shelfRoom_.AddIf(recipe, producer.finished < product.shelfCapacity);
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
        const Product& product = products_[recipe];
        int& raw = state_.recipes[recipe].raw;
        raw -= units;
        working_.AddIf(Workplace::Producer(recipe), raw < product.rawCapacity);
        *lot = {recipe, units, state_.activeLocation, room.rare, product.craftedValue};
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
        return std::min(stock.ready, products_[recipe].shelfCapacity - stock.finished);
    });
    if (batch.Empty()) return;
    batch.Deal(room.batchSize);
    const bool whole = HoldsWholeShares(readyStock_, batch);
    BeginJob(Workplace::Delivery(index), team, batch, whole, [&](int recipe, int units, ProductLot* lot) {
        state_.recipes[recipe].ready -= units;
        if (lot) *lot = readyStock_.Take(recipe, units);
    });
    if (!whole) LoadUnitByUnit(team, readyStock_, batch);
    team.batchCapacity = room.batchSize;
    team.cycleSpeed = room.dispatchSpeed;
    worthTrying_.Add(Workplace::Crafting(index));
}

void ShopFloor::StartSelling() {
    StationState& counter = state_.counter;
    counter.reservedValue = 0;
    RoundRobin batch;
    batch.Offer(unlocked_, counter.cursor, [&](int recipe) { return state_.recipes[recipe].finished; });
    if (batch.Empty()) return;
    batch.Deal(counterBatchSize_);
    const bool whole = HoldsWholeShares(shelfStock_, batch);
    BeginJob(Workplace::Counter, counter, batch, whole, [&](int recipe, int units, ProductLot* lot) {
        const int finished = state_.recipes[recipe].finished -= units;
        shelfRoom_.AddIf(recipe, finished < products_[recipe].shelfCapacity);
        worthTrying_.Add(Workplace::Delivery(products_[recipe].room));
        if (lot) *lot = shelfStock_.Take(recipe, units);
    });
    counter.reservedValue = whole ? saleValues_.Of(batch, counter.cargo) : LoadUnitByUnit(counter, shelfStock_, batch);
}

template <typename Take>
void ShopFloor::BeginJob(int place, StationState& station, const RoundRobin& batch, bool loadsShares, Take take) {
    // A finished job leaves its cargo in place, so the next one of the same length needs no new room for its lots.
    std::vector<ProductLot>& cargo = station.cargo;
    const std::size_t lots = loadsShares ? batch.Shares().size() : 0;
    if (cargo.size() != lots) cargo.resize(lots);
    IndexSet recipes;
    for (std::size_t share = 0; share < batch.Shares().size(); ++share) {
        const auto [recipe, units] = batch.Shares()[share];
        station.batch[recipe] = units;
        recipes.Add(recipe);
        take(recipe, units, loadsShares ? &cargo[share] : nullptr);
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

void ShopFloor::Complete(int place) {
    if (Workplace::IsProducer(place)) return CompleteProducer(place);
    if (place == Workplace::Counter) return CompleteSelling();
    const int room = Workplace::RoomOf(place);
    return place == Workplace::Crafting(room) ? CompleteProcessing(room) : CompleteDelivery(room);
}

void ShopFloor::CompleteProducer(int recipe) {
    const Product& product = products_[recipe];
    RecipeState& producer = state_.recipes[recipe];
    const int amount = std::min(product.harvest, product.rawCapacity - producer.raw);
    producer.raw += amount;
    producer.totalProduced = Add(producer.totalProduced, amount);
    progress_[Workplace::Producer(recipe)] = 0;
    if (producer.raw == product.rawCapacity) working_.Remove(Workplace::Producer(recipe));
    worthTrying_.Add(Workplace::Crafting(product.room));
}

void ShopFloor::CompleteProcessing(int room) {
    StationState& team = state_.roomProcessors[room];
    for (const ProductLot& lot : team.cargo) readyStock_.Add(lot);
    inJob_[Workplace::Crafting(room)].ForEach([&](int recipe) {
        RecipeState& stock = state_.recipes[recipe];
        const int units = std::exchange(team.batch[recipe], 0);
        stock.ready += units;
        stock.totalCrafted = Add(stock.totalCrafted, units);
    });
    ClearJob(Workplace::Crafting(room), team);
    worthTrying_.Add(Workplace::Delivery(room));
}

void ShopFloor::CompleteDelivery(int room) {
    StationState& team = state_.deliveries[room];
    for (const ProductLot& lot : team.cargo) shelfStock_.Add(lot);
    inJob_[Workplace::Delivery(room)].ForEach([&](int recipe) {
        const int finished = state_.recipes[recipe].finished += std::exchange(team.batch[recipe], 0);
        if (finished >= products_[recipe].shelfCapacity) shelfRoom_.Remove(recipe);
    });
    ClearJob(Workplace::Delivery(room), team);
    worthTrying_.Add(Workplace::Counter);
}

void ShopFloor::CompleteSelling() {
    StationState& counter = state_.counter;
    for (const ProductLot& lot : counter.cargo) {
        CreditLocationSale(state_, lot);
        if (!lot.rare) continue;
        int& rareSales = state_.rareSales[products_[lot.recipe].room];
        rareSales = Add(rareSales, lot.quantity);
    }

    int sold = 0;
    inJob_[Workplace::Counter].ForEach([&](int recipe) {
        const int units = std::exchange(counter.batch[recipe], 0);
        state_.recipes[recipe].totalSold = Add(state_.recipes[recipe].totalSold, units);
        if (ordered_.Has(recipe)) CreditOrderSales(recipe, units);
        sold += units;
    });

    const int soldBefore = std::exchange(state_.totalSold, Add(state_.totalSold, sold));
    state_.essence = Add(state_.essence, state_.totalSold / SalesPerEssence - soldBefore / SalesPerEssence);
    for (double* gold : {&state_.gold, &state_.lifetimeGold, &state_.runGoldEarned}) {
        *gold = AddGold(*gold, counter.reservedValue);
    }
    counter.reservedValue = 0;
    ClearJob(Workplace::Counter, counter);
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
