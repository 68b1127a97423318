/*
 * Adds the player's shop manager and the counter's perk plaque to the sales counter. The manager
 * comes in two calls, body and arm, so that the counter top can be painted between them. Both use
 * the same origin, which keeps the arm on the shoulder.
 */
#include "Presentation/CounterKeeper.h"

#include <cmath>

#include "Presentation/Avatar.h"
#include "Presentation/AvatarCanvas.h"
#include "Presentation/AvatarPalette.h"
#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

constexpr int LevelsPerPerk = 100;
constexpr int PerkCount = ShopStyle::MaxCounterLevel / LevelsPerPerk;

/// The keeper is painted past the recolouring, and so has to apply the draw offset itself.
AvatarCanvas KeeperCanvas(const Canvas& canvas) {
    return {canvas.Pixels(), 463 + canvas.OffsetX(), 337 + canvas.OffsetY(), 1};
}

}  // namespace

void DrawCustomizedCounterManager(Canvas& canvas, const Frame& frame) {
    PaintShopManager(KeeperCanvas(canvas), frame.time, frame.style.master);
}

void DrawCustomizedCounterHands(Canvas& canvas, const Frame& frame) {
    const AvatarCanvas keeper = KeeperCanvas(canvas);
    // The skin and robe indices are not checked, so each must lie within 0 to 5.
    const Color32 skin = MasterSkins[frame.style.master.skin];
    // Swings between -2 and 2 during a sale and rests at 0 otherwise. Hand and money share it; the
    // shoulder end stays fixed.
    const int reach = frame.selling ? Rounded(2 * std::sin(3 * frame.Seconds())) : 0;
    keeper.L(9, -17, reach + 19, -14, MasterRobes[frame.style.master.robe]);
    keeper.R(reach + 18, -15, 5, 4, skin);
    keeper.R(reach + 19, -15, 3, 1, Lighten(skin, 12));
    if (!frame.selling) return;
    // A banknote and a coin.
    keeper.R(reach + 23, -16, 5, 2, Cream);
    keeper.R(reach + 24, -16, 2, 1, Gold);
}

void DrawCounterPerkMarks(Canvas& canvas, const Frame& frame) {
    // Whole hundreds count: level 99 earns nothing, level 250 earns two.
    const int earned = frame.style.counterLevel / LevelsPerPerk;
    if (earned == 0) return;
    canvas.Rect(249, 276, 216, 19, Deep);
    canvas.Rect(251, 278, 212, 15, WoodDark);
    for (int perk = 0; perk < PerkCount; ++perk) {
        const int x = 273 + 42 * perk;
        const bool lit = perk < earned;
        canvas.Diamond(x, 285, 6, lit ? LightGold : Steel);
        canvas.Diamond(x, 285, 3, lit ? Cream : Deep);
        if (lit && frame.selling) canvas.P(x, 278 + Trunc(std::sin(2 * frame.Seconds() + perk) + 1), Gold);
    }
}

}  // namespace Quorvel::Presentation
