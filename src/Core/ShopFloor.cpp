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
constexpr std::uint32_t PairStarts = Workplace::CraftingTeams.Bits() >> Workplace::FirstTeam.Value();

void CreditLocationSale(SaveState& state, const ProductLot& lot) {
    const int location = Catalogue::LocationOrFirst(lot.location);
    state.locationSales[location] = Add(state.locationSales[location], lot.quantity);
    state.locationEarnings[location] = AddGold(state.locationEarnings[location], lot.unitValue * lot.quantity);
}

/// For turns that begin at a room's bay `start`, and for each set of the room's bays, the first of them in turn order
/// and the last.
struct TurnOrder {
    using Bays = std::array<std::uint8_t, 1 << BaysPerRoom>;
    std::array<Bays, BaysPerRoom> first;
    std::array<Bays, BaysPerRoom> last;

    constexpr RoomBay First(RoomBay start, RoomBaySet bays) const { return RoomBay(first[start.Value()][bays.Bits()]); }
    constexpr RoomBay Last(RoomBay start, RoomBaySet bays) const { return RoomBay(last[start.Value()][bays.Bits()]); }
};

constexpr TurnOrder TurnTable = [] {
    constexpr int size = BaysPerRoom;
    TurnOrder turns{};
    for (int start = 0; start < size; ++start) {
        for (std::uint32_t mask = 1; mask < turns.first[start].size(); ++mask) {
            const std::uint32_t fromStart = (mask >> start | mask << (size - start)) & ((1u << size) - 1);
            turns.first[start][mask] = static_cast<std::uint8_t>((std::countr_zero(fromStart) + start) % size);
            turns.last[start][mask] = static_cast<std::uint8_t>((std::bit_width(fromStart) - 1 + start) % size);
        }
    }
    return turns;
}();

/// What a batch whose every share came out of a single lot, of units worth `unitValue(share)` each, is worth: added up
/// one unit at a time in the order they were taken, since multiplying by the quantity would round differently.
template <typename UnitValue>
double SaleValue(const RoundRobin& batch, UnitValue unitValue) {
    std::array<double, Recipe::Count> values;
    for (int share = 0; share < std::ssize(batch.Shares()); ++share) values[share] = unitValue(share);
    double value = 0;
    batch.ForEachUnit([&](int share) { value += values[share]; });
    return value;
}

}  // namespace

const RecipeBays& RecipeBays::Get() {
    static const RecipeBays bays = [] {
        // The catalogue gives no room more recipes than it has bays, so every recipe has one.
        RecipeBays made;
        for (const CraftRoom room : Every<CraftRoom>) {
            const std::vector<int>& recipes = Catalogue::RecipesInRoom(room.Value());
            Room& entry = made.rooms_[room];
            for (int first = 0; first < std::ssize(recipes); ++first) {
                made.bays_[Recipe(recipes[first])] = BayOf(room, RoomBay(first));
                made.recipes_[BayOf(room, RoomBay(first))] = Recipe(recipes[first]);
            }
            for (std::uint32_t bits = 0; bits < entry.recipes.size(); ++bits) {
                RoomBaySet(bits).ForEach([&](RoomBay bay) {
                    if (bay.Value() < std::ssize(recipes)) entry.recipes[bits].Add(Recipe(recipes[bay.Value()]));
                });
            }
            if (recipes.empty()) continue;
            for (const Recipe cursor : Every<Recipe>) {
                const auto before = std::ranges::count_if(recipes, [&](int recipe) { return recipe < cursor.Value(); });
                entry.firstTurn[cursor.Value()] = static_cast<std::uint8_t>(before % std::ssize(recipes));
            }
        }
        return made;
    }();
    return bays;
}

