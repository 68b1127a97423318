/*
 * Draws on an empty picture and compares the result with a formula or with single expected
 * colours. Sheet joins a texture with a canvas that paints into its pixels, and Mismatches visits
 * the whole canvas, so stray pixels count as much as missing ones. The later tests probe a few
 * telling pixels of the props and rooms, and check the colour mapping and the integer arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "Base/Texture.h"
#include "Presentation/Bays.h"
#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Furniture.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/RoomShell.h"
#include "Support/BusyShop.h"

namespace Quorvel::Presentation {
namespace {

/// A clear canvas that can be read back.
struct Sheet {
    explicit Sheet(const Texture* atlas = nullptr, Recoloring colors = {})
        : canvas(picture.EditPixels(), atlas, colors) {}

    // The canvas counts its rows from the top and the texture from the bottom, so y = 0 reads the
    // last row.
    Color32 At(int x, int y) const { return picture.Pixel(x, Canvas::Height - 1 - y); }

    /// The count of pixels that are painted although `inside` rejects them, or clear although it accepts them.
    template <class Inside>
    int Mismatches(Inside inside) const {
        int count = 0;
        for (int y = 0; y < Canvas::Height; ++y) {
            // A pixel counts as painted when its alpha is not zero, which relies on the picture
            // starting out clear.
            for (int x = 0; x < Canvas::Width; ++x) count += (At(x, y).a != 0) != inside(x, y);
        }
        return count;
    }

    bool IsClear() const {
        return Mismatches([](int, int) { return false; }) == 0;
    }

    // Must stay declared before the canvas: members are initialised in this order, and the canvas
    // is built from this picture's pixels.
    Texture picture{Canvas::Width, Canvas::Height};
    Canvas canvas;
};

TEST(Canvas, FillsExactlyTheVisiblePartOfARectangle) {
    const struct {
        int x, y, w, h;
    } cases[] = {{700, 410, 50, 50}, {-5, -5, 8, 7}, {10, 10, 4, 2}, {10, 10, 7, 3}, {10, 10, 9, 1},    {10, 10, -4, 5},
                 {10, 10, 5, 0},     {720, 0, 1, 1}, {-1, 0, 1, 1},  {0, 420, 1, 1}, {-9, -9, 999, 999}};
    for (const auto& r : cases) {
        Sheet sheet;
        sheet.canvas.Rect(r.x, r.y, r.w, r.h, Gold);
        // No clipping is needed here, as only pixels of the canvas are asked about. For a width of
        // -4 or a height of 0 the test accepts no pixel, so nothing may be painted.
        const auto inside = [&](int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; };
        EXPECT_EQ(sheet.Mismatches(inside), 0) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(Canvas, RoundShapesCoverThePixelsOfTheirEquations) {
    // Centred near a corner, so the larger ones are clipped as well.
    constexpr int X = 20;
    constexpr int Y = 400;
    for (const int r : {-1, 0, 1, 5, 13, 43}) {
        SCOPED_TRACE(r);
        Sheet circle, diamond;
        circle.canvas.Circle(X, Y, r, Gold);
        diamond.canvas.Diamond(X, Y, r, Gold);
        // The radius is checked first because (-1) × (-1) would otherwise pass as a radius of 1.
        // Radius 0 still paints the centre pixel.
        EXPECT_EQ(
            circle.Mismatches([r](int x, int y) { return r >= 0 && (x - X) * (x - X) + (y - Y) * (y - Y) <= r * r; }),
            0);
        EXPECT_EQ(diamond.Mismatches([r](int x, int y) { return std::abs(x - X) + std::abs(y - Y) <= r; }), 0);

        for (const int rx : {r, 145}) {
            Sheet ellipse;
            ellipse.canvas.Ellipse(X, Y, rx, r, Gold);
            // Taking doubles keeps the divisions from being cut to integers. Unlike the circle, an
            // ellipse with a radius of 0 paints nothing, and checking r first also avoids dividing
            // by zero.
            const auto inside = [=](double x, double y) {
                return r > 0 && (y - Y) * (y - Y) / (r * r) + (x - X) * (x - X) / (rx * rx) <= 1;
            };
            EXPECT_EQ(ellipse.Mismatches(inside), 0);
        }
    }
}

TEST(Canvas, LinesIncludeBothEndsAndStepEarlyOnATie) {
    Sheet sheet;
    // Halfway along, at x = 1, the exact height is 0.5. The tie goes to the next row, so the
    // pixels are (0, 0), (1, 1) and (2, 1).
    sheet.canvas.Line(0, 0, 2, 1, Gold);
    sheet.canvas.Line(9, 9, 9, 9, Gold);
    EXPECT_EQ(sheet.Mismatches([](int x, int y) {
        return (x == 0 && y == 0) || (y == 1 && (x == 1 || x == 2)) || (x == 9 && y == 9);
    }),
              0);
}

TEST(Canvas, ShiftsNestAndEndEvenWhenTheDrawingFails) {
    Sheet sheet;
    Canvas& canvas = sheet.canvas;
    const auto failingFigure = [&] {
        canvas.P(0, 100, Gold);
        throw std::runtime_error("Out of paint.");
    };
    // The shifts add up: the gold mark asked for at (0, 100) lands at (10, 35). The exception must
    // undo only the inner shift, so mint lands at (10, 0), and pink, drawn after both, at (0, 0).
    canvas.Shift(10, 0, [&] {
        EXPECT_THROW(canvas.Shift(0, -65, failingFigure), std::runtime_error);
        canvas.P(0, 0, Mint);
    });
    canvas.P(0, 0, Pink);
    EXPECT_EQ(sheet.At(10, 35), Gold);
    EXPECT_EQ(sheet.At(10, 0), Mint);
    EXPECT_EQ(sheet.At(0, 0), Pink);
}

TEST(Canvas, CopiesTilesUprightAndUntinted) {
    const auto atlas = Testing::NumberedAtlas();
    Recoloring library;
    // A theme is set so that any recolouring of the tiles would show in the colours below.
    library.SetTheme(1);
    Sheet sheet(atlas.get(), library);
    sheet.canvas.BlitTile(131, 100, 100, 2);
    sheet.canvas.BlitTile(13, 200, 100, 1, true);
    // At scale 2, tile pixel (5, 3) covers a block of two by two; this reads its far corner, which
    // a copy at single size would miss.
    EXPECT_EQ(sheet.At(100 + 2 * 5 + 1, 100 + 2 * 3 + 1), C(131, 5, 3));
    // Mirrored, column 5 shows column 15 - 5 = 10 of a tile 16 wide.
    EXPECT_EQ(sheet.At(200 + 5, 100 + 3), C(13, 10, 3));
    EXPECT_EQ(sheet.At(104, 104), Color32{}) << "a transparent pixel leaves the canvas alone";
}

TEST(Canvas, ATileThatIsNotThereDrawsNothing) {
    const auto atlas = Testing::NumberedAtlas();
    // One pixel too narrow for a whole tile, so even tile 0 is not there. In the full atlas 131 is
    // the last tile, which makes 132 the first one beyond it.
    const Texture sliver(15, 176);
    const struct {
        const Texture* atlas;
        int tile;
    } cases[] = {{nullptr, 0}, {&sliver, 0}, {atlas.get(), 132}, {atlas.get(), -1}, {atlas.get(), -13}};
    for (const auto& missing : cases) {
        Sheet sheet(missing.atlas);
        sheet.canvas.BlitTile(missing.tile, 0, 0, 2);
        EXPECT_TRUE(sheet.IsClear()) << missing.tile;
    }
}

// A theme that is set wins over the location: theme 1 turns Floor into the same colour at
// locations 0 and 2. With theme 0 the location decides, and an unknown location such as 9 changes
// nothing. Colours not counted as grey pass through, and that bound differs: a pure blue of 62 is
// still mapped under theme 1, but at location 1 only up to 46.
TEST(Recoloring, MapsByThemeOrElseByLocation) {
    const struct {
        int theme, location;
        Color32 asked, written;
    } cases[] = {
        {0, 0, Floor, Floor},
        {0, 9, Floor, Floor},
        {1, 0, Floor, C(71, 73, 112)},
        {1, 2, Floor, C(71, 73, 112)},
        {9, 0, Wood, C(84, 132, 155)},
        {0, 1, Wood, C(77, 115, 128)},
        {0, 2, Steel, C(144, 95, 75)},
        {2, 0, Cream, Cream},
        {0, 3, White, White},
        {3, 0, Gold, Gold},
        // Either side of the middle stop.
        {1, 0, C(130, 130, 139), C(81, 83, 126)},
        {1, 0, C(131, 131, 131), C(82, 83, 126)},
        // Either side of what counts as grey.
        {1, 0, C(0, 0, 62), C(26, 27, 48)},
        {1, 0, C(0, 0, 63), C(0, 0, 63)},
        {0, 1, C(0, 0, 46), C(25, 46, 63)},
        {0, 1, C(0, 0, 47), C(0, 0, 47)},
    };
    for (const auto& [theme, location, asked, written] : cases) {
        // A fresh object for each row, so that no theme or location carries over from the row
        // before.
        Recoloring colors;
        colors.SetTheme(theme);
        colors.SetLocation(location);
        EXPECT_EQ(colors.ThemeColor(asked), written) << "theme " << theme << " at location " << location;
    }
}

TEST(Props, APlainCabinetHoldsBottlesWhereAMagicOneHoldsScrolls) {
    Sheet plain, magic;
    MerchandiseCabinet(plain.canvas, 0, 0, 110, 83, false);
    MerchandiseCabinet(magic.canvas, 0, 0, 110, 83, true);
    EXPECT_EQ(plain.At(15, 15), Pink);
    EXPECT_EQ(magic.At(15, 15), Cream);
    // Not every item depends on the kind of cabinet; this one is the same in both.
    EXPECT_EQ(plain.At(34, 15), Teal);
    EXPECT_EQ(magic.At(34, 15), Teal);
}

TEST(Props, AFullWidthReceivingBaySharesTheStockAmongSixCrates) {
    // Crates are rounded up, so the smallest stock shows: 0.01 × 6 = 0.06 gives one crate, and
    // only an empty stock gives none.
    for (const auto& [fill, expected] : {std::pair{0.0, 0}, {0.01, 1}, {0.5, 3}, {1.0, 6}}) {
        Sheet sheet;
        ReceivingBay(sheet.canvas, Frame({.stockFill = fill}), Potions, 0, 0);
        int crates = 0;
        // Probes eight columns, 23 apart from 18 to 179, for the cream of a strap. That is more
        // than the six crates allowed, so an extra one in the row would be counted.
        for (int strap = 18; strap < 180; strap += 23) crates += sheet.At(strap, 60) == Cream;
        EXPECT_EQ(crates, expected) << fill;
    }
}

TEST(Props, AnUnknownRoomIsThePotionLabInsideTheShopfrontsWall) {
    // The values just outside either end of the known rooms.
    for (const int kind : {-1, ViewRoomCount}) {
        Sheet unknown, lab, shopfront;
        RoomBase(unknown.canvas, kind);
        RoomBase(lab.canvas, PotionLab);
        RoomBase(shopfront.canvas, Shopfront);
        EXPECT_EQ(unknown.At(5, 5), shopfront.At(5, 5));
        // One column is compared at four heights, while the corner pixel above stands for the
        // wall.
        for (const int y : {30, 48, 200, 222}) EXPECT_EQ(unknown.At(360, y), lab.At(360, y)) << y;
    }
}

TEST(PixelMath, ClampsWrapsAndCutsTowardsZero) {
    // Channels stop at 255 and at 0 instead of wrapping round.
    EXPECT_EQ(Lighten(White, 20), C(255, 255, 234));
    EXPECT_EQ(Darken(Ink, 40), C(0, 0, 9));
    // The step is cut, not the sum: 10 + (-0.5 cut to 0) stays 10, where cutting 9.5 would give 9.
    EXPECT_EQ(Lerp(10, 0, 0.05), 10);
    EXPECT_EQ(Lerp(0, 10, 0.05), 0);
    // 3 × sin(-0.5) is about -1.44; cutting towards zero gives -1, rounding down would give -2.
    EXPECT_EQ(SinOffset(3, -0.5), -1);
    // The hash is pinned to exact numbers, so a change in how it overflows or shifts shows up
    // here.
    EXPECT_EQ(Hash(0), 2143514628);
    EXPECT_EQ(Hash(7), 2136754254);
    EXPECT_EQ(Hash(13), 7443451);
}

}  // namespace
}  // namespace Quorvel::Presentation
