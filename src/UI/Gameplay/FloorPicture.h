#pragma once

#include <array>

#include "Core/Economy.h"
#include "Presentation/RenderInputs.h"
#include "Presentation/ShopStyle.h"

namespace Quorvel::Presentation {
class PixelWorkshop;
}

namespace Quorvel::UI {

/// What the room painters need to know of a shop at one moment.
class FloorPicture {
public:
    explicit FloorPicture(const Core::Economy& game);
    FloorPicture(const FloorPicture&) = delete;
    FloorPicture& operator=(const FloorPicture&) = delete;

    /// The inputs for a view room, at time 0 and with no station selected. They borrow this object's arrays.
    Presentation::RenderInputs Inputs(int room) const;

private:
    template <class T>
    using ByRecipe = std::array<T, Core::Economy::RecipeCount>;
    template <class T>
    using ByRoom = std::array<T, Core::Economy::RoomCount>;
    template <class T>
    using ByManager = std::array<T, Core::Economy::ManagerCount>;

    void ReadRecipes(const Core::Economy& game);
    void ReadWorkshops(const Core::Economy& game);
    void ReadManagers(const Core::Economy& game);

    int unlocked_;
    int theme_;
    bool selling_;
    double rawFill_ = 0;
    double stockFill_ = 0;
    ByRecipe<double> progress_{};
    ByRecipe<bool> unlockedRecipes_{};
    ByRoom<double> craftingProgress_{};
    ByRoom<double> deliveryProgress_{};
    ByRoom<bool> delivering_{};
    ByRoom<int> roomStock_{};
    ByRoom<int> craftingLevels_{};
    ByRoom<int> specializations_{};
    ByRoom<bool> rareRecipes_{};
    ByManager<bool> managerHired_{};
    ByManager<double> managerBoosts_{};
};

/// Gives a renderer the shop's location, counter and shop manager, with these looks for its six rooms.
void DressWorkshop(Presentation::PixelWorkshop& workshop, const Core::SaveState& state, std::span<const int> roomThemes,
                   std::span<const int> roomDecor);

}  // namespace Quorvel::UI
