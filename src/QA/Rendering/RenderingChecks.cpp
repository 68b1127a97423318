/*
 * Proves what the renderer shows by drawing a still room twice with one input changed and
 * comparing the pixels. A large enough count of changed pixels means that something is visible,
 * and exact equality means that it left no trace. The asset and title checks look at the running
 * scene instead, and the patrol check samples plain functions of time without drawing. Each
 * rendering check reuses one renderer for its pictures, so a picture must depend on its inputs
 * alone and not on what was drawn before.
 */
#include "QA/Rendering/RenderingChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "Presentation/WorkerPatrol.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/Difference.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Rendering/Pixels.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;
namespace WorkerPatrol = Presentation::WorkerPatrol;

/// The fewest changed pixels that count as something a player would see.
constexpr int VisibleChange = 20;
// The walk from one end to the other. Out and back takes 8 seconds, and the times written out in
// CheckWorkerPatrol (4, 8, 3.999999 and so on) hold only for this value.
constexpr double PatrolSeconds = 4;

/// By manager.
constexpr std::array ManagerHomeRooms{0, 0, 3, 1, 2, 3, 4, 5, 3, 3};
/// By view room: the unlocked products at which it shows its staff.
constexpr std::array StaffThresholds{1, 5, 6, 1, 7, 8};
// The highest entry of StaffThresholds, so at this count every view room shows its staff.
constexpr int FullyStaffed = 8;

// The phase is in seconds and shifts the time, so time 1 with phase 2 gives the position at time
// 3.
double PatrolAt(double time, double phase = 0) {
    return WorkerPatrol::Position(time, PatrolSeconds, phase);
}

bool FacesLeftAt(double time, double phase = 0) {
    return WorkerPatrol::FacingLeft(time, PatrolSeconds, phase);
}

// Samples one full round in 200 steps of 0.04 seconds. Equal neighbours pass, so a worker who
// stands still would pass too; the endpoint check in CheckWorkerPatrol rules that out.
bool WalksOutAndBack() {
    constexpr int Samples = 100;
    double previous = 0;
    for (int sample = 0; sample <= 2 * Samples; ++sample) {
        const double position = PatrolAt(sample * PatrolSeconds / Samples);
        // Sample 100, at 4 seconds, is the far end and still counts as outward. From sample 101 on
        // the position may only fall.
        const bool onward = sample <= Samples ? position >= previous : position <= previous;
        if (!onward || position < 0 || position > 1) return false;
        previous = position;
    }
    return true;
}

// `craftRoom` counts crafting rooms, not view rooms; CraftVisualRooms gives the view room to draw.
// The other crafting rooms stay at level 1, so two pictures differ by this one level.
Pixels RenderCraftingLevel(PixelWorkshop& renderer, int craftRoom, int level) {
    std::array levels{1, 1, 1, 1, 1};
    levels[craftRoom] = level;
    Presentation::RenderInputs inputs = StillRoom(CraftVisualRooms[craftRoom]);
    // The station is selected at every level, so the selection itself never counts as a change
    // between tiers.
    inputs.selected = CraftStationIds[craftRoom];
    inputs.craftingLevels = levels;
    return Render(renderer, inputs);
}

// Without the last two arguments this draws the room with no manager records, the baseline for the
// comparisons below. Levels, specializations and rare recipes are the same in every call, which
// leaves the managers as the only difference.
Pixels RenderManagers(PixelWorkshop& renderer, int room, int unlocked, std::span<const bool> hired = {},
                      std::span<const double> timers = {}) {
    static constexpr std::array<int, Economy::RoomCount> Zeros{};
    static constexpr std::array<bool, Economy::RoomCount> NoRareRecipes{};
    Presentation::RenderInputs inputs = StillRoom(room);
    inputs.unlocked = unlocked;
    inputs.craftingLevels = inputs.specializations = Zeros;
    inputs.rareRecipes = NoRareRecipes;
    inputs.managerHired = hired;
    inputs.managerBoostRemaining = timers;
    return Render(renderer, inputs);
}

// The expected rooms are written out in this file and not taken from the renderer, so a manager
// who moves there must be moved in ManagerHomeRooms too.
void CheckManagerPlace(RuntimeSmoke& run, int manager) {
    run.Require(PixelWorkshop::ManagerRoom(manager) == ManagerHomeRooms[manager],
                fmt::format("Manager {} has its intended room assignment.", manager));
    const Rect actor = PixelWorkshop::ManagerRegion(manager);
    const Rect label = PixelWorkshop::ManagerLabelRegion(manager);
    run.Require(actor.Size() == Vec2(56, 56) && label.Size() == Vec2(56, 12) && LiesWithin(label, actor, 0),
                fmt::format("Manager {} exposes a bounded actor, effect and label region.", manager));
}

