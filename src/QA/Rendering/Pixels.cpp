/*
 * Draws rooms with fixed inputs and counts the pixels in which two pictures differ. RenderStyle
 * starts from StillRoom, which holds the clock and all progress still, and adds levels,
 * specializations, recipes and a theme, so a difference points to those settings or to what the
 * renderer was told before. The counting functions all go through CountChanges, which is given a
 * test for the pixels that matter.
 */
#include "QA/Rendering/Pixels.h"

#include <array>

#include "Base/Errors.h"
#include "Core/Catalogue.h"
#include "Engine/Scene/SceneOwner.h"
#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {
namespace {

using Core::Catalogue;
using Presentation::PixelWorkshop;

constexpr std::array<double, Catalogue::RecipeCount> IdleProducers{};
constexpr std::array<double, Catalogue::RoomCount> IdleTeams{};
constexpr std::array<bool, Catalogue::RoomCount> NoDeliveries{};
constexpr std::array<int, Catalogue::RoomCount> NoStock{};

/// Counts the differing pixels whose index `counts` accepts.
int CountChanges(const Pixels& before, const Pixels& after, const auto& counts) {
    // Both pictures are read with one index, so a shorter second picture would be read past its
    // end.
    if (before.size() != after.size()) throw ArgumentException("Only pictures of one size can be compared.");
    int changed = 0;
    for (int index = 0; index < std::ssize(before); ++index) changed += before[index] != after[index] && counts(index);
    return changed;
}

template <class T>
std::array<T, Catalogue::RoomCount> InEveryRoom(T value) {
    std::array<T, Catalogue::RoomCount> rooms;
    rooms.fill(value);
    return rooms;
}

}  // namespace

Pixels ReadPixels(const Texture& picture) {
    return {picture.Pixels().begin(), picture.Pixels().end()};
}

int ChangedPixels(const Pixels& before, const Pixels& after) {
    return CountChanges(before, after, [](int) { return true; });
}

int V017ChangedInside(const Pixels& before, const Pixels& after, const Rect& region) {
    return CountChanges(before, after, [&](int index) {
        // Pixels are stored from the bottom row up, while regions are measured from the top. Index
        // 0 therefore lies in row Height - 1 from the top, and the last index in row 0.
        const int rowFromTop = PixelWorkshop::Height - 1 - index / PixelWorkshop::Width;
        return region.Contains(Vec2(index % PixelWorkshop::Width, rowFromTop));
    });
}

bool ChangesStayInside(const Pixels& before, const Pixels& after, const Rect& region) {
    // Identical pictures pass too, as 0 equals 0, so a caller that expects a change has to test
    // for one as well.
    return V017ChangedInside(before, after, region) == ChangedPixels(before, after);
}

PixelWorkshop NewRenderer(RuntimeSmoke& run) {
    return PixelWorkshop(run.Scene().Assets().LoadTexture(PixelWorkshop::AtlasResource));
}

Presentation::RenderInputs StillRoom(int room) {
    return {.time = 2.5f,
            .unlocked = Catalogue::RecipeCount,
            .producerProgress = IdleProducers,
            .rawFill = 0.3,
            .stockFill = 0.3,
            .room = room,
            .craftingProgress = IdleTeams,
            .deliveryProgress = IdleTeams,
            .delivering = NoDeliveries,
            .roomStock = NoStock};
}

Pixels Render(PixelWorkshop& renderer, const Presentation::RenderInputs& inputs) {
    renderer.Render(inputs);
    return ReadPixels(*renderer.Texture());
}

Pixels RenderStyle(PixelWorkshop& renderer, int room, int mode, bool rare, int theme) {
    // Named arrays last until the picture is drawn, which matters if the inputs only refer to
    // them.
    const auto levels = InEveryRoom(25);
    const auto modes = InEveryRoom(mode);
    const auto rareRecipes = InEveryRoom(rare);
    Presentation::RenderInputs inputs = StillRoom(room);
    inputs.craftingLevels = levels;
    inputs.specializations = modes;
    inputs.rareRecipes = rareRecipes;
    inputs.theme = theme;
    return Render(renderer, inputs);
}

}  // namespace Quorvel::QA
