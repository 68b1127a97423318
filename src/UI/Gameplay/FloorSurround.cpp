/*
 * Tints the box with one corner pixel of the room's picture on each late update, blended with the
 * outgoing room's during a fade.
 */
#include "UI/Gameplay/FloorSurround.h"

#include "Base/Texture.h"

namespace Quorvel::UI {
namespace {

Color GroundOf(const TextureImage& room) {
    const Texture& picture = *room.GetTexture();
    return Color::From(picture.Pixel(0, picture.Height() - 1));
}

}  // namespace

void FloorSurround::OnLateUpdate() {
    if (!floor->GetTexture()) return;
    Color ground = GroundOf(*floor);
    // At a transition alpha of 0.25, the colour lies a quarter of the way towards the old room's.
    if (transition->IsEnabled()) ground = Lerp(ground, GroundOf(*transition), transition->GetColor().a);
    Object().GetGraphic()->SetColor(ground);
}

}  // namespace Quorvel::UI
