/*
 * Walks a text table line by line, passing over blank lines and those whose first word starts with
 * '#', and for each key left rasterises one SVG of the icon package into a sprite.
 */
#include "Authoring/Icons.h"

#include <sstream>

#include "Authoring/AssetBuild.h"
#include "Engine/Platform/ImageFile.h"

namespace Quorvel::Authoring {
namespace {

constexpr int IconPixels = 96;  // Four to each square of the icons' grid.

Texture DrawIcon(const Path& drawing) {
    Texture icon = Platform::RasterizeSvg(FileSystem::Disk().Read(drawing), IconPixels);
    // Only the drawing's alpha survives, so a tint laid over the white later gives the whole
    // colour.
    for (Color32& pixel : icon.EditPixels()) pixel = Color32::Hex(0xFFFFFF, pixel.a);
    return icon;
}

}  // namespace

void WriteIcons(AssetBuild& build) {
    const Path iconSet = build.packages / "pixelarticons";
    std::istringstream table(FileSystem::Disk().Read(build.sources / "UI/icons.txt"));
    for (std::string line; std::getline(table, line);) {
        std::string key;
        std::string drawing;
        std::istringstream(line) >> key >> drawing;
        if (key.empty() || key.starts_with('#')) continue;
        // A line "coin" draws coin.svg; "coin money" draws money.svg but still stores it under
        // coin.
        if (drawing.empty()) drawing = key;
        build.output.WriteSprite("UI/ModernIcons/" + key, DrawIcon(iconSet / "svg" / (drawing + ".svg")));
    }
    build.output.Import("Licences/Pixelarticons", iconSet / "LICENSE");
}

}  // namespace Quorvel::Authoring
