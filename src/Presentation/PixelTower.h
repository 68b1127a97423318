#pragma once

#include <memory>
#include <span>

#include "Base/Texture.h"
#include "Presentation/Tower/TowerCanvas.h"

namespace Quorvel::Presentation {

/// Draws the shop as a five-floor tower in cross-section, as pixel art into a texture.
/// Nothing is random: the same inputs always give the same pixels.
class PixelTower {
public:
    static constexpr int Width = Tower::TowerCanvas::Width;
    static constexpr int Height = Tower::TowerCanvas::Height;

    /// Starts out showing the potion line alone, at rest.
    PixelTower();
    PixelTower(const PixelTower&) = delete;
    PixelTower& operator=(const PixelTower&) = delete;

    /// The last picture drawn; null after `Dispose`.
    const std::shared_ptr<Quorvel::Texture>& Texture() const { return texture_; }

    /// Redraws the whole picture; does nothing after `Dispose`. The lines are potions, scrolls and staffs.
    /// `working` has three flags (growing, crafting, selling) for each line in turn, or, with fewer than nine
    /// entries, one set for all lines.
    void Render(float time, int unlockedLines, int selectedLine, std::span<const bool> working = {});
    void Dispose() { texture_.reset(); }

private:
    std::shared_ptr<Quorvel::Texture> texture_;
};

}  // namespace Quorvel::Presentation
