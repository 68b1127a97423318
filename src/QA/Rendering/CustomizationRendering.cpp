/*
 * Renders rooms with different themes, decorations, familiars and locations and compares the
 * pictures pixel by pixel, to show that a choice is visible where it belongs and leaves other
 * places alone. One renderer serves all the room checks and keeps its customization and location
 * between renders, so the order of steps matters: the location checks come after those that never
 * choose a location. The portrait is painted on a texture of its own, and the pet route is checked
 * through its position and facing functions alone.
 */
#include "QA/Rendering/CustomizationRendering.h"

#include <fmt/core.h>

#include <algorithm>

#include "QA/Harness/Difference.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Rendering/Pixels.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::MasterLooks;
using Presentation::PixelWorkshop;

/// A theme or a decoration for each view room.
using RoomChoices = std::array<int, VisualRoomCount>;
constexpr RoomChoices Defaults{};

RoomChoices OnlyIn(int room, int choice) {
    RoomChoices choices{};
    choices[room] = choice;
    return choices;
}

Pixels RenderUncustomized(PixelWorkshop& renderer, int room) {
    // No customization at all is not the same as the default choices: in the shop, those replace
    // the clerk with the manager.
    renderer.SetCustomization(std::nullopt, std::nullopt);
    return RenderStyle(renderer, room);
}

Pixels RenderCustomized(PixelWorkshop& renderer, int room, const RoomChoices& themes = Defaults,
                        const RoomChoices& decor = Defaults) {
    renderer.SetCustomization(themes, decor);
    return RenderStyle(renderer, room);
}

void CheckRoomChoices(RuntimeSmoke& run, PixelWorkshop& renderer, int room) {
    const Pixels original = RenderUncustomized(renderer, room);
    const Pixels plain = RenderCustomized(renderer, room);
    const int changed = ChangedPixels(original, plain);
    // The default choices must not change a single pixel, except in the shop, where the manager's
    // figure has to make more than 20 pixels differ.
    run.Require(room == ShopRoom ? changed > 20 : changed == 0,
                fmt::format("Default customization in room {} preserves its original appearance, with the selected "
                            "manager replacing only the shop's counter clerk.",
                            room));
    for (int decor = 1; decor < Economy::DecorCount; ++decor) {
        run.Require(ChangedPixels(plain, RenderCustomized(renderer, room, Defaults, OnlyIn(room, decor))) > 20,
                    fmt::format("Room {} renders actual decorative feature {} pixels.", room, decor));
    }
    // The remainder wraps the last room round to room 0, so the themed room stays within the
    // array.
    run.Require(RenderCustomized(renderer, room, OnlyIn((room + 1) % VisualRoomCount, 3)) == plain,
                fmt::format("Changing another room's theme leaves room {} pixel-identical at fixed time.", room));
    run.Require(ChangedPixels(plain, RenderCustomized(renderer, room, OnlyIn(room, 2))) > 99,
                "The selected room's local theme changes its actual scenery.");
}

void CheckChoicesAreCopied(RuntimeSmoke& run, PixelWorkshop& renderer) {
    RoomChoices themes{};
    RoomChoices decor{};
    const Pixels before = RenderCustomized(renderer, 0, themes, decor);
    themes[0] = 3;
    decor[0] = 9;
    // Draws without setting the customization again, so the renderer uses what it kept. Had it
    // kept a reference to the arrays, theme 3 and decoration 9 would now count.
    run.Require(RenderStyle(renderer, 0) == before,
                "The renderer copies customization arrays instead of retaining mutable preview references.");
}

/// Leaves the last familiar set.
void CheckKeeperAndFamiliars(RuntimeSmoke& run, PixelWorkshop& renderer) {
    // Drawn before any familiar is chosen, as the reference for the production room in the loop
    // below.
    const Pixels potionLab = RenderCustomized(renderer, 0);
    const Pixels clerk = RenderUncustomized(renderer, ShopRoom);
    const Pixels keeper = RenderCustomized(renderer, ShopRoom);
    // Needs both conditions: the first proves that something changed, the second that nothing
    // outside the region did.
    run.Require(
        ChangedPixels(clerk, keeper) > 10 && ChangesStayInside(clerk, keeper, PixelWorkshop::CounterManagerRegion),
        "The customized Shop Manager replaces the counter clerk within its published region, without adding a second "
        "floor avatar.");
    run.Require(PixelWorkshop::MasterLabelRegion.Size() == Vec2(0, 0),
                "The replacement clerk does not expose a floor-avatar nameplate.");

    for (int familiar = 1; familiar <= 4; ++familiar) {
        renderer.SetCustomization(Defaults, Defaults, {.familiar = familiar});
        const Pixels withPet = RenderStyle(renderer, ShopRoom);
        run.Require(
            ChangedPixels(keeper, withPet) > 5 && ChangesStayInside(keeper, withPet, PixelWorkshop::PetRegion),
            fmt::format(
                "Familiar {} occupies its independent floor route rather than the counter manager's silhouette.",
                familiar));
        run.Require(RenderStyle(renderer, 0) == potionLab,
                    fmt::format("Familiar {} stays out of production rooms.", familiar));
    }
}

