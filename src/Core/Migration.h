#pragma once

#include "Core/SaveState.h"

namespace Quorvel::Core {

/// The oldest schema: one crafting station served the whole shop.
inline constexpr int SingleStationSchema = 2;
/// Each crafting room got teams of its own.
inline constexpr int ThreeRoomSchema = 3;
/// The crafting rooms that existed in those two schemas.
inline constexpr int EarlyRoomCount = 3;

/// Brings the layout of schemas 2 to 6 up to the present one. The values are repaired afterwards, so it trusts none.
void Migrate(SaveState& state);

}  // namespace Quorvel::Core
