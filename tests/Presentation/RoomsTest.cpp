/*
 * Renders single rooms of the workshop and checks their pictures against pinned digests, against
 * each other and against the places where stations are laid out. Many tests draw two sets of
 * inputs with the same workshop, so a rule is stated as two inputs that look alike or as the
 * rectangle in which they differ. Location and customization set on the workshop outlast a render,
 * whereas the render inputs count for one picture. Missing, short, infinite and NaN inputs must
 * all come out as some ordinary picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "Presentation/PixelWorkshop.h"
#include "Presentation/StationLayout.h"
#include "Support/BusyShop.h"
#include "Support/Pictures.h"

namespace Quorvel::Presentation {
namespace {

using Testing::BusyShop;
using Picture = std::vector<Color32>;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr std::array CraftingViews{PotionLab, Scriptorium, StaffWorkshop, EnchantingRoom, CrystalWorkshop};

class Rooms : public testing::Test {
protected:
    // Copies the pixels out, as the workshop paints each render into the same texture.
    Picture Draw(const RenderInputs& inputs) {
        workshop.Render(inputs);
        const auto pixels = workshop.Texture()->Pixels();
        return {pixels.begin(), pixels.end()};
    }

    // The first texture has to be copied before the second render, or both sides of the comparison
    // would be the same picture. An empty result means that no pixel differs.
    Rect Difference(const RenderInputs& first, const RenderInputs& second) {
        workshop.Render(first);
        const Texture before = *workshop.Texture();
        workshop.Render(second);
        return Testing::ChangedArea(before, *workshop.Texture());
    }

    bool LookAlike(const RenderInputs& first, const RenderInputs& second) { return Draw(first) == Draw(second); }

    PixelWorkshop workshop{Testing::NumberedAtlas()};
};

std::string Digest(const PixelWorkshop& workshop) {
    return Testing::Digest(*workshop.Texture());
}

TEST_F(Rooms, KeepTheirPictures) {
    // Three states of each room: default inputs without an atlas, a busy shop without atlas or
    // catalog, and a busy shop with both. Any changed pixel changes a digest, so an intended
    // change to the drawing needs new values here.
    const struct {
        const char* bare;
        const char* uncovered;
        const char* busy;
    } digests[ViewRoomCount] = {
        {"be8fc6e0200d", "04f3be611d6a", "ed788365250a"}, {"02db666dcca4", "d8906bf21e9c", "541ea6849112"},
        {"e81fdc29e309", "34fae3714283", "0d6445f4a8d8"}, {"e9c9c24eb008", "0b8b2b3f00de", "2cf3b8950468"},
        {"cee574589d90", "65d26199b02d", "0995f4bc3201"}, {"cb8ef29572fb", "b1e3f0d8bf6c", "48eb61d81613"},
    };
    PixelWorkshop withoutAtlas;
    for (int room = 0; room < ViewRoomCount; ++room) {
        withoutAtlas.Render({.room = room});
        EXPECT_EQ(Digest(withoutAtlas), digests[room].bare) << room;

        // Without the catalog, the back wall and the tops of the machines show.
        RenderInputs uncovered = BusyShop(room, 14.0f / 11);
        uncovered.unlockedRecipes.reset();
        withoutAtlas.Render(uncovered);
        EXPECT_EQ(Digest(withoutAtlas), digests[room].uncovered) << room;

        RenderInputs busy = BusyShop(room);
        // The room number picks theme and location, so the six pictures together cover several of
        // each: room 2 gets theme 2 and location 3.
        busy.theme = room % 4;
        workshop.SetLocation(room == CrystalWorkshop ? 4 : room % 4 + 1);
        workshop.Render(busy);
        EXPECT_EQ(Digest(workshop), digests[room].busy) << room;
    }
}

TEST_F(Rooms, DifferInEveryThemeAndLocationAndLeaveNothingOfTheLastFrame) {
    std::set<std::string> pictures;
    for (int room = 0; room < ViewRoomCount; ++room) {
        for (int theme = 0; theme < PixelWorkshop::ThemeCount; ++theme) {
            for (int location = 0; location < Recoloring::LocationCount; ++location) {
                RenderInputs inputs = BusyShop(room);
                inputs.theme = theme;
                workshop.SetLocation(location);
                // Pixels are cleared first, so one that the render skips keeps alpha 0 and fails
                // the check for 255. Without this, leftovers of the previous picture would pass
                // unnoticed.
                std::ranges::fill(workshop.Texture()->EditPixels(), Color32{});
                workshop.Render(inputs);
                ASSERT_TRUE(
                    std::ranges::all_of(workshop.Texture()->Pixels(), [](Color32 pixel) { return pixel.a == 255; }));
                // The set spans all rooms, so a theme or location without effect in one room fails
                // the insertion, and so do two rooms that look the same.
                EXPECT_TRUE(pictures.insert(Digest(workshop)).second) << room << " " << theme << " " << location;
            }
        }
    }
}

TEST_F(Rooms, FrameTheSelectedStationWhereItIsTappedAndInItsOwnRoomOnly) {
    for (int station = 0; station < 26; ++station) {
        for (int room = 0; room < ViewRoomCount; ++room) {
            const RenderInputs plain{.room = room, .unlockedRecipes = std::span<const bool>()};
            // The two inputs differ in the selection alone, so the changed area is that of the
            // brackets.
            RenderInputs selected = plain;
            selected.selected = station;
            const Rect brackets = Difference(plain, selected);
            SCOPED_TRACE(testing::Message() << "station " << station << " in room " << room);
            // A station belongs to one room, and selecting it must leave no trace in the other
            // five.
            if (room != PixelWorkshop::RoomForStation(station)) {
                EXPECT_TRUE(brackets.IsEmpty());
                continue;
            }
            // The catalog hides the upper brackets of a crafting table.
            const Rect region = PixelWorkshop::StationRegion(station);
            EXPECT_EQ(brackets.Max(), region.Max());
            EXPECT_EQ(brackets.x, region.x);
        }
    }
}

TEST(StationLayout, PlacesKnownStationsAndNoOthers) {
    // Places along the wall are 160 apart and start at 43, so slot 1 is at 203 and slot 3 at 523.
    // Station 2 stands in the third place, at 363, without having a catalog slot. Tabs there are
    // the last 24 rows, 178 to 202. The larger regions all end at 366 and share one tab. Numbers
    // outside 0 to 25 still get a room, but slot -1 and empty rectangles.
    const struct {
        int station, room, slot;
        Rect region, tab;
    } cases[] = {
        {-1, PotionLab, -1, {}, {}},
        {2, PotionLab, -1, {363, 58, 150, 144}, {363, 178, 150, 24}},
        {6, PotionLab, -1, {174, 210, 372, 156}, {220, 338, 280, 26}},
        {7, Shopfront, -1, {160, 232, 400, 134}, {220, 338, 280, 26}},
        {9, StaffWorkshop, -1, {178, 196, 364, 170}, {220, 338, 280, 26}},
        {10, EnchantingRoom, 0, {43, 58, 150, 144}, {43, 178, 150, 24}},
        {11, EnchantingRoom, -1, {178, 187, 364, 179}, {220, 338, 280, 26}},
        {17, StaffWorkshop, 1, {203, 58, 150, 144}, {203, 178, 150, 24}},
        {25, CrystalWorkshop, 3, {523, 58, 150, 144}, {523, 178, 150, 24}},
        {26, Shopfront, -1, {}, {}},
    };
    for (const auto& [station, room, slot, region, tab] : cases) {
        SCOPED_TRACE(station);
        EXPECT_EQ(RoomForStation(station), room);
        EXPECT_EQ(CatalogSlot(station), slot);
        EXPECT_EQ(StationRegion(station), region);
        EXPECT_EQ(StationTabRegion(station), tab);
    }
}

TEST_F(Rooms, GainEquipmentAtEachTierButOnlyOnceOpen) {
    for (const int room : CraftingViews) {
        // All crafting rooms get the same level, so it does not matter here which entry belongs to
        // which view.
        const auto atLevel = [&](int level, int unlocked) {
            std::array<int, CraftingRoomCount> levels{};
            levels.fill(level);
            return Draw({.unlocked = unlocked, .room = room, .craftingLevels = levels});
        };
        // Trails the loop by one tier. At level 25 it is 10, so level 24 must still look like 10
        // and level 25 must not; the first round compares 9 with 1.
        int tierStart = 1;
        for (const int level : {10, 25, 50, 100}) {
            SCOPED_TRACE(testing::Message() << "room " << room << " at level " << level);
            EXPECT_TRUE(atLevel(level - 1, 20) == atLevel(tierStart, 20));
            EXPECT_FALSE(atLevel(level, 20) == atLevel(tierStart, 20));
            tierStart = level;
        }
        // With 4 recipes the potion lab is the one crafting view that shows its equipment. In the
        // others, level 100 must look like level 1.
        EXPECT_EQ(atLevel(100, 4) == atLevel(1, 4), room != PotionLab) << room;
    }
}

TEST_F(Rooms, GoByRecipeFlagsRatherThanTheCountWhenBothAreGiven) {
    constexpr std::array<bool, 2> SecondOnly{false, true};
    constexpr std::array<bool, 3> FirstTwo{true, true, false};
    EXPECT_TRUE(LookAlike({.unlocked = 20, .unlockedRecipes = FirstTwo}, {.unlocked = 2}));
    // Recipe 0 is locked here and recipe 1 is open, so compared with two open recipes the change
    // has to end left of slot 1.
    EXPECT_LT(Difference({.unlocked = 20, .unlockedRecipes = SecondOnly}, {.unlocked = 2}).XMax(), SlotLeft(1));
    // Even an empty list of flags brings the catalog.
    EXPECT_EQ(Difference({.room = Scriptorium}, {.room = Scriptorium, .unlockedRecipes = std::span<const bool>()}),
              Rect::FromEdges(30, 54, 702, 215));
}

TEST_F(Rooms, UseProcessingOnlyWhereCraftingProgressIsMissing) {
    // A NaN entry is still an entry: it is drawn as no progress, and the processing flag is
    // ignored. The flag changes the picture only when the entry is absent.
    constexpr std::array Unknown{NaN};
    EXPECT_FALSE(LookAlike({.processing = true}, {}));
    EXPECT_TRUE(LookAlike({.processing = true, .craftingProgress = Unknown}, {}));
}

TEST_F(Rooms, ReadNonsenseAsTheNearestSensibleInput) {
    // Infinity is among the low values because, like NaN, it is read as no progress rather than as
    // full. The finite 1.7 below is cut to 1 instead.
    constexpr std::array Fractions{NaN, Infinity, -3.0, -Infinity};
    constexpr std::array Counts{-3, std::numeric_limits<int>::min()};
    constexpr std::array Overfull{1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7, 1.7};
    constexpr std::array Full{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    constexpr std::array Huge{99, 99, 99, 99, std::numeric_limits<int>::max()};
    constexpr std::array SixCrates{6, 6, 6, 6, 6};
    constexpr std::array Bulk{3, 3, 3, 3, 3};
    for (int room = 0; room < ViewRoomCount; ++room) {
        // Short lists are part of the case: the four fractions and two counts must draw like
        // missing ones. An unlocked count of 99 is cut to 20, and 26, one past the last station,
        // selects nothing. The clock is NaN in even rooms and infinite in odd ones.
        const RenderInputs tooLow{.time = static_cast<float>(room % 2 == 0 ? NaN : Infinity),
                                  .unlocked = 99,
                                  .selected = 26,
                                  .producerProgress = Fractions,
                                  .stockFill = NaN,
                                  .room = room,
                                  .craftingProgress = Fractions,
                                  .deliveryProgress = Fractions,
                                  .roomStock = Counts,
                                  .craftingLevels = Counts,
                                  .specializations = Counts,
                                  .theme = -1};
        EXPECT_TRUE(LookAlike(tooLow, {.unlocked = 20, .room = room})) << room;

        // Values that are too large stop at the top of their range: fractions at 1, crates at 6,
        // specializations at 3 and the theme at 3.
        const RenderInputs tooHigh{.unlocked = 20,
                                   .producerProgress = Overfull,
                                   .stockFill = 8,
                                   .room = room,
                                   .craftingProgress = Overfull,
                                   .roomStock = Huge,
                                   .specializations = Huge,
                                   .theme = 9};
        const RenderInputs highest{.unlocked = 20,
                                   .producerProgress = Full,
                                   .stockFill = 1,
                                   .room = room,
                                   .craftingProgress = Full,
                                   .roomStock = SixCrates,
                                   .specializations = Bulk,
                                   .theme = 3};
        EXPECT_TRUE(LookAlike(tooHigh, highest)) << room;
    }
    // Rooms are clamped at both ends: -3 gives the default room and 9 the crystal workshop. A
    // recipe count of 0 draws like the default count.
    EXPECT_TRUE(LookAlike({.unlocked = 0, .room = -3}, {}));
    EXPECT_TRUE(LookAlike({.room = 9}, {.room = CrystalWorkshop}));
}

TEST_F(Rooms, StayInsideTheirWallsAtAnyTime) {
    workshop.SetLocation(2);
    for (int room = 0; room < ViewRoomCount; ++room) {
        // Near 2e8 a float moves in steps of 16, and the two extreme values lie far outside the
        // range of an integer. Whatever the animations make of such clocks, the pixels that move
        // have to stay between 14 and 706 across.
        for (const float time :
             {-7.3f, 2e8f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}) {
            const Rect moved = Difference(BusyShop(room, 0), BusyShop(room, time));
            EXPECT_TRUE(moved.x >= 14 && moved.XMax() <= 706) << "room " << room << " at " << time;
        }
    }
}

TEST_F(Rooms, TakeTheirOwnThemeOrElseTheShops) {
    // These references are drawn before any room has a theme of its own, so the inputs alone
    // decide their theme.
    const Picture classic = Draw({.room = Scriptorium});
    const Picture library = Draw({.room = PotionLab, .theme = 1});
    const Picture palace = Draw({.room = StaffWorkshop, .theme = 3});

    // Two entries reach the first two rooms: the potion lab gets theme 1, the scriptorium 7 and
    // the staff workshop none.
    std::array themes{1, 7};
    workshop.SetCustomization(themes, std::nullopt);
    // Had the workshop kept a view of this array, the potion lab would now show theme 2.
    themes.fill(2);
    EXPECT_TRUE(Draw({.room = PotionLab, .theme = 3}) == library) << "the array was copied";
    // A room's own theme is not clamped as the shop's is, where 9 becomes 3. If 7 were cut to 3,
    // or passed over for the shop's theme, this picture would show theme 3.
    EXPECT_TRUE(Draw({.room = Scriptorium, .theme = 3}) == classic) << "an unknown theme is theme 0";
    EXPECT_TRUE(Draw({.room = StaffWorkshop, .theme = 3}) == palace) << "a missing one is the shop's";

    // Without room themes the shop's theme counts again, so 1 and 3 must now differ in the potion
    // lab.
    workshop.SetCustomization(std::nullopt, std::nullopt);
    EXPECT_TRUE(Draw({.room = PotionLab, .theme = 1}) == library);
    EXPECT_FALSE(Draw({.room = PotionLab, .theme = 3}) == library);
}

TEST(PixelWorkshop, ShowsAPictureFromConstructionUntilItIsDisposed) {
    PixelWorkshop workshop;
    // Holding this pointer keeps the texture alive after Dispose, when the workshop itself returns
    // null.
    const std::shared_ptr<Texture> shown = workshop.Texture();
    const std::string first = Digest(workshop);
    const auto firstRevision = shown->Revision();
    // Construction paints the shop with station 0 selected, so this render repeats the same
    // pixels. The revision changes all the same: it tells of a repaint, not of a visible
    // difference.
    workshop.Render({.selected = 0});
    EXPECT_EQ(Digest(workshop), first);
    EXPECT_NE(shown->Revision(), firstRevision);

    const auto lastRevision = shown->Revision();
    workshop.Dispose();
    // A second Dispose and a later Render must do nothing, and the unchanged revision shows that
    // the old texture is no longer painted.
    workshop.Dispose();
    workshop.Render({.room = Shopfront});
    EXPECT_EQ(workshop.Texture(), nullptr);
    EXPECT_EQ(shown->Revision(), lastRevision);
}

}  // namespace
}  // namespace Quorvel::Presentation
