#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/FloorIndex.h"
#include "Core/SaveState.h"

namespace Quorvel::Core {

/// Whether two lots hold units that cannot be told apart, and so may merge.
inline bool SameGoods(const ProductLot& a, const ProductLot& b) {
    return a.recipe == b.recipe && a.location == b.location && a.rare == b.rare && a.unitValue == b.unitValue;
}

/// Merges the lot into the first one of the same goods, or appends it. An empty lot is ignored.
void AddLot(std::vector<ProductLot>& target, const ProductLot& lot);

/// A lot list that moves goods at a cost that does not grow with its length, in exactly the order of `AddLot` and of
/// taking from a recipe's first lot. Every lot must be of a valid recipe and hold at least one unit.
///
/// An emptied lot stays in place, marked, until the list is tidied: when the stock goes, or when the marked lots
/// outnumber the others. While it lives, the list must change through it alone.
class LotStock {
public:
    explicit LotStock(std::vector<ProductLot>& lots);
    ~LotStock();
    LotStock(const LotStock&) = delete;
    LotStock& operator=(const LotStock&) = delete;

    /// How many lots the list holds.
    int Count() const { return static_cast<int>(lots_.size()) - emptied_; }
    /// Visits the lots in the order of the list.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const ProductLot& lot : lots_) {
            if (lot.recipe != Emptied) visit(lot);
        }
    }

    /// The lot that the recipe's next unit leaves from, if it has any. Valid until the stock changes.
    const ProductLot* Oldest(Recipe recipe) const { return first_[recipe] == None ? nullptr : &lots_[first_[recipe]]; }

    /// As `AddLot`.
    void Add(const ProductLot& lot) {
        if (lot.quantity <= 0) return;
        const int oldest = first_[Recipe(lot.recipe)];
        if (oldest != None && SameGoods(lots_[oldest], lot)) {
            lots_[oldest].quantity += lot.quantity;
        } else {
            AddBehindOldest(lot);
        }
    }

    /// Takes units out of the recipe's oldest lot, which must hold that many.
    ProductLot Take(Recipe recipe, int quantity) {
        ProductLot& oldest = lots_[first_[recipe]];
        ProductLot taken = oldest;
        taken.quantity = quantity;
        oldest.quantity -= quantity;
        if (oldest.quantity == 0) RemoveOldest(recipe);
        return taken;
    }

private:
    static constexpr int None = -1;
    /// The recipe of an emptied lot that waits to be tidied away.
    static constexpr int Emptied = -1;
    /// A longer list finds its lots of the same goods by a table rather than by looking through them.
    static constexpr std::size_t IndexedLength = 128;

    struct GoodsHash {
        std::size_t operator()(const ProductLot& lot) const;
    };
    struct GoodsEqual {
        bool operator()(const ProductLot& a, const ProductLot& b) const { return SameGoods(a, b); }
    };
    /// The first lot of each kind of goods, by its place in the list.
    using GoodsIndex = std::unordered_map<ProductLot, int, GoodsHash, GoodsEqual>;

    void AddBehindOldest(const ProductLot& lot);
    int FindSameGoods(const ProductLot& lot) const;
    void RemoveOldest(Recipe recipe);
    /// The recipe's next lot after the one at `index`, or `None`.
    int NextOf(Recipe recipe, int index) const;
    void Tidy();
    void Reindex();

    std::vector<ProductLot>& lots_;
    // By their places in the list.
    IndexedArray<Recipe, int> first_;
    IndexedArray<Recipe, int> last_;
    int emptied_ = 0;
    std::unique_ptr<GoodsIndex> index_;
    bool twins_ = false;  // The list held two lots of the same goods, so the index cannot name only the first.
};

}  // namespace Quorvel::Core
