#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "Core/Catalogue.h"

namespace Quorvel::Core {

/// Fills a batch as if one unit of each recipe were taken in turn, but by counting whole rounds.
class RoundRobin {
public:
    struct Share {
        int recipe;
        int units;
    };

    /// Enters a recipe with the units it could give, if any. Offer recipes in the order of their turns.
    void Offer(int recipe, int units) {
        shares_[count_] = {recipe, units};
        count_ += units > 0 ? 1 : 0;
    }

    bool Empty() const { return count_ == 0; }

    /// Cuts the offers down to what a batch of this size takes. Recipes that get no turn drop out.
    void Deal(int size) {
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
    int NextTurn() const { return (lastRecipe_ + 1) % Catalogue::RecipeCount; }

    /// Visits the dealt units one by one in the order they are taken, each by its place in `Shares`.
    template <typename Visit>
    void ForEachUnit(Visit visit) const {
        for (int round = 0; round < rounds_; ++round) {
            for (int place = 0; place < count_; ++place) {
                if (shares_[place].units > round) visit(place);
            }
        }
    }

private:
    std::array<Share, Catalogue::RecipeCount> shares_;
    int count_ = 0;
    int rounds_ = 0;
    int lastRecipe_ = 0;
};

}  // namespace Quorvel::Core
