#pragma once

#include <string_view>

#include "Authoring/Look/ClassicLook.h"

namespace Quorvel::Authoring {

/// Shows a piece of scenery at its own size, with its top-left corner there.
Element PlaceScenery(Element element, std::string_view name, float x, float y);

/// Puts a picture behind a layer's contents, and carries its top and bottom colours on to the edges of any display.
/// All of that takes hits, so nothing behind the layer does.
void AddBackdrop(Element layer, std::string_view picture);

/// The classic look of a `FullScreenLayer` and of its heading, whose title is `titleWidth` wide. Hands back its root.
Element ClassicLayer(const ClassicLook& look, Element parent, std::string_view rootName, std::string_view prefix,
                     std::string_view introductionName, float titleWidth);

/// The heading and back button of a `FullScreenLayer` whose objects' names start with `prefix`.
void LayOutLayerHeading(Element layer, std::string_view prefix, Element introduction);

}  // namespace Quorvel::Authoring
