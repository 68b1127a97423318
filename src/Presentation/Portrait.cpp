/*
 * Paints the shop manager and then the walking familiar into a small texture, either a new one or
 * one that the caller keeps and repaints over time.
 */
#include "Presentation/Portrait.h"

#include <algorithm>

#include "Base/Errors.h"
#include "Base/Texture.h"
#include "Presentation/Avatar.h"
#include "Presentation/AvatarCanvas.h"
#include "Presentation/Familiars.h"
#include "Presentation/PixelMath.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {

std::shared_ptr<Texture> CreateArcaneMasterPortrait(const MasterLooks& looks) {
    auto portrait = std::make_shared<Texture>(MasterPortraitWidth, MasterPortraitHeight, TextureFilter::Point,
                                              "Shop Manager portrait");
    UpdateArcaneMasterPortrait(portrait.get(), looks);
    return portrait;
}

void UpdateArcaneMasterPortrait(Texture* target, const MasterLooks& looks, float time) {
    // Checked before anything is written, so a rejected texture keeps its pixels and its filter.
    if (!target || target->Width() != MasterPortraitWidth || target->Height() != MasterPortraitHeight) {
        throw ArgumentException("Arcane Master portraits use a 96 by 112 texture.", "target");
    }
    target->SetFilter(TextureFilter::Point);
    const std::span<Color32> portraitPixels = target->EditPixels();
    // The figures do not fill the picture, so without this the previous pose would show around the
    // new one.
    std::ranges::fill(portraitPixels, Color32{0, 0, 0, 0});

    constexpr int Scale = 2;
    const Raster raster(portraitPixels, MasterPortraitWidth, MasterPortraitHeight);
    const MasterLooks chosen = looks.InRange();
    PaintShopManager(AvatarCanvas(raster, 32, 102, Scale), time, chosen);
    // The familiar walks between columns 66 and 75. Halfway along, 9 * 0.5 = 4.5 rounds to the
    // even 4, which gives column 70.
    const int petX = 66 + Rounded(9 * PetPosition(time));
    PaintWalkingPet(AvatarCanvas(raster, petX, 104, Scale, PetFacingLeft(time)), time, chosen.familiar);
}

}  // namespace Quorvel::Presentation
