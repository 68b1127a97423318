#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "Core/FloorIndex.h"

namespace Quorvel::Core {

/// Fills a batch as if one unit of each recipe were taken in turn, but by counting whole rounds.
class RoundRobin {
public:
    struct Share {
        Recipe recipe;
        int units;
    };

    /// Offers the recipes in the order of their turns from `first` on, each with the units that `units(recipe)` says it
    /// could give, if any.
    template <typename Units>
    void Offer(RecipeSet recipes, Recipe first, Units units) {
        // Counted in locals, which the compiler can keep at hand, and stored once.
        int count = 0;
        int offered = 0;
        int largest = 0;
        Recipe last{};
        recipes.ForEachFrom(first, [&](Recipe recipe) {
            const int given = units(recipe);
            const bool gives = given > 0;
            shares_[count] = {recipe, given};
            count += gives ? 1 : 0;
            offered += gives ? given : 0;
            // While every unit offered is taken, the last one taken is the last of the largest share.
            last = gives && given >= largest ? recipe : last;
            largest = std::max(largest, given);
        });
        count_ = count;
        offered_ = offered;
        rounds_ = largest;
        lastRecipe_ = last;
    }

    bool Empty() const { return count_ == 0; }

    /// Cuts the offers down to what a batch of this size takes. Recipes that get no turn drop out.
    void Deal(int size) {
        if (offered_ <= size) return;
        count_ = std::min(count_, size);
        int rounds = 0;
        int spare = size;
        // Each pass plays all the rounds that the batch has room for if no recipe runs out. Those that do leave room.
        for (int inPlay = count_; inPlay > 0 && spare >= inPlay;) {
            rounds += spare / inPlay;
            spare = size;
            inPlay = 0;
            for (const Share& share : Shares()) {
                spare -= std::min(share.units, rounds);
                inPlay += share.units > rounds ? 1 : 0;
            }
        }
        // What is spare goes to the first few of one more round.
        rounds_ = 0;
        for (Share& share : std::span(shares_.data(), count_)) {
            const int extra = share.units > rounds && spare > 0 ? 1 : 0;
            share.units = std::min(share.units, rounds) + extra;
            spare -= extra;
            lastRecipe_ = share.units >= rounds_ ? share.recipe : lastRecipe_;
            rounds_ = std::max(rounds_, share.units);
        }
    }

    std::span<const Share> Shares() const { return std::span(shares_.data(), count_); }

    /// The recipe whose turn comes after the last unit dealt.
    Recipe NextTurn() const { return Recipe(lastRecipe_.Value() + 1 == Recipe::Count ? 0 : lastRecipe_.Value() + 1); }

    /// Visits the dealt units one by one in the order they are taken, each by the number of its share in `Shares`.
    template <typename Visit>
    void ForEachUnit(Visit visit) const {
        for (int round = 0; round < rounds_; ++round) {
            for (int share = 0; share < count_; ++share) {
                if (shares_[share].units > round) visit(share);
            }
        }
    }

private:
    std::array<Share, Recipe::Count> shares_;
    int count_ = 0;
    int offered_ = 0;
    int rounds_ = 0;
    Recipe lastRecipe_{};
};

}  // namespace Quorvel::Core
