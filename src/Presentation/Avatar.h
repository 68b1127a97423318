#pragma once

namespace Quorvel::Presentation {

class AvatarCanvas;
struct MasterLooks;

/// The player's shop manager, without the familiar. Every one of the `looks` must be in range.
void PaintShopManager(const AvatarCanvas& canvas, float time, const MasterLooks& looks);

}  // namespace Quorvel::Presentation
