/*
 * Checks operations that work on a whole table of per-bay counts, against results worked out by
 * hand. Queries answer with bit sets, where bit n stands for bay n, or with a single number; moves
 * change the table in place, so later checks in a case build on earlier ones. RoomCounts lifts one
 * room's four counts out of the table, and SetRoom puts four back.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Core/BayCounts.h"
#include "Core/Bounds.h"

namespace Quorvel::Core {
namespace {

// Bays left out of the list stay at 0, which the cases rely on. A bay listed twice would keep its
// last count.
BayCounts Counts(std::initializer_list<std::pair<int, int>> counts) {
    BayCounts result;
    for (const auto& [bay, count] : counts) result[Bay(bay)] = count;
    return result;
}

TEST(BayCounts, FindsTheBaysAboveZeroAndTheLeastOfThem) {
    const BayCounts counts = Counts({{0, 7}, {3, -2}, {4, 1}, {9, 30}, {19, 5}});
    EXPECT_EQ(counts.Positive().Bits(), (1u << 0) | (1u << 4) | (1u << 9) | (1u << 19));
    EXPECT_EQ(counts.LeastPositive(), 1);
    EXPECT_EQ(Counts({{18, 4}, {19, 3}}).LeastPositive(), 3);
    EXPECT_EQ(BayCounts().LeastPositive(), std::numeric_limits<int>::max());
    EXPECT_TRUE(BayCounts().Positive().Empty());
}

TEST(BayCounts, FindsTheBaysBelowTheirLimits) {
    const BayCounts limits = Counts({{0, 5}, {1, 5}, {2, 5}, {17, 1}});
    // Equal is not below, and a count of 0 is below a limit above 0 only.
    EXPECT_EQ(Counts({{0, 4}, {1, 5}, {2, 6}}).Below(limits).Bits(), (1u << 0) | (1u << 17));
}

TEST(BayCounts, MovesEveryCountAtOnce) {
    // Bay 5 starts two short of CounterLimit, so adding 7 to it further down has to stop at the
    // limit instead of ending 5 above it.
    BayCounts counts = Counts({{0, 10}, {5, CounterLimit - 2}, {19, 3}});
    counts -= Counts({{0, 4}, {19, 3}});
    EXPECT_EQ(counts[Bay(0)], 6);
    EXPECT_EQ(counts[Bay(19)], 0);
    counts.AddUpTo(Counts({{0, 1}, {5, 7}, {6, 2}}), CounterLimit);
    EXPECT_EQ(counts[Bay(0)], 7);
    EXPECT_EQ(counts[Bay(5)], CounterLimit);
    EXPECT_EQ(counts[Bay(6)], 2);
    EXPECT_EQ(Counts({{0, 1}, {7, 20}, {19, 300}}).Total(), 321);
}

TEST(RoomCounts, LooksAtAndMovesARoomsFourCountsAtOnce) {
    // Room 1 covers bays 4 to 7, and within the room bit 0 stands for bay 4. Bay 7 is left at 0,
    // while bay 8 already belongs to the next room.
    BayCounts counts = Counts({{4, 3}, {5, -2}, {6, 9}, {8, 1}});
    const RoomCounts room = counts.Room(CraftRoom(1));
    EXPECT_EQ(room.Positive().Bits(), 0b0101u);
    EXPECT_EQ(room.Zero().Bits(), 0b1000u);
    EXPECT_EQ(room.Equal(9).Bits(), 0b0100u);
    EXPECT_EQ(room.Largest(), 9);
    EXPECT_EQ(room.Total(), 10);
    // A negative count passes through the cap unchanged: 3 - 2 + 4 + 0 is 5.
    EXPECT_EQ(room.UpTo(4).Total(), 5);
    EXPECT_EQ(room.Below(Counts({{4, 4}, {5, -2}, {6, 9}, {7, 1}}).Room(CraftRoom(1))).Bits(), 0b1001u);

    // The less of each pair, and 0 for one below 0.
    const RoomCounts least =
        RoomCounts::LeastAboveZero(room, Counts({{4, 2}, {5, 5}, {6, 10}, {7, -1}}).Room(CraftRoom(1)));
    counts.SetRoom(CraftRoom(0), least);
    EXPECT_EQ(counts[Bay(0)], 2);
    EXPECT_EQ(counts[Bay(1)], 0);
    EXPECT_EQ(counts[Bay(2)], 9);
    EXPECT_EQ(counts[Bay(3)], 0);
    counts.SetRoom(CraftRoom(1), room + least - RoomCounts());
    EXPECT_EQ(counts[Bay(4)], 5);
    EXPECT_EQ(counts[Bay(6)], 18);
    EXPECT_EQ(counts[Bay(8)], 1);  // The next room's counts are untouched.
}

}  // namespace
}  // namespace Quorvel::Core
