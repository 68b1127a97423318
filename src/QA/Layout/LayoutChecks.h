#pragma once

#include <string_view>

#include "Engine/Ui/Button.h"
#include "QA/Harness/RuntimeSmoke.h"

// Where controls and drawers lie on the display, in screen pixels.

namespace Quorvel::QA {

/// The display's safe area, or the whole screen when it has none.
Rect GlassSafeArea(const RuntimeSmoke& run);
/// With a pixel of tolerance.
bool FitsSafeArea(const RuntimeSmoke& run, const UiRect& rect);

/// The button lies in the safe area and has a touch target.
void V017CheckSafeControl(RuntimeSmoke& run, const Button& button);
/// The button shows the arrow picture, within its own bounds.
void GlassCheckArrowGlyph(RuntimeSmoke& run, const Button& button);

// These three check nothing in the classic layout.

/// Each room arrow that shows sits at the middle of its edge of the display.
void GlassCheckScreenEdges(RuntimeSmoke& run);
/// The overlay takes the pointer right out to the safe area's sides and corners.
void GlassCheckModalEdges(RuntimeSmoke& run, const SceneObject* overlay, std::string_view description);
/// Orders dock on the left, upgrades on the right.
enum class Drawer { Orders, Upgrade };
/// The open drawer is compact, on its own side, and the only thing that takes input.
void GlassCheckDrawer(RuntimeSmoke& run, Drawer drawer);

}  // namespace Quorvel::QA