RecipeBays::Turns RecipeBays::WholeBatch(CraftRoom room, Recipe cursor, RoomBaySet giving, RoomBaySet largest) const {
    // The batch begins at the first recipe from the cursor on that gives units, and the next one after the last
    // recipe to give the most.
    const RoomBay start = FirstTurn(room, cursor);
    const Recipe first = RecipeAt(BayOf(room, TurnTable.First(start, giving)));
    const int next = RecipeAt(BayOf(room, TurnTable.Last(start, largest))).Value() + 1;
    return {first, Recipe(next == Recipe::Count ? 0 : next)};
}

RecipeSet RecipeBays::Recipes(BaySet bays) const {
    RecipeSet recipes;
    for (const CraftRoom room : Every<CraftRoom>) recipes = recipes | Recipes(room, RoomBaysOf(room, bays));
    return recipes;
}

ShopFloor::ShopFloor(Economy& game)
    : game_(game),
      state_(game.State()),
      bays_(RecipeBays::Get()),
      readyStock_(std::in_place, state_.readyLots),
      shelfStock_(std::in_place, state_.shopLots),
      counterBatchSize_(Economy::CounterBatchSize(state_.counter.level)) {
    for (const Recipe recipe : Every<Recipe>) ReadProduct(recipe);
    for (const CraftRoom room : Every<CraftRoom>) ReadRoom(room);
    ReadRecord(Workplace::Counter, state_.counter);
    ReadOrders();
    TryUniform();
}

ShopFloor::~ShopFloor() {
    for (const Place place : Every<Place>) *progressInShop_[place] = progress_[place];
    for (const Recipe recipe : Every<Recipe>) {
        RecipeState& state = state_.recipes[recipe.Value()];
        const Bay bay = bays_.Of(recipe);
        state.raw = raw_[bay];
        state.ready = ready_[bay];
        state.finished = shelved_[bay];
        for (auto [total, units] : {std::pair{&state.totalProduced, produced_[recipe]},
                                    std::pair{&state.totalCrafted, std::int64_t{crafted_[bay]}},
                                    std::pair{&state.totalSold, std::int64_t{sold_[bay]}}}) {
            *total = BoundCount(*total + units);
        }
    }
    for (const Place place : Workplace::TeamsAndCounter) {
        std::vector<int>& batch = RecordOf(place).batch;
        for (const Recipe recipe : Every<Recipe>) batch[recipe.Value()] = JobOf(place)[bays_.Of(recipe)];
    }
    (finishedCargo_ - working_).ForEach([this](Place place) { RecordOf(place).cargo.clear(); });
    if (uniform_) WriteUniformLots();
}

StationState& ShopFloor::RecordOf(Place place) {
    if (place == Workplace::Counter) return state_.counter;
    const CraftRoom room = Workplace::RoomOf(place);
    return place == Workplace::Crafting(room) ? state_.roomProcessors[room.Value()] : state_.deliveries[room.Value()];
}

void ShopFloor::ReadProduct(Recipe recipe) {
    RecipeState& producer = state_.recipes[recipe.Value()];
    Product& product = products_[recipe];
    const Bay bay = bays_.Of(recipe);
    progressInShop_[Workplace::Producer(recipe)] = &producer.progress;
    progress_[Workplace::Producer(recipe)] = producer.progress;
    raw_[bay] = producer.raw;
    ready_[bay] = producer.ready;
    shelved_[bay] = producer.finished;
    product.room = CraftRoom(Catalogue::RoomForRecipe(recipe.Value()));
    if (!producer.unlocked) return;
    product.harvest = Economy::BatchSize(producer.level);
    rawCapacities_[bay] = game_.RawCapacity(recipe.Value());
    readyCapacities_[bay] = game_.ReadyCapacity(recipe.Value());
    shelfCapacities_[bay] = game_.FinishedCapacity(recipe.Value());
    product.craftedValue = game_.CraftedValue(recipe.Value());
    unlocked_.Add(bay);
    rareBays_.AddIf(bay, game_.IsRareRecipeSelected(product.room.Value()));
    rooms_[product.room].bays.Add(bay);
    working_.AddIf(Workplace::Producer(recipe), raw_[bay] < rawCapacities_[bay]);
    shelfRoom_.AddIf(bay, shelved_[bay] < shelfCapacities_[bay]);
}

