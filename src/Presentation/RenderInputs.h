#pragma once

#include <optional>
#include <span>

namespace Quorvel::Presentation {

/// The state of the shop that one picture shows. The arrays are only borrowed for the render, and any of
/// them may be empty or short: a missing entry reads as 0 or false. Fractions are clamped to 0..1.
struct RenderInputs {
    float time = 0;                              ///< The animation clock, in seconds.
    int unlocked = 1;                            ///< How many recipes are open, when `unlockedRecipes` is absent.
    int selected = -1;                           ///< The station to frame, if the room shows it.
    std::span<const double> producerProgress{};  ///< By recipe.
    bool processing = false;                     ///< Stands in for a missing `craftingProgress` entry.
    bool selling = false;
    double rawFill = 0;
    double stockFill = 0;
    int room = 0;  ///< The view room to draw.

    // By crafting room.
    std::span<const double> craftingProgress{};
    std::span<const double> deliveryProgress{};
    std::span<const bool> delivering{};
    std::span<const int> roomStock{};
    std::span<const int> craftingLevels{};
    std::span<const int> specializations{};
    std::span<const bool> rareRecipes{};

    int theme = 0;  ///< The shop's theme, for rooms without one of their own.

    // By manager.
    std::span<const bool> managerHired{};
    std::span<const double> managerBoostRemaining{};

    /// By recipe. When present, even if empty, it decides what is open and the product catalog is drawn.
    std::optional<std::span<const bool>> unlockedRecipes{};
};

}  // namespace Quorvel::Presentation
