/*
 * Dresses three kinds of cosmetic choice with pictures of what they give. Each function works on
 * an element that already stands in the page: the bundle tile and the theme swatch must carry an
 * image, whose colour is read back to tint the new parts, and the tile and the button must have
 * their text child.
 */
#include "Authoring/Scenes/Pages/CosmeticPreviews.h"

#include "Authoring/Art/Cosmetics.h"
#include "Authoring/Look/Look.h"

namespace Quorvel::Authoring {

void BundleShowcase(Element tile, int bundle) {
    // Lightened, so that the darker of the bundles' colours still reads on the badge.
    const Color colour = Lerp(tile.As<Image>().GetColor(), Palette.paper, 0.35f);
    Picture(tile.Add("Bundle picture").Fill(6), BundlePicture(bundle));
    const Element badge =
        Paint(tile.Add("Emblem badge").Pin(Anchor::TopLeft, 12, 12, 36, 36), Shape::Disc, Night.WithAlpha(0.8f));
    Paint(badge.Add("Rim"), Shape::Ring, colour.WithAlpha(0.9f));
    // Moved in after the rim and then brought to the front, so that the ring does not cover it.
    Heading(tile["Bundle emblem"].MoveInto(badge).Fill().ToFront())
        .FontSize(20)
        .Colour(colour)
        .Align(TextAlign::MiddleCenter);
}

void ThemeSwatch(Element swatch, int theme) {
    Paint(swatch, Shape::Tile, swatch.As<Image>().GetColor());
    // Inset so that its square corners stay inside the rounded ones.
    Picture(swatch.Add("Room corner").Fill(4), ThemePicture(theme));
    Paint(swatch.Add("Rim"), Shape::Rim, Palette.paper.WithAlpha(0.6f));
}

void DecorChoice(Element button, int decor) {
    const Element well =
        Paint(button.Add("Decor well").Pin(Anchor::Left, 6, 0, 44, 44), Shape::Tile, Night.WithAlpha(0.45f));
    // Choice 0 has an icon in place of a picture, so DecorPicture is not asked about it.
    if (decor == 0) {
        Icon(well.Add("Picture").Centred(24, 24), "close", Palette.muted);
    } else {
        Picture(well.Add("Picture").Fill(2), DecorPicture(decor));
    }
    // The well ends at 6 + 44 = 50, so a label that starts at 60 keeps 10 clear of it.
    button.Align(TextAlign::MiddleLeft)["Label"].Fill(60, 0, 16, 4);
}

}  // namespace Quorvel::Authoring
