#pragma once

#include <span>

#include "Presentation/RenderInputs.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {

/// Entry `index` of an input array, or `missing` where the array has none.
template <class T>
constexpr T EntryOr(std::span<const T> entries, int index, T missing = {}) {
    return index >= 0 && index < std::ssize(entries) ? entries[index] : missing;
}

/// What the painters know about the frame being drawn: the render's inputs, made safe to draw from.
struct Frame : RenderInputs {
    /// Clamps `unlocked`, `room` and the two fills; a `time` that is not finite becomes 0.
    explicit Frame(const RenderInputs& inputs, const ShopStyle& shopStyle = {});

    ShopStyle style;

    /// The time in double precision. Motions tuned in single precision use `time` itself.
    double Seconds() const { return time; }

    // By recipe.
    bool RecipeOpen(int recipe) const;
    double Progress(int recipe) const;

    // By crafting room.
    bool Crafting(int craftingRoom) const;
    double CraftProgress(int craftingRoom) const;
    bool IsDelivering(int craftingRoom) const;
    double ShipmentProgress(int craftingRoom) const;
    int RoomReady(int craftingRoom) const;
    int CraftLevel(int craftingRoom) const;
    int Specialization(int craftingRoom) const;
    bool RareEnabled(int craftingRoom) const;
};

}  // namespace Quorvel::Presentation
