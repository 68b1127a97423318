/*
 * Paints the large pictures one after another, writes each as a sprite under UI/Pictures, and then
 * has the cosmetics written too.
 */
#include "Authoring/Art/Scenery.h"

#include <fmt/format.h>

#include "Authoring/Art/Cosmetics.h"
#include "Authoring/AssetBuild.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {

// The number is not padded: location 0 gives island-0.
std::string IslandName(int location) {
    return fmt::format("island-{}", location);
}

void WriteScenery(AssetBuild& build) {
    const auto write = [&build](std::string_view name, const Easel& easel) {
        build.output.WriteSprite(fmt::format("UI/Pictures/{}", name), easel.Picture());
    };
    write("night-sky", PaintNightSky());
    write("night-town", PaintNightTown());
    write("shop-front", PaintShopFront());
    write("makers-mark", PaintMakersMark());
    write("dressing-room", PaintDressingRoom());
    write("sea", PaintSea());
    // PaintIsland has five painters and throws beyond them, so LocationCount must not exceed five.
    for (int location = 0; location < Core::Catalogue::LocationCount; ++location) {
        write(IslandName(location), PaintIsland(location));
    }
    WriteCosmetics(build);
}

}  // namespace Quorvel::Authoring
