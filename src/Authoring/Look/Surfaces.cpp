/*
 * Dresses interface elements in shapes, icons and pictures. Panels, cards, wells and bars pass
 * through `Paint`, which hides a frame's edges and gives the image its sprite and colour; icons
 * and pictures pass through `ShowWhole`, which keeps their proportions. Nothing is stored here
 * between calls: the result lives in the elements, and for glass also in a `ShopGlassSurface` that
 * holds its three images.
 */
#include "Authoring/Look/Surfaces.h"

#include <array>

#include "UI/Kit/ShopGlassSurface.h"

namespace Quorvel::Authoring {

namespace {

Image& ImageOf(Element element) {
    // Only a new image is set to take no hits; an element that already has a graphic keeps its own
    // setting.
    if (!element.Object().GetGraphic()) element.With<Image>().SetRaycastTarget(false);
    return element.As<Image>();
}

Element ShowWhole(Element element, std::shared_ptr<Sprite> sprite, Color colour) {
    Image& image = ImageOf(element);
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    return element.Colour(colour);
}

}  // namespace

void HideFrameEdges(Element frame) {
    for (const char* side : {"Top", "Left", "Bottom", "Right"}) {
        for (const char* kind : {" edge", " border"}) {
            if (SceneObject* edge = frame.Object().Child(std::string(side) + kind)) edge->SetActive(false);
        }
    }
}

Element Paint(Element element, Shape shape, Color colour) {
    HideFrameEdges(element);
    ImageOf(element).SetSprite(ShapeSprite(element.Object(), shape));
    return element.Colour(colour);
}

Element GlassPanel(Element panel) {
    GlassPanel(panel, panel);
    return panel;
}

Element GlassPanel(Element panel, Element face) {
    auto& glass = panel.With<UI::ShopGlassSurface>();
    glass.surfaceOpacity = GlassOpacity;
    glass.shadowTint = Night.WithAlpha(0.8f);
    glass.surface = Paint(face, Shape::Glass, GlassViolet).As<Image>();
    // Comes after `Paint`, since an image made there takes no hits.
    glass.surface->SetRaycastTarget(true);
    glass.edge = Paint(face.Ensure("Rim").ToBack(), Shape::GlassRim, glass.edgeTint).As<Image>();
    // Sent back after the rim, so that the shadow lies behind it.
    glass.shadow =
        Paint(face.Ensure("Shadow").Fill(-ShadowReach).ToBack(), Shape::Shadow, glass.shadowTint).As<Image>();
    return panel;
}

Element Card(Element card, Color colour) {
    Paint(card.Ensure("Rim").ToBack(), Shape::Rim, RimLight.WithAlpha(0.14f));
    return Paint(card, Shape::Card, colour);
}

Element Well(Element well) {
    return Paint(well, Shape::Tile, Night.WithAlpha(0.45f));
}

Element Divider(Element line) {
    ImageOf(line);
    return line.Colour(RimLight.WithAlpha(0.12f));
}

Element Veil(Element overlay, float opacity) {
    ImageOf(overlay).SetRaycastTarget(true);
    // Centred on the 1600 by 1000 layout, this reaches 1200 units past either side and 1000 past
    // top and bottom.
    return overlay.Centred(4000, 3000).Colour(Night.WithAlpha(opacity));
}

Element ProgressBar(Element track, Element fill, Color colour) {
    // Reads the track's height now, so a track resized later leaves the fill as it was.
    Paint(fill.MoveInto(track).At(0, 0, 0, track.Height()), Shape::Bar, colour);
    return Paint(track, Shape::Bar, Night.WithAlpha(0.6f));
}

Element Icon(Element element, std::string_view key, Color colour) {
    return ShowWhole(element, IconSprite(element.Object(), key), colour);
}

Element Picture(Element element, std::string_view name) {
    return ShowWhole(element, PictureSprite(element.Object(), name), Color::White());
}

std::string_view ProductPicture(int craftRoom) {
    constexpr std::array Goods{"potion", "scroll", "staff", "charm", "crystal"};
    // Rooms run from 0 to 4; for any other, also a negative one, `at` throws std::out_of_range.
    return Goods.at(craftRoom);
}

}  // namespace Quorvel::Authoring
