#include "Authoring/Art/Cosmetics.h"

#include <fmt/format.h>

#include <array>

#include "Authoring/AssetBuild.h"
#include "Authoring/PixelArt.h"
#include "Core/Catalogue.h"
#include "Presentation/Canvas.h"
#include "Presentation/Decorations.h"
#include "Presentation/PixelWorkshop.h"

namespace Quorvel::Authoring {
namespace {

using Core::Catalogue;
using Presentation::PixelWorkshop;

/// Room pixels become this many texels, so that they stay even however large the picture is shown.
constexpr int Enlargement = 4;

/// The Shopfront's top-left corner, in room pixels from the top-left.
constexpr RectInt ThemeCorner{10, 8, 48, 48};
/// The Potion Lab's bottom-left corner, where its decoration stands: one where the room puts it, another in front.
constexpr RectInt BundleCorner{14, 290, 84, 102};
constexpr int FrontDecorBottom = 388;

/// How a bundle's two decorations are set out. A rug lies in front, so that it hides nothing.
struct Staging {
    int back;
    int front;
};
constexpr std::array<Staging, Catalogue::CosmeticBundleCount> BundleStagings{{{6, 7}, {9, 8}}};
/// Room for the largest decoration, standing on the bottom row.
constexpr RectInt DecorBox{334, 160, 52, 52};

Texture Cut(const Texture& room, RectInt area) {
    Texture piece(area.width, area.height);
    const std::span<Color32> pixels = piece.EditPixels();
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            // Both keep their rows bottom-up.
            pixels[(area.height - 1 - row) * area.width + column] =
                room.Pixel(area.x + column, room.Height() - 1 - (area.y + row));
        }
    }
    return Enlarged(piece, Enlargement);
}

/// Draws `room` as the shop floor would with every room in `theme`, and `decor` in its corner.
std::shared_ptr<Texture> RenderRoom(std::shared_ptr<const Texture> atlas, int room, int theme, int decor) {
    PixelWorkshop workshop(std::move(atlas));
    std::array<int, Catalogue::VisualRoomCount> themes{}, decorations{};
    themes.fill(theme);
    decorations[room] = decor;
    workshop.SetCustomization(themes, decorations);
    workshop.Render({.room = room, .theme = theme});
    return workshop.Texture();
}

}  // namespace

std::string ThemePicture(int theme) {
    return fmt::format("theme-{}", theme);
}

std::string DecorPicture(int decor) {
    return fmt::format("decor-{}", decor);
}

std::string BundlePicture(int bundle) {
    return fmt::format("bundle-{}", bundle);
}

Texture PaintThemeCorner(int theme, std::shared_ptr<const Texture> atlas) {
    return Cut(*RenderRoom(std::move(atlas), Presentation::Shopfront, theme, 0), ThemeCorner);
}

Texture PaintDecorItem(int decor) {
    Texture ground(PixelWorkshop::Width, PixelWorkshop::Height);
    Presentation::Canvas canvas(ground.EditPixels());
    Presentation::DrawDecoration(canvas, decor, DecorBox.x + DecorBox.width / 2, DecorBox.YMax());
    return Cut(ground, DecorBox);
}

Texture PaintBundleCorner(int bundle, std::shared_ptr<const Texture> atlas) {
    const int theme = std::max(Catalogue::CosmeticBundles.at(bundle).theme, 0);
    const Staging staging = BundleStagings.at(bundle);
    const auto room = RenderRoom(std::move(atlas), Presentation::PotionLab, theme, staging.back);
    Presentation::Recoloring colours;
    colours.SetTheme(theme);
    Presentation::Canvas canvas(room->EditPixels(), nullptr, colours);
    const Rect corner = PixelWorkshop::DecorationRegion(Presentation::PotionLab);
    Presentation::DrawDecoration(canvas, staging.front, static_cast<int>(corner.x + corner.width / 2),
                                 FrontDecorBottom);
    return Cut(*room, BundleCorner);
}

void WriteCosmetics(AssetBuild& build) {
    const auto atlas = build.output.ReadSprite(PixelWorkshop::AtlasResource)->texture;
    const auto write = [&build](const std::string& name, const Texture& picture) {
        build.output.WriteSprite(fmt::format("UI/Pictures/{}", name), picture);
    };
    for (int theme = 0; theme < Catalogue::ThemeCount; ++theme)
        write(ThemePicture(theme), PaintThemeCorner(theme, atlas));
    for (int decor = 1; decor < Catalogue::DecorCount; ++decor) write(DecorPicture(decor), PaintDecorItem(decor));
    for (int bundle = 0; bundle < Catalogue::CosmeticBundleCount; ++bundle) {
        write(BundlePicture(bundle), PaintBundleCorner(bundle, atlas));
    }
}

}  // namespace Quorvel::Authoring
