#pragma once

#include "Authoring/Look/Element.h"
#include "Authoring/Look/Theme.h"

// The roles of a text. Each makes its element a text if it is none yet, keeps what it says, and sets it on the middle
// of its box from the left. A text that would not fit shrinks, down to 13 units. Give each line 1.25 times its size.

namespace Quorvel::Authoring {

/// Bold display font, 32, gold: the name of the game, its maker or a location.
Element Wordmark(Element text);
/// Display font, 32, gold: the name of a page or a screen.
Element Title(Element text);
/// Display font, 22, paper: the name of a card or a group.
Element Heading(Element text);
/// Body font, 18, paper.
Element Body(Element text);
/// Body font, 17, muted, from the top with open lines: a few sentences.
Element Paragraph(Element text);
/// Body font, 15, muted: a note or a state.
Element Caption(Element text);
/// Bold body font, 14, lilac: a few words above a group or a figure.
Element Overline(Element text);
/// Bold body font, 24, paper: an amount. Digits are never set in the display font, whose 2, 5 and 8 look alike.
Element Figure(Element text);

/// Backs a text with a dark pill that hugs its words and comes and goes with them, for a text over the shop.
/// Set the role first.
Element Plate(Element text, Color colour = GlassViolet.WithAlpha(0.94f));
/// The same, solid and lifted on a shadow of its own, for a text that may pass over any other.
Element Plaque(Element text, Color colour = GlassViolet);
/// Evens out the lines of a text that may wrap, so that none ends with a word on its own.
Element Balanced(Element text);
/// A count or a word in ink on a bright pill, centred in its box, which should be about 24 high.
Element Badge(Element text, Color colour = Palette.gold);

/// Resets in the bold body font whatever a finished screen has in the display font at a size too small to read.
void EaseSmallPrint(Element screen);
/// Where some of the button labels in `panel` are in the bold body font, resets the others there too, so that a
/// panel's buttons share one face. After `EaseSmallPrint`.
void OneFaceForButtons(Element panel);

}  // namespace Quorvel::Authoring
