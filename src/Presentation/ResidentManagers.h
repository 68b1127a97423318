#pragma once

#include <span>

#include "Base/Color.h"
#include "Base/Geometry.h"

// The hired managers, each at home in one room. An unknown manager has room and tile -1 and empty regions.
namespace Quorvel::Presentation {

class Canvas;
struct Frame;

/// The view room in which the manager lives.
int ManagerRoom(int manager);
/// Covers the figure, its staff and its spell.
Rect ManagerRegion(int manager);
/// The name strip just below the feet.
Rect ManagerLabelRegion(int manager);
/// The manager's figure in the tile atlas.
int ManagerPortraitTile(int manager);
Color32 ManagerSpellColor(int manager);

/// Whether the manager is hired and its room is open, going by the count of unlocked recipes or by their flags.
bool IsManagerVisible(int manager, int unlocked, std::span<const bool> hired);
bool IsManagerVisible(int manager, std::span<const bool> unlockedRecipes, std::span<const bool> hired);

/// The visible managers of the frame's room, casting while their boosts run.
void DrawResidentManagers(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