void ShopFloor::ReadRoom(CraftRoom index) {
    Room& room = rooms_[index];
    const int number = index.Value();
    room.batchSize = game_.WorkshopBatchSize(number, state_.roomProcessors[number].level);
    room.rare = game_.IsRareRecipeSelected(number);
    room.craftSpeed = game_.CraftModeSpeed(number);
    room.dispatchSpeed = game_.DispatchModeSpeed(number);
    ReadRecord(Workplace::Crafting(index), state_.roomProcessors[number]);
    ReadRecord(Workplace::Delivery(index), state_.deliveries[number]);
}

void ShopFloor::ReadRecord(Place place, StationState& record) {
    progressInShop_[place] = &record.progress;
    progress_[place] = record.progress;
    BayCounts& job = JobOf(place);
    for (const Recipe recipe : Every<Recipe>) {
        const Bay bay = bays_.Of(recipe);
        job[bay] = record.batch[recipe.Value()];
        inJob_[place].AddIf(bay, job[bay] > 0);
    }
    working_.AddIf(place, !inJob_[place].Empty());
    worthTrying_.Add(place);
}

void ShopFloor::ReadOrders() {
    ordered_ = {};
    for (const CustomerOrderState& order : state_.orders) {
        if (!IsFulfilled(order) && Catalogue::ValidRecipe(order.recipe)) ordered_.Add(bays_.Of(Recipe(order.recipe)));
    }
}

// ---- Lots of today's goods alone

ProductLot ShopFloor::Goods(Recipe recipe, int quantity) const {
    const Product& product = products_[recipe];
    return {recipe.Value(), quantity, state_.activeLocation, rooms_[product.room].rare, product.craftedValue};
}

void ShopFloor::TryUniform() {
    // With more lots than recipes, some recipe has two.
    if (readyStock_->Count() > Catalogue::RecipeCount || shelfStock_->Count() > Catalogue::RecipeCount) return;
    if (!Uniform(*readyStock_, ready_, readySince_)) return;
    if (!Uniform(*shelfStock_, shelved_, shelfSince_)) return;
    for (const Place place : Workplace::TeamsAndCounter) {
        if (working_.Has(place) && !Uniform(place, RecordOf(place))) return;
    }
    readyStock_.reset();
    shelfStock_.reset();
    // Room for every lot that the floor writes back as it goes, which then cannot fail: one to a recipe in each stock,
    // and one to a share in each cargo.
    state_.readyLots.reserve(Catalogue::RecipeCount);
    state_.shopLots.reserve(Catalogue::RecipeCount);
    for (const Place place : Workplace::TeamsAndCounter) RecordOf(place).cargo.reserve(Catalogue::RecipeCount);
    arrivals_ = 2 * Catalogue::RecipeCount;  // After every lot in stock now.
    uniform_ = true;
    if (!working_.Has(Workplace::Counter)) return;
    const Place counter = Workplace::Counter;
    unevenSale_ = {.bays = inJob_[counter], .units = JobOf(counter), .firstTurn = firstTurn_[counter]};
    AddUpShares(unevenSale_);
    saleInHand_ = &unevenSale_;
}

bool ShopFloor::Uniform(const LotStock& stock, const BayCounts& counts, Arrivals& since) {
    RecipeSet stocked;
    bool uniform = true;
    int order = 0;
    stock.ForEach([&](const ProductLot& lot) {
        const Recipe recipe(lot.recipe);
        uniform = uniform && !stocked.Has(recipe) && lot.quantity == counts[bays_.Of(recipe)] &&
                  SameGoods(lot, Goods(recipe, 0));
        stocked.Add(recipe);
        since[recipe] = order++;
    });
    for (const Recipe recipe : Every<Recipe>) {
        uniform = uniform && (stocked.Has(recipe) || counts[bays_.Of(recipe)] == 0);
    }
    return uniform;
}

