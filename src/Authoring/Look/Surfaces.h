#pragma once

#include <string_view>

#include "Authoring/Look/Element.h"
#include "Authoring/Look/Sprites.h"
#include "Authoring/Look/Theme.h"

// Panels, cards, bars and pictures. Each makes its element an image if it is none yet, and hides the four edges of a
// bound frame. A new image takes no hits.

namespace Quorvel::Authoring {

/// For a bound frame that gets a look of its own.
void HideFrameEdges(Element frame);
/// Any shape in any colour.
Element Paint(Element element, Shape shape, Color colour);

/// Floats over the shop, with a light rim and a soft shadow. It takes hits, so that the floor behind it does not.
Element GlassPanel(Element panel);
/// The same, drawn by `face`, a child of the panel that may cover less than all of it; the panel's own image is left
/// as it is.
Element GlassPanel(Element panel, Element face);
/// A group on a panel. The rim is its child "Rim".
Element Card(Element card, Color colour = Palette.raised);
/// A dark hollow for a picture, a preview or a text field.
Element Well(Element well);
/// A hairline; place it 2 high.
Element Divider(Element line);
/// Dims the whole display, however far that reaches beyond the layout, and takes every hit. Centre its children.
Element Veil(Element overlay, float opacity = 0.72f);

/// The track of a bar, 8 or 12 high, which must be placed already. The fill moves into it, empty, and grows from the
/// left as a refresh sets its width.
Element ProgressBar(Element track, Element fill, Color colour = Palette.mint);

/// A white line icon in any colour; sharpest at 24 and 48.
Element Icon(Element element, std::string_view key, Color colour = Palette.lilac);
/// Pixel art. The goods "potion", "scroll", "staff", "charm" and "crystal" and the tokens "order", "unlock" and
/// "achievement" are sharpest at 48 and 72; the currencies "gold", "essence" and "gem" at 32. The looks of the
/// decorate page and the boutique are named in "Authoring/Art/Cosmetics.h".
Element Picture(Element element, std::string_view name);
/// The goods of a crafting room, by their picture's name.
std::string_view ProductPicture(int craftRoom);

}  // namespace Quorvel::Authoring
