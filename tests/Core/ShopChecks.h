#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "Core/Economy.h"

namespace Quorvel::Core {

/// An open shop with these recipes unlocked besides the first. Its orders are placed for those recipes.
SaveState ShopWith(std::initializer_list<int> recipes);

/// Holds when every shop of the game, stored ones too, keeps its stock within bounds and its lots in step with it.
testing::AssertionResult IsSound(const SaveState& state);

/// Equal to the last bit; a failure shows where the two first differ.
testing::AssertionResult SameShop(const SaveState& expected, const SaveState& actual);

}  // namespace Quorvel::Core
