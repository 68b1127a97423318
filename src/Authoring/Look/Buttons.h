#pragma once

#include <string_view>

#include "Authoring/Look/Element.h"
#include "Authoring/Look/Theme.h"

// The button family. Each makes its element a button if it is none yet, with a child "Label" in the display font.
// An icon is the child "Vuruvov icon " + key, which a refresh recolours along with the label. A refresh may give the
// face any colour of the palette. Touch targets are added to all buttons once the screen is laid out.

namespace Quorvel::Authoring {

/// A raised face of any colour, with ink on it if it is bright and paper if it is dark. The icon stands at the left.
Element FilledButton(Element button, Color face, std::string_view icon = {});

/// Buys, or goes ahead.
inline Element PrimaryButton(Element button, std::string_view icon = {}) {
    return FilledButton(button, Palette.mint, icon);
}
/// Collects.
inline Element RewardButton(Element button, std::string_view icon = {}) {
    return FilledButton(button, Palette.gold, icon);
}
/// Research, rare recipes and the boutique.
inline Element SpecialButton(Element button, std::string_view icon = {}) {
    return FilledButton(button, Palette.lilac, icon);
}
/// Everything ordinary, and choices that a refresh lights up.
inline Element SecondaryButton(Element button, std::string_view icon = {}) {
    return FilledButton(button, Palette.raised, icon);
}

/// Flat and faint, for what should not draw the eye.
Element QuietButton(Element button, std::string_view icon = {});
/// Glass, for a button that floats over the shop.
Element GlassButton(Element button, std::string_view icon = {});
/// Flat and rimless, with the icon above a small label: one tab of a bar. It is clear until a refresh colours it.
Element TabButton(Element button, std::string_view icon);
/// Only takes hits, over something that is drawn elsewhere. A label that it has is left alone.
Element HitArea(Element button);

// These change a button that already has its style.

/// Shows an icon in the middle in place of the label, and names the button in a tooltip.
Element IconOnly(Element button, std::string_view icon, std::string_view hint);
/// The same with an arrow.
Element BackArrow(Element button, std::string_view hint);
Element ForwardArrow(Element button, std::string_view hint);
/// Makes a tile of a tall button: a large icon, with the label in the `labelHeight` units below it.
Element IconAbove(Element button, std::string_view icon, float labelHeight);
/// Sets the label in the bold body font, as every label with digits must be.
Element Priced(Element button);
Element Hint(Element button, std::string_view title);
/// A tooltip with the label's present text as its second line.
Element StateHint(Element button, std::string_view title);

/// The button's icon of that key, to move or recolour it.
Element IconOf(Element button, std::string_view key);

}  // namespace Quorvel::Authoring