bool ShopFloor::Uniform(Place place, const StationState& record) {
    const std::vector<ProductLot>& cargo = record.cargo;
    if (cargo.empty()) return false;
    std::size_t share = 0;
    bool uniform = true;
    const BayCounts& job = JobOf(place);
    const Recipe first(cargo.front().recipe);
    bays_.Recipes(inJob_[place]).ForEachFrom(first, [&](Recipe recipe) {
        uniform = uniform && share < cargo.size() && cargo[share].recipe == recipe.Value() &&
                  SameGoods(cargo[share], Goods(recipe, 0)) && cargo[share].quantity == job[bays_.Of(recipe)];
        ++share;
    });
    firstTurn_[place] = first;
    return uniform && share == cargo.size();
}

void ShopFloor::WriteUniformLots() {
    WriteStock(state_.readyLots, ready_, readySince_);
    WriteStock(state_.shopLots, shelved_, shelfSince_);
    (loadedUniform_ & working_).ForEach([this](Place place) {
        std::vector<ProductLot>& cargo = RecordOf(place).cargo;
        const BayCounts& job = JobOf(place);
        cargo.clear();
        bays_.Recipes(inJob_[place]).ForEachFrom(firstTurn_[place], [&](Recipe recipe) {
            cargo.push_back(Goods(recipe, job[bays_.Of(recipe)]));
        });
    });
}

void ShopFloor::WriteStock(std::vector<ProductLot>& lots, const BayCounts& counts, const Arrivals& since) const {
    lots.clear();
    for (const Recipe recipe : Every<Recipe>) {
        const int units = counts[bays_.Of(recipe)];
        if (units > 0) lots.push_back(Goods(recipe, units));
    }
    std::ranges::sort(lots, {}, [&](const ProductLot& lot) { return since[Recipe(lot.recipe)]; });
}

void ShopFloor::NoteArrivals(BaySet arrived, Recipe firstTurn, Arrivals& since) {
    bays_.Recipes(arrived).ForEachFrom(firstTurn, [&](Recipe recipe) { since[recipe] = arrivals_++; });
}

// ---- Starting jobs

PlaceSet ShopFloor::StartJobs() {
    if ((worthTrying_ - working_).Empty()) return {};
    const PlaceSet before = working_;
    // Down the chain and back up it: a workplace that takes goods makes room for the one before it. Going down, a start
    // can only give work to a workplace already passed, so the workplaces to try are known at the outset.
    (worthTrying_ - working_).ForEachFrom(Workplace::FirstTeam, [this](Place place) {
        if (Workplace::IsProducer(place)) return;
        worthTrying_.Remove(place);
        if (place == Workplace::Counter) return StartSelling();
        const CraftRoom room = Workplace::RoomOf(place);
        return place == Workplace::Crafting(room) ? StartProcessing(room) : StartDelivery(room);
    });
    // Going up, a delivery may give work to its own room's crafting team, and to no other.
    const std::uint32_t toTry = (worthTrying_ - working_).Bits() >> Workplace::FirstTeam.Value();
    for (std::uint32_t pairs = (toTry | toTry >> 1) & PairStarts; pairs != 0; pairs &= pairs - 1) {
        const CraftRoom room(std::countr_zero(pairs) / 2);
        if (ShouldTry(Workplace::Delivery(room))) StartDelivery(room);
        if (ShouldTry(Workplace::Crafting(room))) StartProcessing(room);
    }
    return working_ - before;
}

bool ShopFloor::ShouldTry(Place place) {
    if (!(worthTrying_ - working_).Has(place)) return false;
    worthTrying_.Remove(place);
    return true;
}

