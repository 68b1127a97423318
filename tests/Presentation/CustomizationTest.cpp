/*
 * Renders the workshop with decorations, character looks, counter levels and hired managers, and
 * checks which pixels each of them may change. The fixture keeps one workshop per test, and its
 * customization and counter level persist from one render to the next, so a test sets them before
 * it draws. Pictures are compared by digest where they must match or be distinct, and by changed
 * area where a change must stay in its place.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>

#include "Presentation/PixelWorkshop.h"
#include "Support/BusyShop.h"
#include "Support/Pictures.h"

namespace Quorvel::Presentation {
namespace {

using namespace Testing;

class Dressing : public testing::Test {
protected:
    // Returns a copy, because the next Render repaints the workshop's own texture; without it, two
    // pictures held for comparison would be the same one.
    Texture Draw(const RenderInputs& inputs) {
        workshop.Render(inputs);
        return *workshop.Texture();
    }

    // Gives all rooms the same decoration and no themes of their own. Looks left out are the
    // defaults, so Customize(0) also takes away looks set before.
    void Customize(int decor, const MasterLooks& looks = {}) {
        std::array<int, ViewRoomCount> everywhere{};
        everywhere.fill(decor);
        workshop.SetCustomization(std::nullopt, everywhere, looks);
    }

    PixelWorkshop workshop{NumberedAtlas()};
};

TEST_F(Dressing, PutsEachDecorationInTheCornerOfEveryRoom) {
    std::string all;
    for (int room = 0; room < ViewRoomCount; ++room) {
        Customize(12);
        // This digest also seeds the set, so a decoration that draws nothing fails the insertion
        // below.
        std::set<std::string> seen{Digest(Draw({.room = room}))};
        Customize(0);
        EXPECT_TRUE(seen.contains(Digest(Draw({.room = room})))) << "an unknown decoration is none";

        Customize(8);
        const Texture rug = Draw({.room = room});
        const Rect corner = PixelWorkshop::DecorationRegion(room);
        // Each one is compared with decoration 8 rather than with a bare room, so both pictures
        // may paint the corner. Decoration 8 itself is neither in the set nor in the pinned
        // digest.
        for (const int decor : {1, 2, 3, 4, 5, 6, 7, 9}) {
            Customize(decor);
            const Texture picture = Draw({.room = room});
            EXPECT_TRUE(DifferOnlyWithin(rug, picture, corner)) << "decor " << decor << " in room " << room;
            EXPECT_TRUE(seen.insert(Digest(picture)).second) << "decor " << decor << " in room " << room;
            if (room == StaffWorkshop) all += Digest(picture);
        }
    }
    EXPECT_EQ(Sha256Hex(all).substr(0, 12), "e5590d0009dc");
}

TEST_F(Dressing, KeepsTheKeeperAndTheFamiliarInsideTheirRegions) {
    const Texture plainLab = Draw({});
    for (int frame = 0; frame < 40; ++frame) {
        const RenderInputs inputs{.time = 0.22f * frame, .selling = true, .room = Shopfront};
        // Hats repeat every 5 frames and hair styles advance every 4, so the 40 frames go through
        // styles 0 to 9. Frame 13, for example, has hat 3, style 3 and familiar 2.
        MasterLooks looks{.hat = frame % 5, .hairStyle = frame / 4};
        // The clerk is drawn with a familiar set but no decorations given, the keeper with
        // decoration 0 and no familiar. As the two may differ only at the counter, that familiar
        // must not show beyond it.
        workshop.SetCustomization(std::nullopt, std::nullopt, {.familiar = 1});
        const Texture clerk = Draw(inputs);
        Customize(0, looks);
        const Texture keeper = Draw(inputs);
        looks.familiar = 1 + frame % 4;
        Customize(0, looks);
        EXPECT_TRUE(DifferOnlyWithin(clerk, keeper, PixelWorkshop::CounterManagerRegion)) << frame;
        EXPECT_TRUE(DifferOnlyWithin(keeper, Draw(inputs), PixelWorkshop::PetRegion)) << frame;
    }
    EXPECT_EQ(ChangedArea(plainLab, Draw({})), Rect{}) << "neither shows in another room";
}

TEST_F(Dressing, LightsAPerkDiamondForEveryHundredCounterLevels) {
    const auto atLevel = [&](int level) {
        workshop.SetCounterLevel(level);
        return Draw({.room = Shopfront});
    };
    EXPECT_EQ(ChangedArea(atLevel(0), atLevel(99)), Rect{});
    // The first hundred changes an area 216 wide, while the step from four hundreds to five adds
    // one diamond of 13 by 13. Past 500 nothing more is added.
    EXPECT_EQ(ChangedArea(atLevel(99), atLevel(100)), (Rect{249, 276, 216, 19}));
    EXPECT_EQ(ChangedArea(atLevel(450), atLevel(500)), (Rect{435, 279, 13, 13}));
    EXPECT_EQ(ChangedArea(atLevel(500), atLevel(9999)), Rect{});
}

TEST_F(Dressing, ShowsAHiredManagerAtHomeOnceTheRoomIsOpenAndCastingWhileBoosted) {
    // Indexed by room: the number of unlocked recipes at which it opens. The recipe that opens it
    // has the index one lower, so a room that opens at 5 goes by flag 4.
    constexpr std::array OpensAt{1, 5, 6, 1, 7, 8};
    for (int manager = 0; manager < 10; ++manager) {
        SCOPED_TRACE(manager);
        std::array<bool, 10> hired{};
        hired[manager] = true;
        const int home = PixelWorkshop::ManagerRoom(manager);
        const Rect region = PixelWorkshop::ManagerRegion(manager);
        const auto draw = [&](int room, int unlocked, double boost) {
            std::array<double, 10> boosts{};
            boosts[manager] = boost;
            return Draw({.unlocked = unlocked, .room = room, .managerHired = hired, .managerBoostRemaining = boosts});
        };
        const Texture resting = draw(home, OpensAt[home], 0);
        EXPECT_TRUE(DifferOnlyWithin(Draw({.unlocked = OpensAt[home], .room = home}), resting, region));
        EXPECT_TRUE(DifferOnlyWithin(resting, draw(home, OpensAt[home], 3), region));
        // An endless boost is drawn like none, so the manager rests instead of casting.
        EXPECT_EQ(ChangedArea(resting, draw(home, OpensAt[home], std::numeric_limits<double>::infinity())), Rect{});
        const int elsewhere = (home + 1) % ViewRoomCount;
        EXPECT_EQ(ChangedArea(Draw({.unlocked = 20, .room = elsewhere}), draw(elsewhere, 20, 3)), Rect{});

        std::array<bool, 20> recipes{};
        EXPECT_FALSE(PixelWorkshop::IsManagerVisible(manager, OpensAt[home] - 1, hired));
        EXPECT_FALSE(PixelWorkshop::IsManagerVisible(manager, recipes, hired));
        // This one flag suffices, although those before it stay false. The last check below ends
        // the hired list just before this manager, who then counts as not hired.
        recipes[OpensAt[home] - 1] = true;
        EXPECT_TRUE(PixelWorkshop::IsManagerVisible(manager, recipes, hired));
        EXPECT_FALSE(PixelWorkshop::IsManagerVisible(manager, recipes, std::span(hired).first(manager)));
    }
}

TEST(ResidentManagers, HaveRegionsOnlyIfKnown) {
    EXPECT_EQ(PixelWorkshop::ManagerRegion(3), (Rect{102, 313, 56, 56}));
    // The label takes the last 12 rows of the region: 357 + 12 and 313 + 56 both end at 369.
    EXPECT_EQ(PixelWorkshop::ManagerLabelRegion(3), (Rect{102, 357, 56, 12}));
    // Managers are numbered 0 to 9, so these are the nearest unknown numbers on either side.
    for (const int unknown : {-1, 10}) {
        EXPECT_EQ(PixelWorkshop::ManagerRoom(unknown), -1);
        EXPECT_EQ(PixelWorkshop::ManagerPortraitTile(unknown), -1);
        EXPECT_EQ(PixelWorkshop::ManagerRegion(unknown), Rect{});
        EXPECT_FALSE(PixelWorkshop::IsManagerVisible(unknown, 20, BusyShop(0).managerHired));
    }
}

}  // namespace
}  // namespace Quorvel::Presentation
