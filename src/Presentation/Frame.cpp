/*
 * Turns raw render inputs into values with known defaults for the painters. The constructor bounds
 * the scalars once, while the accessors look up their array entry on each call and fall back where
 * the array is too short. The arrays are spans, so the memory behind them has to stay alive as
 * long as the frame is used.
 */
#include "Presentation/Frame.h"

#include <algorithm>
#include <cmath>

#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

constexpr int RecipeCount = 20;
constexpr int LastSpecialization = 3;

}  // namespace

Frame::Frame(const RenderInputs& inputs, const ShopStyle& shopStyle) : RenderInputs(inputs), style(shopStyle) {
    if (!std::isfinite(time)) time = 0;
    unlocked = std::clamp(unlocked, 1, RecipeCount);
    room = std::clamp(room, 0, ViewRoomCount - 1);
    rawFill = Unit(rawFill);
    stockFill = Unit(stockFill);
}

// A given list decides alone, and a recipe past its end is closed. Without a list, `unlocked` at 3
// opens recipes 0 to 2.
bool Frame::RecipeOpen(int recipe) const {
    return unlockedRecipes ? EntryOr(*unlockedRecipes, recipe) : recipe >= 0 && recipe < unlocked;
}

double Frame::Progress(int recipe) const {
    return Unit(EntryOr(producerProgress, recipe));
}

// `processing` speaks only for rooms with no entry; an entry of 0 means idle even while it is set.
bool Frame::Crafting(int craftingRoom) const {
    return Unit(EntryOr(craftingProgress, craftingRoom, processing ? 1.0 : 0.0)) > 0;
}

double Frame::CraftProgress(int craftingRoom) const {
    return Unit(EntryOr(craftingProgress, craftingRoom));
}

bool Frame::IsDelivering(int craftingRoom) const {
    return EntryOr(delivering, craftingRoom);
}

double Frame::ShipmentProgress(int craftingRoom) const {
    return Unit(EntryOr(deliveryProgress, craftingRoom));
}

int Frame::RoomReady(int craftingRoom) const {
    return std::max(0, EntryOr(roomStock, craftingRoom));
}

// A missing entry counts as level 1; a given one is passed on unclamped.
int Frame::CraftLevel(int craftingRoom) const {
    return EntryOr(craftingLevels, craftingRoom, 1);
}

int Frame::Specialization(int craftingRoom) const {
    return std::clamp(EntryOr(specializations, craftingRoom), 0, LastSpecialization);
}

bool Frame::RareEnabled(int craftingRoom) const {
    return EntryOr(rareRecipes, craftingRoom);
}

}  // namespace Quorvel::Presentation
