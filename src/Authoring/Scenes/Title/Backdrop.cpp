/*
 * Provides what full-screen layers share: scenery at its own scale, colour that runs on past the
 * picture's edges, and a heading in both its classic and its glass look. ClassicLayer builds the
 * names of the heading's parts from a prefix, and LayOutLayerHeading finds them again by the same
 * names, so the two must change together.
 */
#include "Authoring/Scenes/Title/Backdrop.h"

#include "Authoring/Art/Scenery.h"
#include "Authoring/Look/Look.h"

namespace Quorvel::Authoring {

Element PlaceScenery(Element element, std::string_view name, float x, float y) {
    const Texture& texture = *PictureSprite(element.Object(), name)->texture;
    const Vec2 size = Vec2(texture.Width(), texture.Height()) * SceneryScale;
    return Picture(element.At(x, y, size.x, size.y), name);
}

void AddBackdrop(Element layer, std::string_view picture) {
    constexpr float Reach = 4000;
    const Texture& texture = *PictureSprite(layer.Object(), picture)->texture;
    const float left = static_cast<float>(BackdropEasel().Left()) * SceneryScale;
    // Sent to the back before the two halves are, so that they end up behind it.
    PlaceScenery(layer.Add("Scenery").ToBack(), picture, left, 0);

    const auto extend = [&](std::string name, float y, int row) {
        const Element half = layer.Add(std::move(name)).ToBack().At(LayoutWidth / 2 - Reach, y, 2 * Reach, Reach);
        half.With<Image>().SetColor(Color::From(texture.Pixel(0, row)));
    };
    // In a layout 1000 high the halves span -3500 to 500 and 500 to 4500, so they meet behind the
    // picture. Pixel rows count from the bottom, which is why the last row gives the colour for
    // the top.
    extend("Beyond the top", LayoutHeight / 2 - Reach, texture.Height() - 1);
    extend("Beyond the bottom", LayoutHeight / 2, 0);
    if (layer.Object().GetGraphic()) layer.Blank();
}

void LayOutLayerHeading(Element layer, std::string_view prefix, Element introduction) {
    // The suffixes carry their own space, because the button has none: "Creator title", but
    // "CreatorBackButton".
    const auto part = [&](const char* suffix) { return layer[std::string(prefix) + suffix]; };
    part(" upper atmosphere").Hide();
    part(" top rule").Hide();
    Overline(part(" breadcrumb").At(64, 32, 800, 24)).Colour(Palette.menuRose);
    Title(part(" title").At(62, 52, 800, 68)).FontSize(54);
    Body(introduction.At(64, 118, 800, 32)).FontSize(20);
    GlassButton(part("BackButton").At(1320, 40, 216, 64));
}

Element ClassicLayer(const ClassicLook& look, Element parent, std::string_view rootName, std::string_view prefix,
                     std::string_view introductionName, float titleWidth) {
    const std::string start(prefix);
    const Element root = look.Box(parent, rootName, WholeLayout, Palette.menuNight);
    look.Box(root, start + " upper atmosphere", {0, 0, 1600, 196}, Palette.menuPlum);
    look.Box(root, start + " top rule", {80, 29, 1440, 2}, Palette.menuEdge);
    look.Label(root, start + " breadcrumb", {82, 55, 1000, 27}, 16, Palette.menuRose, Typeface::Display);
    look.Label(root, start + " title", {78, 98, titleWidth, 56}, 42, Palette.gold, Typeface::Display);
    look.Label(root, introductionName, {82, 164, titleWidth + 20, 30}, 21, Palette.paper);
    look.Button(root, start + "BackButton", {1270, 56, 250, 62}, Palette.menuCard);
    return root;
}

}  // namespace Quorvel::Authoring
