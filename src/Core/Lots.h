#pragma once

#include <array>
#include <vector>

#include "Core/SaveState.h"

namespace Quorvel::Core {

/// Whether two lots hold units that cannot be told apart, and so may merge.
inline bool SameGoods(const ProductLot& a, const ProductLot& b) {
    return a.recipe == b.recipe && a.location == b.location && a.rare == b.rare && a.unitValue == b.unitValue;
}

/// Merges the lot into the first one of the same goods, or appends it. An empty lot is ignored.
void AddLot(std::vector<ProductLot>& target, const ProductLot& lot);

/// A stock list that knows where each recipe's oldest lot lies, so that moving goods seldom needs a search.
/// While it lives, the list must change through it alone.
class LotStock {
public:
    explicit LotStock(std::vector<ProductLot>& lots);

    /// The lot that the recipe's next unit leaves from, if it has any. Valid until the stock changes.
    const ProductLot* Oldest(int recipe) const { return oldest_[recipe] == None ? nullptr : &lots_[oldest_[recipe]]; }

    /// As `AddLot`.
    void Add(const ProductLot& lot) {
        const int index = oldest_[lot.recipe];
        if (index != None && SameGoods(lots_[index], lot)) {
            lots_[index].quantity += lot.quantity;
        } else {
            AddBehindOldest(lot);
        }
    }

    /// Takes units out of the recipe's oldest lot, which must hold that many.
    ProductLot Take(int recipe, int quantity) {
        ProductLot& oldest = lots_[oldest_[recipe]];
        ProductLot taken = oldest;
        taken.quantity = quantity;
        oldest.quantity -= quantity;
        if (oldest.quantity == 0) RemoveOldest(recipe);
        return taken;
    }

private:
    static constexpr int None = -1;

    void AddBehindOldest(const ProductLot& lot);
    void RemoveOldest(int recipe);

    std::vector<ProductLot>& lots_;
    std::array<int, Catalogue::RecipeCount> oldest_;
};

}  // namespace Quorvel::Core
