#pragma once

#include <string_view>

#include "Authoring/Look/Element.h"

// Pictures and prices as the drawers and the tour set them.

namespace Quorvel::Authoring {

/// A square hollow in a card with a picture in it; returns the picture.
Element Emblem(Element card, float x, float y, float size, std::string_view picture);
/// A large hollow, lit from within and with a few sparkles, for a page's centrepiece.
Element Showcase(Element well, Color light);
/// One of each workshop's goods in a row across `parent`, 72 high.
void GoodsRow(Element parent, float y);
/// Gives a bright button a coin and a figure at its right end, and the label the rest; returns the figure.
Element PriceTag(Element button, std::string name);

}  // namespace Quorvel::Authoring
