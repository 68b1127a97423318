/*
 * Checks the operations that work on a whole set of recipe counts, or on one room's four, in a
 * single call. Several of them answer with bits, where bit n stands for recipe n or for the room's
 * nth place counted from 0. Negative and zero counts are mixed in, since both must stay out of the
 * answers about what is above zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/Bounds.h"
#include "Core/RecipeCounts.h"

namespace Quorvel::Core {
namespace {

// Recipes left out stay at 0, and if one is listed twice the last count wins.
RecipeCounts Counts(std::initializer_list<std::pair<int, int>> counts) {
    RecipeCounts result;
    for (const auto& [recipe, count] : counts) result[recipe] = count;
    return result;
}

TEST(RecipeCounts, FindsTheRecipesAboveZeroAndTheLeastOfThem) {
    const RecipeCounts counts = Counts({{0, 7}, {3, -2}, {4, 1}, {9, 30}, {19, 5}});
    EXPECT_EQ(counts.Positive().Bits(), (1u << 0) | (1u << 4) | (1u << 9) | (1u << 19));
    EXPECT_EQ(counts.LeastPositive(), 1);
    EXPECT_EQ(Counts({{18, 4}, {19, 3}}).LeastPositive(), 3);
    // With nothing above zero the answer is the largest int, so taking a minimum with it changes
    // nothing.
    EXPECT_EQ(RecipeCounts().LeastPositive(), std::numeric_limits<int>::max());
    EXPECT_TRUE(RecipeCounts().Positive().Empty());
}

TEST(RecipeCounts, FindsTheRecipesBelowTheirLimits) {
    const RecipeCounts limits = Counts({{0, 5}, {1, 5}, {2, 5}, {17, 1}});
    // Equal is not below, and a count of 0 is below a limit above 0 only.
    EXPECT_EQ(Counts({{0, 4}, {1, 5}, {2, 6}}).Below(limits).Bits(), (1u << 0) | (1u << 17));
}

TEST(RecipeCounts, MovesEveryCountAtOnce) {
    RecipeCounts counts = Counts({{0, 10}, {5, CounterLimit - 2}, {19, 3}});
    counts -= Counts({{0, 4}, {19, 3}});
    EXPECT_EQ(counts[0], 6);
    EXPECT_EQ(counts[19], 0);
    // Recipe 5 stands 2 short of the limit, so adding 7 stops there.
    counts.AddUpTo(Counts({{0, 1}, {5, 7}, {6, 2}}), CounterLimit);
    EXPECT_EQ(counts[0], 7);
    EXPECT_EQ(counts[5], CounterLimit);
    EXPECT_EQ(counts[6], 2);
    EXPECT_EQ(Counts({{0, 1}, {7, 20}, {19, 300}}).Total(), 321);
}

TEST(RoomCounts, LooksAtAndMovesARoomsFourCountsAtOnce) {
    RecipeCounts counts = Counts({{4, 3}, {5, -2}, {6, 9}, {8, 1}});
    // Room 1 covers recipes 4 to 7, here 3, -2, 9 and 0, and bit n stands for recipe 4 + n.
    // UpTo(4) cuts only the 9, giving 3 - 2 + 4 + 0 = 5.
    const RoomCounts room = counts.Room(1);
    EXPECT_EQ(room.Positive(), 0b0101u);
    EXPECT_EQ(room.Zero(), 0b1000u);
    EXPECT_EQ(room.Equal(9), 0b0100u);
    EXPECT_EQ(room.Largest(), 9);
    EXPECT_EQ(room.Total(), 10);
    EXPECT_EQ(room.UpTo(4).Total(), 5);
    EXPECT_EQ(room.Below(Counts({{4, 4}, {5, -2}, {6, 9}, {7, 1}}).Room(1)), 0b1001u);

    // The less of each pair, and 0 for one below 0.
    const RoomCounts least = RoomCounts::LeastAboveZero(room, Counts({{4, 2}, {5, 5}, {6, 10}, {7, -1}}).Room(1));
    counts.SetRoom(0, least);
    EXPECT_EQ(counts[0], 2);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 9);
    EXPECT_EQ(counts[3], 0);
    counts.SetRoom(1, room + least - RoomCounts());
    EXPECT_EQ(counts[4], 5);
    EXPECT_EQ(counts[6], 18);
    EXPECT_EQ(counts[8], 1);  // The next room's counts are untouched.
}

}  // namespace
}  // namespace Quorvel::Core
