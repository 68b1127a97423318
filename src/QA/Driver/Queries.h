#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "QA/Harness/RuntimeSmoke.h"

// What is on the screen now. None of these records a check.

namespace Quorvel::QA {

/// The first active button of that name. Throws when there is none.
Button& FindButton(const RuntimeSmoke& run, std::string_view name);
bool HasActiveButton(const RuntimeSmoke& run, std::string_view name);
/// Of the active button of that name. Throws when there is none, so a missing button never passes for a disabled one.
bool IsInteractable(const RuntimeSmoke& run, std::string_view name);
/// The first active texture image of that name. Throws when there is none.
TextureImage& FindTextureImage(const RuntimeSmoke& run, std::string_view name);
/// The HUD's button of that name, active or not. Throws when there is none.
Button& GlassAuthoredButton(const RuntimeSmoke& run, std::string_view name);
/// The authored claim button of an order slot; its parent is the order's card.
Button& OrderClaimButton(const RuntimeSmoke& run, int slot);
bool GlassClaimAvailable(const RuntimeSmoke& run, int slot);
bool IsWorldTapButton(const RuntimeSmoke& run, const Button& button);

bool Includes(const Text& text, std::string_view value);
/// Some text shown inside that active button contains `value`.
bool GlassButtonTextIncludes(const RuntimeSmoke& run, std::string_view name, std::string_view value);
/// Some active text anywhere contains `value`.
bool VisibleTextIncludes(const RuntimeSmoke& run, std::string_view value);
/// It can be seen, and every character but white space has its glyph.
bool DrawsEveryGlyph(const Text& text);

/// A pointer at that screen point would reach `target` or something inside it first.
bool IsFrontmostAt(const SceneObject& target, Vec2 screenPoint);
/// The rectangle in screen pixels.
Rect GlassScreenRect(const UiRect& rect);
bool LiesWithin(const Rect& inner, const Rect& outer, float tolerance);

/// Neither a popup nor a station card is open.
bool IsFloorClear(const RuntimeSmoke& run);
bool UsesVuruvovGlassLayout(const RuntimeSmoke& run);
bool V017ExpectedRoomAvailable(const RuntimeSmoke& run, int viewRoom);
/// This market's view rooms, as the arrows walk them.
std::vector<int> V017AvailableRoomOrder(const RuntimeSmoke& run);
/// A view room's place in that order, or -1.
int PlaceInRoomOrder(const RuntimeSmoke& run, int viewRoom);

}  // namespace Quorvel::QA