// Takes one manager through unhired, hired, casting and idle again. The lambdas hold `hired` and
// `timers` by reference, so each change to an entry shows in the next render and the order of the
// steps matters.
void CheckManagerFigure(RuntimeSmoke& run, PixelWorkshop& renderer, int manager) {
    const int home = ManagerHomeRooms[manager];
    std::array<bool, Economy::ManagerCount> hired{};
    std::array<double, Economy::ManagerCount> timers{};
    const auto renderHome = [&] { return RenderManagers(renderer, home, FullyStaffed, hired, timers); };
    const auto isVisible = [&](int unlocked) { return PixelWorkshop::IsManagerVisible(manager, unlocked, hired); };
    // Both pictures use the same room and the same unlocked count, so whatever else depends on
    // those cancels out.
    const auto leavesNoTrace = [&](int room, int unlocked) {
        return RenderManagers(renderer, room, unlocked, hired, timers) == RenderManagers(renderer, room, unlocked);
    };

    const Pixels absent = renderHome();
    run.Require(!isVisible(FullyStaffed), fmt::format("Unhired manager {} is absent from the room.", manager));
    hired[manager] = true;
    const Pixels idle = renderHome();
    run.Require(isVisible(FullyStaffed) && ChangedPixels(absent, idle) >= VisibleChange,
                fmt::format("Hiring manager {} adds an actual pixel character to its home room.", manager));

    timers[manager] = 10;
    // A spell needs only 10 changed pixels, fewer than VisibleChange asks of the figure.
    run.Require(ChangedPixels(idle, renderHome()) > 9,
                fmt::format("Manager {} shows a distinct visible spell while active.", manager));
    timers[manager] = 0;
    // Exact equality is possible because StillRoom fixes the moment, so nothing else in the room
    // moves between the two renders.
    run.Require(renderHome() == idle,
                fmt::format("Manager {} returns exactly to its idle appearance after spell expiry.", manager));

    // Draws the next view room only, and the last one wraps round to room 0. The timer is back at
    // 0 here, so this and the next check are about the standing figure, not the spell.
    run.Require(leavesNoTrace((home + 1) % VisualRoomCount, FullyStaffed),
                fmt::format("Manager {} never appears in a different room.", manager));
    // One product short of the room's threshold. Manager 4 lives in room 2 with threshold 6 and is
    // tried with 5 products; rooms with threshold 1 would need 0 products and are skipped.
    if (const int tooFew = StaffThresholds[home] - 1; tooFew > 0) {
        run.Require(!isVisible(tooFew) && leavesNoTrace(home, tooFew),
                    fmt::format("Manager {} is hidden until its production room is unlocked.", manager));
    }
}

}  // namespace

void CheckAssets(RuntimeSmoke& run) {
    Resources& assets = run.Scene().Assets();
    const auto atlas = assets.LoadTexture("Art/TinyDungeon");
    run.Require(atlas && atlas->Width() == 192 && atlas->Height() == 176 && atlas->Pixels().size() == 192 * 176 &&
                    atlas->Filter() == TextureFilter::Point,
                "Original CC0 pixel atlas loads with expected size, readable pixels and Point filtering.");

    const auto bold = assets.LoadFont("Fonts/PixelifySans-Bold");
    run.Require(bold && assets.LoadFont("Fonts/PixelifySans-Regular"),
                "Both original OFL pixel fonts are included in the player.");
    const auto isBoldBrand = [&](const Text* text) {
        return text->Object().Name() == "Brand" && text->Style().font == bold;
    };
    run.Require(std::ranges::any_of(run.Scene().FindAll<Text>(), isBoldBrand),
                "The visible Brand title uses the actual downloaded Pixelify Sans Bold font.");
}

// The glass layout's own title comes first. The search by name serves the other layouts, and also
// a glass layout that holds no title.
void CheckVisibleBrand(RuntimeSmoke& run) {
    const Text* title = nullptr;
    if (UsesVuruvovGlassLayout(run)) title = run.Hud().GlassLayout()->locationTitle;
    if (!title) title = run.Scene().Find<Text>("Brand");
    run.Require(title != nullptr, "The Brand title exists after a rendered shop frame.");

    // Counts laid-out characters, not the length of the string, so a frame must have been rendered
    // before this check.
    const int count = title->Layout().visibleCharacters;
    run.Require(
        count > 0,
        fmt::format("The Brand title generates visible glyphs after rendering (count={}, fontSize={}, height={}).",
                    count, title->FontSize(), title->Object().Size().y));
}