void CheckRegionalArt(RuntimeSmoke& run, PixelWorkshop& renderer, int room) {
    // The pass for the room before leaves the last location selected, so the home location has to
    // be set again before its reference picture is drawn. The customization is left as it stands,
    // since it is the same for both pictures.
    renderer.SetLocation(0);
    const Pixels home = RenderStyle(renderer, room);
    for (int location = 1; location < Economy::LocationCount; ++location) {
        renderer.SetLocation(location);
        run.Require(V017ChangedInside(home, RenderStyle(renderer, room), PixelWorkshop::RegionalInteriorRegion) > 100,
                    fmt::format("Destination {} gives room {} visible regional architecture and interior art.",
                                location, room));
        if (room == ShopRoom)
            run.SavePicture(*renderer.Texture(), fmt::format("v017-regional-shop-art-{}.png", location));
    }
}

void CheckPortrait(RuntimeSmoke& run) {
    const auto portrait = PixelWorkshop::CreateArcaneMasterPortrait({});
    run.Require(portrait->Width() == 96 && portrait->Height() == 112 && portrait->Filter() == TextureFilter::Point,
                "The Arcane Master portrait has the intended 96x112 pixel canvas and point filtering.");
    // A copy, so later paints on the same texture leave it untouched.
    const Pixels original = ReadPixels(*portrait);
    run.Require(std::ranges::count(original, 0, &Color32::a) > 0,
                "The avatar portrait preserves transparent pixels around its silhouette.");

    // Repaints the one portrait in place with just the given looks; options not named take their
    // defaults.
    const auto paint = [&](const MasterLooks& looks) {
        PixelWorkshop::UpdateArcaneMasterPortrait(portrait.get(), looks);
        return ReadPixels(*portrait);
    };
    const auto shows = [&](const MasterLooks& looks) { return ChangedPixels(original, paint(looks)) > 5; };
    constexpr std::pair<std::string_view, MasterLooks> FirstOptions[] = {
        {"Skin", {.skin = 1}}, {"Hair", {.hair = 1}},         {"Robe", {.robe = 1}},
        {"Hat", {.hat = 1}},   {"Familiar", {.familiar = 1}}, {"HairStyle", {.hairStyle = 1}}};
    for (const auto& [part, looks] : FirstOptions) {
        run.Require(shows(looks), fmt::format("Avatar option {} visibly changes the actual portrait.", part));
    }
    constexpr int Bald = 9;
    for (int style = 1; style <= Bald; ++style) {
        run.Require(shows({.hairStyle = style}),
                    fmt::format("Hairstyle {} visibly changes the actual portrait.", style));
    }
    for (const int colour : {6, 7}) {
        run.Require(
            shows({.hair = colour}),
            fmt::format("Additional hair color {} changes the portrait while retaining hairstyle zero.", colour));
    }
    // The loop above has shown that colour 7 changes the default hairstyle, so equal pictures here
    // mean that baldness hides it. Both calls paint the same texture, but each returns its own
    // copy of the pixels.
    run.Require(paint({.hairStyle = Bald}) == paint({.hair = 7, .hairStyle = Bald}),
                "The bald hairstyle correctly ignores hair color.");
    // Comes after all the other paints, so that traces left by any of them would show.
    run.Require(paint({}) == original, "Restoring default avatar options returns the exact original portrait.");
}

void CheckPetRoute(RuntimeSmoke& run) {
    constexpr auto at = PixelWorkshop::PetPosition;
    constexpr auto facesLeft = PixelWorkshop::PetFacingLeft;
    run.Require(Near(at(0), 0) && Near(at(4.25), 1) && Near(at(8.5), 0),
                "Pet patrol reaches both route ends and returns over an 8.5-second period.");
    // Samples just before and after each turn. A route that jumped back to its start would give
    // about 1 and then about 0 at 4.25 seconds.
    run.Require(Near(at(4.249999), at(4.250001)) && Near(at(8.499999), at(8.500001)),
                "Pet route positions remain continuous through both turnarounds without wrapping or jumping.");
    // The pet faces left only in the second half of the period, so 8.500001 already belongs to the
    // next lap.
    run.Require(!facesLeft(4.249999) && facesLeft(4.250001) && facesLeft(8.499999) && !facesLeft(8.500001),
                "A pet changes its facing at each route endpoint.");
}

}  // namespace

void CheckCustomizationRendering(RuntimeSmoke& run) {
    PixelWorkshop renderer = NewRenderer(run);
    for (int room = 0; room < VisualRoomCount; ++room) CheckRoomChoices(run, renderer, room);
    CheckChoicesAreCopied(run, renderer);
    CheckKeeperAndFamiliars(run, renderer);
    for (int room = 0; room < VisualRoomCount; ++room) CheckRegionalArt(run, renderer, room);
    CheckPortrait(run);
    CheckPetRoute(run);
}

}  // namespace Quorvel::QA
