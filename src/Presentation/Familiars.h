#pragma once

namespace Quorvel::Presentation {

class AvatarCanvas;

/// The familiar's place on its route, from 0 to 1. It keeps the same pace in the portrait and in the shop.
double PetPosition(double time);
bool PetFacingLeft(double time);

/// A familiar facing right, over its shadow: 1 to 4 are the cat, the owl, the slime and the sprite; 0 is none.
void PaintWalkingPet(const AvatarCanvas& ground, float time, int pet);

}  // namespace Quorvel::Presentation