void ShopFloor::StartProcessing(CraftRoom index) {
    const Room& room = rooms_[index];
    StationState& team = state_.roomProcessors[index.Value()];
    const RoomCounts raw = raw_.Room(index);
    const RoomCounts offers = RoomCounts::LeastAboveZero(raw, readyCapacities_.Room(index) - ready_.Room(index));
    if (offers.Positive().Empty()) return;
    if (uniform_ && offers.Total() <= room.batchSize) {
        const RoomCounts left = raw - offers;
        raw_.SetRoom(index, left);
        const RoomBaySet growing = left.Below(rawCapacities_.Room(index)) & offers.Positive();
        working_ = working_ | Workplace::Producers(bays_.Recipes(index, growing));
        BeginWholeJob(Workplace::Crafting(index), index, team, offers);
    } else {
        const RoundRobin batch = DealRoom(index, Recipe(team.cursor), offers);
        BeginJob(Workplace::Crafting(index), team, batch, true, [&](Recipe recipe, int units, ProductLot* lot) {
            const Bay bay = bays_.Of(recipe);
            raw_[bay] -= units;
            working_.AddIf(Workplace::Producer(recipe), raw_[bay] < rawCapacities_[bay]);
            if (lot) *lot = Goods(recipe, units);
        });
    }
    team.batchCapacity = room.batchSize;
    team.cycleSpeed = room.craftSpeed;
}

void ShopFloor::StartDelivery(CraftRoom index) {
    const Room& room = rooms_[index];
    if (!HasShelfRoom(index)) return;
    StationState& team = state_.deliveries[index.Value()];
    const RoomCounts ready = ready_.Room(index);
    const RoomCounts offers = RoomCounts::LeastAboveZero(ready, shelfCapacities_.Room(index) - shelved_.Room(index));
    if (offers.Positive().Empty()) return;
    if (uniform_ && offers.Total() <= room.batchSize) {
        ready_.SetRoom(index, ready - offers);
        BeginWholeJob(Workplace::Delivery(index), index, team, offers);
    } else {
        const RoundRobin batch = DealRoom(index, Recipe(team.cursor), offers);
        const bool whole = uniform_ || HoldsWholeShares(*readyStock_, batch);
        BeginJob(Workplace::Delivery(index), team, batch, whole, [&](Recipe recipe, int units, ProductLot* lot) {
            ready_[bays_.Of(recipe)] -= units;
            if (lot) *lot = readyStock_->Take(recipe, units);
        });
        if (!whole) LoadUnitByUnit(team, *readyStock_, batch);
    }
    team.batchCapacity = room.batchSize;
    team.cycleSpeed = room.dispatchSpeed;
    worthTrying_.Add(Workplace::Crafting(index));
}

RoundRobin ShopFloor::DealRoom(CraftRoom index, Recipe cursor, RoomCounts offers) const {
    BayCounts units;
    units.SetRoom(index, offers);
    RoundRobin batch;
    batch.Offer(bays_.Recipes(rooms_[index].bays), cursor, [&](Recipe recipe) { return units[bays_.Of(recipe)]; });
    batch.Deal(rooms_[index].batchSize);
    return batch;
}

void ShopFloor::StartSelling() {
    StationState& counter = state_.counter;
    counter.reservedValue = 0;
    if (uniform_) return StartUniformSale();

    RoundRobin batch;
    const Recipe cursor(counter.cursor);
    batch.Offer(bays_.Recipes(unlocked_), cursor, [&](Recipe recipe) { return shelved_[bays_.Of(recipe)]; });
    if (batch.Empty()) return;
    batch.Deal(counterBatchSize_);
    const bool whole = HoldsWholeShares(*shelfStock_, batch);
    BeginJob(Workplace::Counter, counter, batch, whole, [&](Recipe recipe, int units, ProductLot* lot) {
        const Bay bay = bays_.Of(recipe);
        const int finished = shelved_[bay] -= units;
        shelfRoom_.AddIf(bay, finished < shelfCapacities_[bay]);
        worthTrying_.Add(Workplace::Delivery(products_[recipe].room));
        if (lot) *lot = shelfStock_->Take(recipe, units);
    });
    counter.reservedValue = whole ? SaleValue(batch, [&](int share) { return counter.cargo[share].unitValue; })
                                  : LoadUnitByUnit(counter, *shelfStock_, batch);
}