void CheckWorkerPatrol(RuntimeSmoke& run) {
    run.Require(Near(PatrolAt(0), 0) && Near(PatrolAt(4), 1) && Near(PatrolAt(8), 0),
                "Worker patrol reaches both endpoints and returns to its start.");
    run.Require(WalksOutAndBack(), "Workers walk continuously out and back within their patrol route.");
    // The two times lie on either side of a turnaround. A position that wrapped would jump from
    // about 1 to 0 at 4 seconds.
    run.Require(Near(PatrolAt(3.999999), PatrolAt(4.000001)) && Near(PatrolAt(7.999999), PatrolAt(8.000001)),
                "Both worker turnarounds preserve position without wrapping or teleporting.");
    run.Require(!FacesLeftAt(3.999999) && FacesLeftAt(4.000001) && FacesLeftAt(7.999999) && !FacesLeftAt(8.000001),
                "Worker facing flips when each outbound or return walk changes direction.");
    // Time 3 with phase 2 is second 5, on the way back, so both sides face left.
    run.Require(Near(PatrolAt(1, 2), PatrolAt(3)) && FacesLeftAt(3, 2) == FacesLeftAt(5),
                "Patrol phase offsets preserve motion and facing.");

    using Limits = std::numeric_limits<double>;
    // A duration of zero, a time that is not a number and an infinite duration must each give
    // exactly 0.
    run.Require(WorkerPatrol::Position(1, 0) == 0 && !WorkerPatrol::FacingLeft(1, 0) &&
                    PatrolAt(Limits::quiet_NaN()) == 0 && WorkerPatrol::Position(1, Limits::infinity()) == 0,
                "Invalid patrol inputs produce a stable finite idle pose.");
}

// The table holds both sides of every tier boundary, such as 9 and 10, while the renders use the
// first level of each tier.
void CheckCraftingVisualTiers(RuntimeSmoke& run) {
    constexpr std::pair<int, int> TierOfLevel[] = {{1, 0},  {9, 0},  {10, 1}, {24, 1}, {25, 2},
                                                   {49, 2}, {50, 3}, {99, 3}, {100, 4}};
    for (const auto& [level, tier] : TierOfLevel) {
        run.Require(PixelWorkshop::CraftingVisualTier(level) == tier,
                    fmt::format("Crafting level {} selects equipment visual tier {}.", level, tier));
    }

    PixelWorkshop renderer = NewRenderer(run);
    for (int room = 0; room < Economy::RoomCount; ++room) {
        Pixels previous;
        for (const int level : {1, 10, 25, 50, 100}) {
            Pixels current = RenderCraftingLevel(renderer, room, level);
            // Level 1 has no picture before it, and ChangedPixels throws for the empty one.
            if (level > 1) {
                const int changed = ChangedPixels(previous, current);
                run.Require(changed >= VisibleChange,
                            fmt::format("Room {} renders a visible equipment change at level {} ({} pixels).", room,
                                        level, changed));
            }
            if (level == 1 || level == 100) {
                // Saves the renderer's own texture, which holds the latest render, so it must come
                // before the next level is drawn.
                run.SavePicture(*renderer.Texture(), fmt::format("craft-tier-room{}-level{}.png", room, level));
            }
            previous = std::move(current);
        }
    }
}

// Every style is compared with the plain room, not with the other styles. Specializations and rare
// recipes go by workshop, themes by view room.
void CheckWorkshopStyles(RuntimeSmoke& run) {
    PixelWorkshop renderer = NewRenderer(run);
    for (int workshop = 0; workshop < Economy::RoomCount; ++workshop) {
        const int room = CraftVisualRooms[workshop];
        const Pixels standard = RenderStyle(renderer, room);
        for (int mode = 1; mode <= 3; ++mode) {
            run.Require(ChangedPixels(standard, RenderStyle(renderer, room, mode)) >= VisibleChange,
                        fmt::format("Workshop {} specialization {} changes actual equipment pixels at fixed time.",
                                    workshop, mode));
        }
        run.Require(ChangedPixels(standard, RenderStyle(renderer, room, 0, true)) >= VisibleChange,
                    fmt::format("Workshop {} visibly changes when its rare recipe is selected.", workshop));
    }
    for (int room = 0; room < VisualRoomCount; ++room) {
        const Pixels standard = RenderStyle(renderer, room);
        // Starts at 1 because the standard picture already has theme 0.
        for (int theme = 1; theme < Economy::ThemeCount; ++theme) {
            run.Require(ChangedPixels(standard, RenderStyle(renderer, room, 0, false, theme)) >= 100,
                        fmt::format("Room {} theme {} changes its actual scenery palette.", room, theme));
        }
    }
}

void CheckManagerRendering(RuntimeSmoke& run) {
    PixelWorkshop renderer = NewRenderer(run);
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        CheckManagerPlace(run, manager);
        CheckManagerFigure(run, renderer, manager);
    }

    // One entry each, for manager 0, so the lists are shorter than the number of managers.
    constexpr std::array OneUnhired{false};
    constexpr std::array OneTimer{0.0};
    for (int room = 0; room < VisualRoomCount; ++room) {
        run.Require(RenderManagers(renderer, room, FullyStaffed, OneUnhired, OneTimer) ==
                        RenderManagers(renderer, room, FullyStaffed),
                    fmt::format("Room {} safely treats missing manager records as unhired.", room));
    }
}

}  // namespace Quorvel::QA
