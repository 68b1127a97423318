/*
 * Draws the whole shop in two ways, as a tower and as a single floor, and checks the pictures by
 * pinned digests and by the areas that inputs change. The tower is an object that paints into a
 * texture of its own, while the single floor comes from plain painter functions on a canvas. The
 * drawing helpers start from a new tower or texture at each call, so no earlier frame can affect a
 * comparison. One roof stroke of the tower is also tested row by row.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/PixelTower.h"
#include "Presentation/SingleFloor/ProcessingLine.h"
#include "Presentation/SingleFloor/SingleFloor.h"
#include "Presentation/Tower/TowerCanvas.h"
#include "Support/BusyShop.h"
#include "Support/Pictures.h"

namespace Quorvel::Presentation {
namespace {

using namespace Testing;

Texture TowerAt(float time, int unlocked, int selected, std::span<const bool> working = {}) {
    PixelTower tower;
    tower.Render(time, unlocked, selected, working);
    return *tower.Texture();
}

// The canvas writes straight into the picture's pixels, so the picture is complete once the
// painter returns. Taking a function pointer lets the same helper draw the entire floor or one
// part of it.
Texture Paint(void (*painter)(Canvas&, const Frame&), const RenderInputs& inputs) {
    Texture picture(Canvas::Width, Canvas::Height);
    Canvas canvas(picture.EditPixels());
    painter(canvas, Frame(inputs));
    return picture;
}

TEST(PixelTower, KeepsItsPicturesUntilItIsDisposed) {
    PixelTower tower;
    const auto shown = tower.Texture();
    EXPECT_EQ(Digest(*shown), "c5d7982ba240");
    tower.Render(21.2f, 3, 1, std::array{true, true, true});
    EXPECT_EQ(Digest(*shown), "b687dadd3238");

    const auto revision = shown->Revision();
    tower.Dispose();
    tower.Dispose();
    tower.Render(0, 1, 0);
    EXPECT_EQ(tower.Texture(), nullptr);
    EXPECT_EQ(shown->Revision(), revision);
}

TEST(PixelTower, ClampsItsInputsAndFramesOnlyAnOpenFloor) {
    // The unlocked count is kept within 1 to 3 and the selection within 0 to 2.
    EXPECT_EQ(Digest(TowerAt(1, -4, -1)), Digest(TowerAt(1, 1, 0)));
    EXPECT_EQ(Digest(TowerAt(1, 7, 5)), Digest(TowerAt(1, 3, 2)));
    // With one floor open, 1 and 2 both name closed floors and get no frame, so the pictures
    // match. With two open, 1 is framed and 2 is not, which makes the changed area the frame of
    // floor 1.
    EXPECT_EQ(Digest(TowerAt(1, 1, 1)), Digest(TowerAt(1, 1, 2)));
    EXPECT_EQ(ChangedArea(TowerAt(1, 2, 1), TowerAt(1, 2, 2)), (Rect{100, 151, 221, 58}));

    // Clocks beyond counting all stop the animations at the same step.
    using Limits = std::numeric_limits<float>;
    constexpr std::array Busy{true, true, true};
    const std::string stopped = Digest(TowerAt(Limits::infinity(), 3, 0, Busy));
    EXPECT_EQ(Digest(TowerAt(Limits::quiet_NaN(), 3, 0, Busy)), stopped);
    // A negative clock within reach is no such case and must lead to another step.
    EXPECT_NE(Digest(TowerAt(-7.3f, 3, 0, Busy)), stopped);
}

TEST(PixelTower, ReadsNineFlagsByLineAndFewerByStage) {
    const auto busy = [](std::span<const bool> working) { return TowerAt(1, 3, 0, working); };
    std::array<bool, 9> byLine{};
    byLine[7] = true;
    EXPECT_TRUE(DifferOnlyWithin(busy({}), busy(byLine), {100, 88, 221, 58})) << "the staff workshop alone";
    // Eight flags are too few for that reading and go by stage, where 7 names none, so nothing
    // works.
    EXPECT_EQ(Digest(busy(std::span(byLine).first(8))), Digest(busy({})));
    // With 1, 4 and 7 set, stage 1 works on all three lines, just as the stage flags on the next
    // line ask for.
    byLine[1] = byLine[4] = true;
    EXPECT_EQ(Digest(busy(byLine)), Digest(busy(std::array{false, true})));
}

TEST(PixelTower, ARoofSlopeWidensByAPixelEachSideARowAndIsClippedWhole) {
    // Each painted row of the canvas as one run, counted from the top.
    const auto rows = [](const Texture& picture) {
        std::vector<Rect> found;
        for (int y = 0; y < picture.Height(); ++y) {
            int first = -1, count = 0;
            for (int x = 0; x < picture.Width(); ++x) {
                // Pixel counts rows from the bottom, so y is turned over here.
                if (picture.Pixel(x, picture.Height() - 1 - y).a == 0) continue;
                if (first < 0) first = x;
                ++count;
            }
            if (count > 0) found.push_back(Rect(first, y, count, 1));
        }
        return found;
    };
    struct Case {
        int x, y, w, h;
        std::vector<Rect> rows;
    };
    // Row r of h is inset by h - r on each side. For 12 by 3 the insets are 3, 2 and 1, giving
    // widths of 6, 8 and 10. A width of 4 leaves -2, 0 and 2. At x = -5 the first row would run
    // from -2 to 4 and keeps the 4 pixels from 0 on, so the slope is cut, not shifted; its third
    // row, 480, lies past the last one and is dropped.
    const Case cases[] = {
        {10, 20, 12, 3, {{13, 20, 6, 1}, {12, 21, 8, 1}, {11, 22, 10, 1}}},
        {10, 20, 4, 3, {{11, 22, 2, 1}}},  // Too narrow for its height: the top rows are empty.
        {-5, 478, 12, 3, {{0, 478, 4, 1}, {0, 479, 5, 1}}},
    };
    for (const auto& [x, y, w, h, expected] : cases) {
        Texture picture(Tower::TowerCanvas::Width, Tower::TowerCanvas::Height);
        Tower::TowerCanvas(picture.EditPixels()).RoofSlope(x, y, w, h, Color32::Hex(0xFFDE8E));
        EXPECT_EQ(rows(picture), expected) << x << ", " << y << ", " << w << ", " << h;
    }
}

TEST(SingleFloor, KeepsItsPictures) {
    EXPECT_EQ(Digest(Paint(DrawSingleFloor, {.unlocked = 3, .selected = 1})), "606f065fd1c2");
    RenderInputs busy = BusyShop(0);
    busy.processing = true;
    busy.selected = 6;
    EXPECT_EQ(Digest(Paint(DrawSingleFloor, busy)), "a54a134c45d1");
}

TEST(SingleFloor, ShowsEachInputInItsOwnPiece) {
    const auto changed = [](const RenderInputs& first, const RenderInputs& second) {
        return ChangedArea(Paint(DrawSingleFloor, first), Paint(DrawSingleFloor, second));
    };
    constexpr std::array AllButSecond{true, false, true};
    const Rect locked = changed({.unlocked = 3}, {.unlocked = 3, .unlockedRecipes = AllButSecond});
    // Both corners of the changed area lie in the second producer's region, and so does all that
    // is between them.
    EXPECT_TRUE(ProducerRegions[1].Contains(locked.Min()) && ProducerRegions[1].Contains(locked.Max()));
    // Such a small progress comes to far less than a pixel, yet one column of the bar is painted.
    EXPECT_EQ(changed({}, {.producerProgress = std::array{0.00005}}), (Rect{99, 138, 1, 4})) << "a bar, but no spark";
    EXPECT_TRUE(changed({.stockFill = 0.02}, {.stockFill = 0.03}).Contains(660, 295)) << "the cart is loaded";
    EXPECT_EQ(changed({}, {.rawFill = std::numeric_limits<double>::quiet_NaN()}), Rect{});

    // At rest, only the vats' lazy bubbles move.
    EXPECT_TRUE(
        DifferOnlyWithin(Paint(ProcessingLine, {}), Paint(ProcessingLine, {.time = 1.3f}), {210, 180, 106, 35}));
}

}  // namespace
}  // namespace Quorvel::Presentation