void ShopFloor::StartUniformSale() {
    StationState& counter = state_.counter;
    const Recipe cursor(counter.cursor);
    // A locked recipe has nothing on the shelf.
    const BaySet stocked = shelved_.Positive();
    const int shares = std::min(stocked.Size(), counterBatchSize_);
    const bool even = shares > 0 && shelved_.LeastPositive() > counterBatchSize_ / shares;
    const auto same = [&](const UniformSale& kept) { return kept.cursor == cursor && kept.stocked == stocked; };
    const UniformSale* sale = even ? evenSales_[cursor].Find(same) : nullptr;
    if (!sale && !(sale = DealUniformSale(cursor, stocked, even))) return;

    // Every recipe at once, whether in the batch or not: a recipe that gives no units keeps its count, and the shelf
    // has room for exactly those recipes that stand below their capacity.
    shelved_ -= sale->units;
    shelfRoom_ = shelved_.Below(shelfCapacities_);
    JobOf(Workplace::Counter) = sale->units;
    worthTrying_ = worthTrying_ | sale->deliveries;
    inJob_[Workplace::Counter] = sale->bays;
    firstTurn_[Workplace::Counter] = sale->firstTurn;
    loadedUniform_.Add(Workplace::Counter);
    counter.cursor = sale->nextTurn.Value();
    counter.reservedValue = sale->value;
    working_.Add(Workplace::Counter);
    saleInHand_ = sale;
}

const UniformSale* ShopFloor::DealUniformSale(Recipe cursor, BaySet stocked, bool even) {
    RoundRobin batch;
    batch.Offer(bays_.Recipes(stocked), cursor, [&](Recipe recipe) { return shelved_[bays_.Of(recipe)]; });
    if (batch.Empty()) return nullptr;
    batch.Deal(counterBatchSize_);
    UniformSale& sale = even ? evenSales_[cursor].Add() : unevenSale_;
    sale = {.cursor = cursor, .stocked = stocked, .firstTurn = batch.Shares()[0].recipe, .nextTurn = batch.NextTurn()};
    for (const auto [recipe, units] : batch.Shares()) {
        sale.bays.Add(bays_.Of(recipe));
        sale.units[bays_.Of(recipe)] = units;
        sale.deliveries.Add(Workplace::Delivery(products_[recipe].room));
    }
    sale.value = SaleValue(batch, [&](int share) { return products_[batch.Shares()[share].recipe].craftedValue; });
    AddUpShares(sale);
    return &sale;
}

void ShopFloor::AddUpShares(UniformSale& sale) const {
    sale.shares = 0;
    sale.total = 0;
    bays_.Recipes(sale.bays).ForEachFrom(sale.firstTurn, [&](Recipe recipe) {
        const int units = sale.units[bays_.Of(recipe)];
        sale.earnings[sale.shares++] = products_[recipe].craftedValue * units;
        sale.total += units;
    });
}

template <typename Take>
void ShopFloor::BeginJob(Place place, StationState& record, const RoundRobin& batch, bool loadsShares, Take take) {
    // A finished job leaves its cargo in place, so the next one of the same length needs no new room for its lots.
    std::vector<ProductLot>& cargo = record.cargo;
    BayCounts& job = JobOf(place);
    BaySet bays;
    if (uniform_) {
        // The cargo is made when the floor goes.
        for (const auto [recipe, units] : batch.Shares()) {
            job[bays_.Of(recipe)] = units;
            bays.Add(bays_.Of(recipe));
            take(recipe, units, nullptr);
        }
        firstTurn_[place] = batch.Shares()[0].recipe;
        loadedUniform_.Add(place);
    } else {
        const std::size_t lots = loadsShares ? batch.Shares().size() : 0;
        if (cargo.size() != lots) cargo.resize(lots);
        for (std::size_t share = 0; share < batch.Shares().size(); ++share) {
            const auto [recipe, units] = batch.Shares()[share];
            job[bays_.Of(recipe)] = units;
            bays.Add(bays_.Of(recipe));
            take(recipe, units, loadsShares ? &cargo[share] : nullptr);
        }
    }
    inJob_[place] = bays;
    record.cursor = batch.NextTurn().Value();
    working_.Add(place);
}

