/*
 * Paints the theme corners and decorations and checks the pixels themselves: corners must be
 * opaque and differ from each other, and decorations must be neither blank nor cut off at the
 * edge.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Authoring/Art/Cosmetics.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {
namespace {

using Core::Catalogue;

bool Clear(const Texture& picture, int x, int y) {
    return picture.Pixel(x, y).a == 0;
}

TEST(Cosmetics, EachThemeShowsItsOwnCornerOfTheRoom) {
    std::vector<Texture> corners;
    for (int theme = 0; theme < Catalogue::ThemeCount; ++theme) corners.push_back(PaintThemeCorner(theme, nullptr));
    for (std::size_t first = 0; first < corners.size(); ++first) {
        EXPECT_TRUE(std::ranges::none_of(corners[first].Pixels(), [](Color32 pixel) { return pixel.a == 0; }))
            << "theme " << first << " has a hole";
        // Starting after first compares each pair once: three themes would give 0-1, 0-2 and 1-2.
        for (std::size_t second = first + 1; second < corners.size(); ++second) {
            EXPECT_FALSE(std::ranges::equal(corners[first].Pixels(), corners[second].Pixels()))
                << "themes " << first << " and " << second;
        }
    }
}

TEST(Cosmetics, EveryDecorationFitsItsPictureWhole) {
    for (int decor = 1; decor < Catalogue::DecorCount; ++decor) {
        const Texture item = PaintDecorItem(decor);
        EXPECT_FALSE(std::ranges::all_of(item.Pixels(), [](Color32 pixel) { return pixel.a == 0; })) << decor;
        // Only the floor it stands on may touch an edge; the picture is square.
        bool edgesClear = true;
        // Row 0 is the bottom one and is left out, but the two side columns start at 0, so its
        // corners must be clear too. One index serves rows and columns only because width equals
        // height.
        for (int along = 0; along < item.Width(); ++along) {
            edgesClear &=
                Clear(item, along, item.Height() - 1) && Clear(item, 0, along) && Clear(item, item.Width() - 1, along);
        }
        EXPECT_TRUE(edgesClear) << decor;
    }
}

}  // namespace
}  // namespace Quorvel::Authoring
