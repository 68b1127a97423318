/*
 * Imports the fonts and their licences into the assets: the display font from the npm packages,
 * the body font and its fallback from the system's font folders.
 */
#include "Authoring/Fonts.h"

#include <fmt/core.h>

#include "Authoring/AssetBuild.h"
#include "Base/Errors.h"
#include "Engine/Scene/Resources.h"

namespace Quorvel::Authoring {
namespace {

struct SystemFont {
    std::string_view resourcePath;
    std::string_view fileName;
};

// Pairs the path a font gets among the assets with the file name to look for; two of the paths are
// the engine's own constants, so those fonts land where it names them.
constexpr SystemFont SystemFonts[] = {
    {Resources::DefaultFontPath, "Inter-Regular.otf"},
    {"Fonts/Inter-Bold", "Inter-Bold.otf"},
    {Platform::AssetFolder::LastResortFontPath, "DejaVuSans.ttf"},
    {"Fonts/DejaVuSans-Bold", "DejaVuSans-Bold.ttf"},
};

Path FindSystemFont(const AssetBuild& build, std::string_view fileName) {
    // The folders are tried in order, and the first that holds the file wins.
    for (const Path& folder : build.systemFonts)
        if (std::filesystem::exists(folder / fileName)) return folder / fileName;
    // One missing font ends the whole step, after the display font has already been imported.
    throw IOException(fmt::format("The font {} is not installed.", fileName));
}

}  // namespace

void WriteFonts(AssetBuild& build) {
    const Path display = build.packages / "@expo-google-fonts/pixelify-sans";
    build.output.Import("Fonts/PixelifySans-Regular", display / "400Regular/PixelifySans_400Regular.ttf");
    build.output.Import("Fonts/PixelifySans-Bold", display / "700Bold/PixelifySans_700Bold.ttf");
    build.output.Import("Licences/PixelifySans", display / "LICENSE_FONT");

    for (const SystemFont& font : SystemFonts)
        build.output.Import(font.resourcePath, FindSystemFont(build, font.fileName));
    // A slim system leaves its packages' documents out, so these two licences are kept among the sources.
    for (const char* licence : {"Licences/Inter", "Licences/DejaVuSans"})
        build.output.Import(licence, build.sources / licence);
}

}  // namespace Quorvel::Authoring