void ShopFloor::BeginWholeJob(Place place, CraftRoom room, StationState& record, RoomCounts offers) {
    JobOf(place).SetRoom(room, offers);
    const RoomBaySet giving = offers.Positive();
    const RecipeBays::Turns turns =
        bays_.WholeBatch(room, Recipe(record.cursor), giving, offers.Equal(offers.Largest()) & giving);
    firstTurn_[place] = turns.first;
    record.cursor = turns.next.Value();
    inJob_[place] = BaysOf(room, giving);
    loadedUniform_.Add(place);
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
double ShopFloor::LoadUnitByUnit(StationState& record, LotStock& stock, const RoundRobin& batch) const {
    double value = 0;
    batch.ForEachUnit([&](int share) {
        const ProductLot unit = TakeOneLot(stock, batch.Shares()[share].recipe);
        AddLot(record.cargo, unit);
        value += unit.unitValue;
    });
    return value;
}

ProductLot ShopFloor::TakeOneLot(LotStock& stock, Recipe recipe) const {
    if (stock.Oldest(recipe)) return stock.Take(recipe, 1);
    // A unit that was put into stock without a lot is a plain one at today's value.
    return {.recipe = recipe.Value(), .quantity = 1, .unitValue = game_.ProductValue(recipe.Value())};
}

// ---- Completing jobs

void ShopFloor::Complete(PlaceSet places) {
    // Cycles that end together end in the order of their places. Taking every producer, then every crafting team, then
    // every delivery team and the counter comes to the same: a crafting team and a delivery team bring goods into
    // different stocks, and each stock still sees its goods come in the same order.
    (places & Workplace::AllProducers).ForEach([this](Place place) { CompleteProducer(Workplace::RecipeOf(place)); });
    (places & Workplace::CraftingTeams).ForEach([this](Place place) { CompleteProcessing(Workplace::RoomOf(place)); });
    (places & Workplace::DeliveryTeams).ForEach([this](Place place) { CompleteDelivery(Workplace::RoomOf(place)); });
    if (places.Has(Workplace::Counter)) CompleteSelling();
}

void ShopFloor::CompleteProducer(Recipe recipe) {
    const Product& product = products_[recipe];
    const Bay bay = bays_.Of(recipe);
    int& raw = raw_[bay];
    const int amount = std::min(product.harvest, rawCapacities_[bay] - raw);
    raw += amount;
    produced_[recipe] += amount;
    progress_[Workplace::Producer(recipe)] = 0;
    if (raw == rawCapacities_[bay]) working_.Remove(Workplace::Producer(recipe));
    worthTrying_.Add(Workplace::Crafting(product.room));
}

void ShopFloor::CompleteProcessing(CraftRoom room) {
    const Place place = Workplace::Crafting(room);
    StationState& team = state_.roomProcessors[room.Value()];
    if (!uniform_) {
        for (const ProductLot& lot : team.cargo) readyStock_->Add(lot);
    }
    BayCounts& job = JobOf(place);
    const RoomCounts units = job.Room(room);
    const RoomCounts before = ready_.Room(room);
    ready_.SetRoom(room, before + units);
    crafted_.SetRoom(room, (crafted_.Room(room) + units).UpTo(CounterLimit));
    job.SetRoom(room, {});
    const BaySet arrived = inJob_[place] & BaysOf(room, before.Zero());
    if (uniform_ && !arrived.Empty()) NoteArrivals(arrived, firstTurn_[place], readySince_);
    ClearJob(place, team);
    worthTrying_.AddIf(Workplace::Delivery(room), HasShelfRoom(room));
}

void ShopFloor::CompleteDelivery(CraftRoom room) {
    const Place place = Workplace::Delivery(room);
    StationState& team = state_.deliveries[room.Value()];
    if (!uniform_) {
        for (const ProductLot& lot : team.cargo) shelfStock_->Add(lot);
    }
    BayCounts& job = JobOf(place);
    const RoomCounts before = shelved_.Room(room);
    const RoomCounts after = before + job.Room(room);
    shelved_.SetRoom(room, after);
    shelfRoom_ = shelfRoom_ - (inJob_[place] - BaysOf(room, after.Below(shelfCapacities_.Room(room))));
    job.SetRoom(room, {});
    const BaySet arrived = inJob_[place] & BaysOf(room, before.Zero());
    if (uniform_ && !arrived.Empty()) NoteArrivals(arrived, firstTurn_[place], shelfSince_);
    ClearJob(place, team);
    worthTrying_.Set(place, HasShelfRoom(room));
    worthTrying_.Add(Workplace::Counter);
}

void ShopFloor::CompleteSelling() {
    StationState& counter = state_.counter;
    BayCounts& job = JobOf(Workplace::Counter);
    const BaySet bays = inJob_[Workplace::Counter];
    if (!(bays & ordered_).Empty()) {
        bays_.Recipes(bays & ordered_).ForEach([&](Recipe recipe) { CreditOrderSales(recipe, job[bays_.Of(recipe)]); });
    }

    int sold = 0;
    if (uniform_) {
        sold = CreditUniformSale();
    } else {
        for (const ProductLot& lot : counter.cargo) {
            CreditLocationSale(state_, lot);
            if (!lot.rare) continue;
            int& rareSales = state_.rareSales[products_[Recipe(lot.recipe)].room.Value()];
            rareSales = Add(rareSales, lot.quantity);
        }
        bays.ForEach([&](Bay bay) {
            const int units = std::exchange(job[bay], 0);
            sold_[bay] = Add(sold_[bay], units);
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
    const UniformSale& sale = *std::exchange(saleInHand_, nullptr);
    JobOf(Workplace::Counter) = {};
    // Each share is a lot of today's goods, and its worth is credited in turn order to the place where the shop
    // stands. Counts only grow, and every count is in range, so the place's sales may take the batch's units at once.
    const int location = Catalogue::LocationOrFirst(state_.activeLocation);
    double earnings = state_.locationEarnings[location];
    for (const double share : std::span(sale.earnings.data(), sale.shares)) earnings = AddGold(earnings, share);
    state_.locationEarnings[location] = earnings;
    (sale.bays & rareBays_).ForEach([&](Bay bay) {
        int& rareSales = state_.rareSales[RoomOf(bay).Value()];
        rareSales = Add(rareSales, sale.units[bay]);
    });
    sold_.AddUpTo(sale.units, CounterLimit);
    state_.locationSales[location] = Add(state_.locationSales[location], sale.total);
    return sale.total;
}

/// Hands sold units one by one to the orders that wait for them, going round the slots so that none is starved.
void ShopFloor::CreditOrderSales(Recipe recipe, int amount) {
    for (int slot = state_.orderCreditCursor; amount > 0 && ordered_.Has(bays_.Of(recipe));) {
        CustomerOrderState& order = state_.orders[slot];
        slot = (slot + 1) % Catalogue::OrderSlotCount;
        if (order.recipe != recipe.Value() || IsFulfilled(order)) continue;
        ++order.delivered;
        --amount;
        state_.orderCreditCursor = slot;
        if (IsFulfilled(order)) ReadOrders();
    }
}

void ShopFloor::ClearJob(Place place, StationState& record) {
    progress_[place] = 0;
    record.cycleSpeed = 1;
    record.batchCapacity = 0;
    finishedCargo_.Add(place);  // Emptied when the floor goes, unless another job has taken its place.
    working_.Remove(place);
    worthTrying_.Add(place);
}

}  // namespace Quorvel::Core
