// Turns the text sources and the installed fonts and icons into the game's assets folder. The build runs it.

#include <fmt/core.h>

#include <cstdlib>

#include "Authoring/Art/Scenery.h"
#include "Authoring/AssetBuild.h"
#include "Authoring/Fonts.h"
#include "Authoring/Icons.h"
#include "Authoring/Look/Sprites.h"
#include "Authoring/Music/Music.h"
#include "Authoring/PixelArt.h"
#include "Authoring/Scenes/BootstrapScene.h"
#include "Authoring/Scenes/ShopScenes.h"
#include "Authoring/Texts.h"
#include "Base/Errors.h"

using namespace Quorvel;
using namespace Quorvel::Authoring;

int main(int argc, char** argv) try {
    const std::vector<Path> folders(argv + 1, argv + argc);
    if (folders.size() < 4) throw ArgumentException("Give the folders OUTPUT SOURCES PACKAGES FONTS...");
    std::filesystem::create_directories(folders[0]);
    AssetBuild build{folders[1], folders[2], {folders.begin() + 3, folders.end()}, Platform::AssetFolder(folders[0])};

    // Scenes refer to the other assets, so they come last.
    WriteFonts(build);
    WriteIcons(build);
    WritePixelArt(build);
    WriteShapes(build);
    WriteScenery(build);
    WriteMusic(build);
    WriteTexts(build);
    WriteBootstrapScene(build);
    WriteShopScenes(build);
    WriteClassicAssets(build);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvel-author: {}\n", error.what());
    return EXIT_FAILURE;
}
