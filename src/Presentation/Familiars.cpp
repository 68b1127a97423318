/*
 * Animates the familiar: where it is on its route, which way it faces and how it looks at a given
 * moment. Everything is computed from `time`, with no state kept between frames. PaintWalkingPet
 * lays the shadow on the ground canvas and picks a painter by number; the painters that leave the
 * ground draw on an offset canvas, so the shadow stays where it is.
 */
#include "Presentation/Familiars.h"

#include <array>
#include <cmath>

#include "Presentation/AvatarCanvas.h"
#include "Presentation/AvatarPalette.h"
#include "Presentation/PixelMath.h"
#include "Presentation/WorkerPatrol.h"

namespace Quorvel::Presentation {
namespace {

// Place and facing both use this value, so that they are worked out for the same route timing.
constexpr double PetLegSeconds = 4.25;

/// A paw's or a wing's swing in whole pixels. The angle is formed in single precision, its sine in double.
int Beat(int reach, float angle) {
    return Rounded(reach * std::sin(static_cast<double>(angle)));
}

/// How high a flying familiar floats over its shadow.
int Hover(double angle) {
    // 1 - cos runs from 0 to 2, so the height swings between 3 and 5 pixels.
    return Rounded(1 - std::cos(angle)) + 3;
}

void PaintCat(const AvatarCanvas& canvas, float time) {
    const int step = Beat(1, time * 7);
    // Body and head.
    canvas.R(-6, -8, 11, 7, AvatarOutline);
    canvas.R(-5, -7, 9, 5, Purple);
    canvas.R(0, -13, 8, 8, AvatarOutline);
    canvas.R(1, -12, 6, 6, Purple);
    // Ears.
    canvas.R(0, -16, 3, 5, AvatarOutline);
    canvas.R(6, -16, 3, 5, AvatarOutline);
    canvas.R(1, -14, 1, 2, Pink);
    canvas.R(7, -14, 1, 2, Pink);
    // Eyes and nose.
    canvas.R(3, -11, 1, 2, Gold);
    canvas.R(6, -11, 1, 2, Gold);
    canvas.R(7, -8, 2, 1, Pink);
    // Paws and tail.
    canvas.R(-5 - step, -2, 3, 2, AvatarOutline);
    canvas.R(3 + step, -2, 3, 2, AvatarOutline);
    canvas.L(-6, -5, -9, -8, Purple);
    canvas.L(-9, -8, -9, step - 12, Purple);
}

void PaintOwl(const AvatarCanvas& ground, float time) {
    constexpr Color32 Wing = C(180, 135, 89);
    constexpr Color32 Plumage = C(153, 108, 71);
    const AvatarCanvas canvas = ground.Offset(0, -Hover(2.6 * time));
    const int flap = Beat(3, time * 8);
    for (const int side : {-1, 1}) {
        // The wings come before the body, which covers their roots. `flap` moves only the outer
        // ends, both of them together.
        canvas.L(4 * side, -8, 9 * side, flap - 8, AvatarOutline);
        canvas.L(4 * side, -7, 8 * side, flap - 7, Wing);
    }
    canvas.E(0, -8, 5, 7, AvatarOutline);
    canvas.E(0, -8, 4, 6, Plumage);
    // Ear tufts.
    canvas.R(-4, -14, 2, 2, AvatarCream);
    canvas.R(3, -14, 2, 2, AvatarCream);
    // Eyes.
    canvas.E(-2, -10, 2, 2, AvatarCream);
    canvas.E(2, -10, 2, 2, AvatarCream);
    canvas.R(-2, -10, 1, 2, AvatarOutline);
    canvas.R(3, -10, 1, 2, AvatarOutline);
    // Beak and feet.
    canvas.D(1, -7, 1, Gold);
    canvas.R(-2, -1, 2, 2, Gold);
    canvas.R(2, -1, 2, 2, Gold);
}

void PaintSlime(const AvatarCanvas& ground, float time) {
    const int hop = Rounded(std::abs(std::sin(3.1 * time)) * 4);
    // At a hop of 0 or 1 the body gets wider and flatter. Its centre moves down by the one pixel
    // that its height loses, -6 + 6 against -5 + 5, so the underside stays on row 0.
    const int squash = hop <= 1 ? 1 : 0;
    const AvatarCanvas canvas = ground.Offset(0, -hop);
    // Body, base and shine.
    canvas.E(0, squash - 6, 6 + squash, 6 - squash, AvatarOutline);
    canvas.E(0, squash - 6, 5 + squash, 5 - squash, Mint);
    canvas.R(-5, -3, 11, 3, Teal);
    canvas.R(-4, squash - 9, 3, 2, AvatarCream);
    // Eyes and mouth.
    canvas.R(-2, -5, 1, 2, AvatarOutline);
    canvas.R(3, -5, 1, 2, AvatarOutline);
    canvas.R(0, -2, 2, 1, AvatarOutline);
}

void PaintSprite(const AvatarCanvas& ground, float time) {
    const AvatarCanvas canvas = ground.Offset(0, -Hover(2.1 * time));
    const int beat = Beat(2, time * 9);
    // Wings.
    canvas.D(-5, beat - 11, 3, Lilac);
    canvas.D(5, -11 - beat, 3, Mint);
    // Body, eyes and stem.
    canvas.D(0, -11, 4, AvatarOutline);
    canvas.D(0, -12, 3, AvatarCream);
    canvas.R(-1, -12, 1, 1, AvatarOutline);
    canvas.R(2, -12, 1, 1, AvatarOutline);
    canvas.R(0, -7, 2, 4, Gold);
    // A trailing sparkle.
    canvas.R(-6, -18, 1, 3, AvatarCream);
    canvas.R(-7, -17, 3, 1, AvatarCream);
}

}  // namespace

double PetPosition(double time) {
    return WorkerPatrol::Position(time, PetLegSeconds);
}

bool PetFacingLeft(double time) {
    return WorkerPatrol::FacingLeft(time, PetLegSeconds);
}

void PaintWalkingPet(const AvatarCanvas& ground, float time, int pet) {
    constexpr std::array Painters{PaintCat, PaintOwl, PaintSlime, PaintSprite};
    // Guards the index, as pet 1 is Painters[0] and pet 4 is Painters[3]. Leaving before the
    // shadow means that no pet draws nothing at all.
    if (pet < 1 || pet > std::ssize(Painters)) return;
    ground.E(0, -1, 7, 2, AvatarShadow);
    Painters[pet - 1](ground, time);
}

}  // namespace Quorvel::Presentation
