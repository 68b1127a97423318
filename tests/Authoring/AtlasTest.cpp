/*
 * Checks the shipped sprite sheet by drawing from it: each tile is blitted onto a copy of a clear
 * canvas, and the changed area and the digest of the result are then tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "Engine/Platform/AssetFolder.h"
#include "Engine/Platform/ImageFile.h"
#include "Presentation/PixelWorkshop.h"
#include "Support/Pictures.h"

namespace Quorvel::Authoring {
namespace {

using Presentation::Canvas;
using Presentation::PixelWorkshop;

// An empty tile would be an invisible figure, and a translucent pixel a hole in the room.
TEST(Atlas, HasASolidDrawingOfItsOwnForEveryFigureAndStaff) {
    const Texture atlas = Platform::ReadPng(Platform::DefaultAssetsFolder() / "Art/TinyDungeon.png");
    ASSERT_EQ(atlas.Width(), 192);
    ASSERT_EQ(atlas.Height(), 176);
    EXPECT_TRUE(std::ranges::all_of(atlas.Pixels(), [](Color32 pixel) { return pixel.a == 0 || pixel.a == 255; }));

    std::vector tiles{129, 130, 131};
    for (int manager = 0; manager < 10; ++manager) tiles.push_back(PixelWorkshop::ManagerPortraitTile(manager));
    const Texture clear(Canvas::Width, Canvas::Height);
    std::set<std::string> drawings;
    for (const int tile : tiles) {
        Texture picture = clear;
        // The canvas edits the copy's pixels, so clear stays blank for the comparison below.
        Canvas(picture.EditPixels(), &atlas).BlitTile(tile, 0, 0, 1);
        EXPECT_EQ(Testing::ChangedArea(clear, picture).YMax(), Canvas::TileSize) << tile << " stands on the bottom row";
        // The second value is false when the digest is already in the set, so a tile that repeats
        // an earlier drawing fails under its number.
        EXPECT_TRUE(drawings.insert(Testing::Digest(picture)).second) << tile;
    }
}

}  // namespace
}  // namespace Quorvel::Authoring
