/*
 * Merges and removes product lots while the list keeps its order. AddLot searches the list from
 * the front; LotStock remembers each recipe's first and last place, and for long lists a hash
 * table, to avoid that. Places stay valid because an emptied lot is only marked. Erasing shifts
 * them, so Tidy reindexes afterwards, while the destructor has no more use for them.
 */
#include "Core/Lots.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace Quorvel::Core {

void AddLot(std::vector<ProductLot>& target, const ProductLot& lot) {
    if (lot.quantity <= 0) return;
    const auto same = std::ranges::find_if(target, [&](const ProductLot& other) { return SameGoods(other, lot); });
    if (same == target.end()) {
        target.push_back(lot);
    } else {
        same->quantity += lot.quantity;
    }
}

// Has to cover no field that SameGoods ignores, or equal goods could hash apart. The quantity
// therefore stays out.
std::size_t LotStock::GoodsHash::operator()(const ProductLot& lot) const {
    // Both zeros are the same price.
    const double value = lot.unitValue == 0 ? 0.0 : lot.unitValue;
    const std::uint64_t goods = std::uint64_t(lot.recipe) << 40 ^ std::uint64_t(lot.location) << 8 ^ lot.rare;
    return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(value) * 0x9E3779B97F4A7C15u ^ goods);
}

LotStock::LotStock(std::vector<ProductLot>& lots) : lots_(lots) {
    Reindex();
}

LotStock::~LotStock() {
    if (emptied_ > 0) std::erase_if(lots_, [](const ProductLot& lot) { return lot.recipe == Emptied; });
}

void LotStock::AddBehindOldest(const ProductLot& lot) {
    const int same = FindSameGoods(lot);
    if (same != None) {
        lots_[same].quantity += lot.quantity;
        return;
    }
    const int added = static_cast<int>(lots_.size());
    lots_.push_back(lot);
    const Recipe recipe(lot.recipe);
    // An appended lot is always its recipe's last, but its first only if the recipe had none.
    if (first_[recipe] == None) first_[recipe] = added;
    last_[recipe] = added;
    if (index_) {
        index_->emplace(lot, added);
    } else if (lots_.size() == IndexedLength) {
        Reindex();
    }
}

int LotStock::FindSameGoods(const ProductLot& lot) const {
    if (index_) {
        const auto same = index_->find(lot);
        return same == index_->end() ? None : same->second;
    }
    const Recipe recipe(lot.recipe);
    for (int index = first_[recipe]; index != None; index = NextOf(recipe, index)) {
        if (SameGoods(lots_[index], lot)) return index;
    }
    return None;
}

void LotStock::RemoveOldest(Recipe recipe) {
    const int removed = first_[recipe];
    // Has to come before the lot is marked, because the hash and the comparison both read its
    // recipe.
    if (index_) index_->erase(lots_[removed]);
    first_[recipe] = NextOf(recipe, removed);
    if (first_[recipe] == None) last_[recipe] = None;
    lots_[removed].recipe = Emptied;
    // Tidying costs the length of the list, so it waits until it has as much to take away.
    if (++emptied_ > Catalogue::RecipeCount && 2 * emptied_ > static_cast<int>(lots_.size())) Tidy();
}

// The loop has no bound of its own. It ends because `index` is a place of this recipe before its
// last one, so another lot must follow.
int LotStock::NextOf(Recipe recipe, int index) const {
    if (index == last_[recipe]) return None;
    while (lots_[++index].recipe != recipe.Value()) {
    }
    return index;
}

void LotStock::Tidy() {
    std::erase_if(lots_, [](const ProductLot& lot) { return lot.recipe == Emptied; });
    emptied_ = 0;
    Reindex();
}

void LotStock::Reindex() {
    first_.Fill(None);
    last_.Fill(None);
    const int length = static_cast<int>(lots_.size());
    // Runs backwards so that the earliest place is written last and stays. The loop after it runs
    // forwards to keep the latest.
    for (int index = length - 1; index >= 0; --index) {
        if (lots_[index].recipe != Emptied) first_[Recipe(lots_[index].recipe)] = index;
    }
    for (int index = 0; index < length; ++index) {
        if (lots_[index].recipe != Emptied) last_[Recipe(lots_[index].recipe)] = index;
    }
    // Nothing clears `twins_`, so a list that once held twins is searched in order from then on. A
    // list tidied to below 128 places drops its table here as well.
    if (twins_ || lots_.size() < IndexedLength) return index_.reset();

    index_ = std::make_unique<GoodsIndex>(lots_.size());
    for (int index = 0; index < length && !twins_; ++index) {
        // `emplace` refuses goods that the table already has: with equal lots at places 4 and 9,
        // the one at 9 fails and ends the loop.
        if (lots_[index].recipe != Emptied) twins_ = !index_->emplace(lots_[index], index).second;
    }
    // Then only the first of two twins could merge, and a search in order finds it.
    if (twins_) index_.reset();
}

}  // namespace Quorvel::Core
