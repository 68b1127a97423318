#pragma once

#include <cmath>
#include <limits>
#include <span>

namespace Quorvel::Presentation::Tower {

enum ProductLine : int { PotionLine, ScrollLine, StaffLine };
inline constexpr int LineCount = 3;

enum Stage : int { Growing, Crafting, Selling };
inline constexpr int StageCount = 3;

/// What the tower's painters know about the frame being drawn.
struct TowerFrame {
    float time = 0;
    int unlocked = 1;  ///< How many lines are open, 1 to 3.
    int selected = PotionLine;
    std::span<const bool> active{};  ///< A flag for each stage of each line, or one set of stages for all lines.

    /// Whole steps of an animation that takes `rate` steps a second, counted in single precision.
    /// A count that no int can hold reads as the lowest one.
    int Steps(float rate, int start = 0) const {
        const float steps = rate * time + static_cast<float>(start);
        return std::abs(steps) < 0x1p31f ? static_cast<int>(steps) : std::numeric_limits<int>::min();
    }

    bool WorkingLine(ProductLine line, Stage stage) const {
        const int entry = std::ssize(active) >= LineCount * StageCount ? line * StageCount + stage : stage;
        return entry < std::ssize(active) && active[entry];
    }

    bool WorkingAny(Stage stage) const {
        return WorkingLine(PotionLine, stage) || WorkingLine(ScrollLine, stage) || WorkingLine(StaffLine, stage);
    }
};

}  // namespace Quorvel::Presentation::Tower
