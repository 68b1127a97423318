/*
 * Layers a room's furnishings, location cues, chosen decoration and familiar over the canvas, in
 * that order, so later ones cover earlier ones where they overlap.
 */
#include "Presentation/RoomCustomization.h"

#include "Presentation/AvatarCanvas.h"
#include "Presentation/Canvas.h"
#include "Presentation/Decorations.h"
#include "Presentation/Familiars.h"
#include "Presentation/Frame.h"
#include "Presentation/PixelMath.h"
#include "Presentation/RegionalArt.h"
#include "Presentation/ThemeFurnishings.h"

namespace Quorvel::Presentation {
namespace {

void DrawRoamingFamiliar(Canvas& canvas, const Frame& frame) {
    // The clock alone sets position and facing, so nothing is stored between frames.
    const int x = 144 + Rounded(52 * PetPosition(frame.time));
    const AvatarCanvas ground(canvas.Pixels(), x, 368, 1, PetFacingLeft(frame.time));
    PaintWalkingPet(ground, frame.time, frame.style.master.familiar);
}

}  // namespace

void DrawRoomCustomization(Canvas& canvas, const Frame& frame) {
    DrawThemeFurnishings(canvas);
    DrawLocationCues(canvas, frame);
    // Theme and location art above is drawn even when customization is off.
    if (!frame.style.customizationEnabled) return;

    if (frame.style.HasRoomDecor(frame.room)) {
        const Rect corner = DecorationRegion(frame.room);
        // Anchored at the region's middle, 6 pixels above its lower edge.
        DrawDecoration(canvas, frame.style.customRoomDecor[frame.room], Trunc(corner.x + corner.width * 0.5),
                       Trunc(corner.y + corner.height - 6));
    }
    if (frame.room == Shopfront) DrawRoamingFamiliar(canvas, frame);
}

}  // namespace Quorvel::Presentation
