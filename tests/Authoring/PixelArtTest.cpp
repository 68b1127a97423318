/*
 * Parses small drawings from text and checks where pixels land and which line an error names.
 */
#include "Authoring/PixelArt.h"

#include <gmock/gmock.h>

#include "Base/Errors.h"

namespace Quorvel::Authoring {
namespace {

TEST(PixelArt, PlacesTilesFromTheTopLeftWithTheColoursOfTheMoment) {
    const Texture art =
        ParsePixelArt("size 4 4\ngrid 2\n# A note\ncolour k 102030\nk.\n\ncolour k FF000080\ntile 3\n..\n.k\n");
    // Rows count from the bottom, so the first k, at the top left, is (0, 3). Tile 3 is the bottom
    // right quarter, and its k is (3, 0).
    EXPECT_EQ(art.Pixel(0, 3), Color32::Hex(0x102030));
    EXPECT_EQ(art.Pixel(3, 0), Color32::Hex(0xFF0000, 0x80));
    EXPECT_EQ(std::ranges::count(art.Pixels(), Color32{}), 14);
}

TEST(PixelArt, NamesTheLineOfAMistake) {
    // Each text goes wrong on its third line; blank lines count.
    for (const char* mistake : {"size 2 2\n..\n.", "size 2 2\n..\n.x", "size 2 2\nat 1 0\n..", "size 1 1\n.\n.",
                                "size 2 2\n\ntile 1", "size 2 2\n\ncolour k 12345G", "\n\n..", "\n\nsize 0 2"}) {
        EXPECT_THAT([&] { ParsePixelArt(mistake); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StartsWith("Line 3: ")))
            << mistake;
    }
}

}  // namespace
}  // namespace Quorvel::Authoring
