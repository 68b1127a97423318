/*
 * Binds the named boxes that make up one island of the world map. `BindMapIsland` wraps the binder
 * and the parent in an `Island`, binds the land and shop that all locations share, then picks the
 * scenery by location number. The land and shop boxes carry the location in their names because
 * the islands sit under one parent.
 */
#include "UI/WorldMap/MapIslands.h"

#include <fmt/format.h>

#include <array>

namespace Quorvel::UI {
namespace {

/// Binds the boxes of one island.
struct Island {
    ScreenBinder& ui;
    UiRect& parent;

    void Part(std::string_view name) const { ui.Box(parent, name); }
    // Appends the number after a space: "Tree top" with 1 binds "Tree top 1".
    void Part(std::string_view name, int number) const { Part(fmt::format("{} {}", name, number)); }
};

void BindLandAndShop(const Island& island, int location) {
    island.Part("Island shadow", location);
    island.Part("Island shore", location);
    island.Part("Island land", location);
    island.Part("Island crown", location);
    island.Part("Shop walls", location);
    island.Part("Shop roof base", location);
    island.Part("Shop roof mid", location);
    island.Part("Shop roof tip", location);
    island.Part("Shop door", location);
    island.Part("Shop window", location);
    // "two" belongs to the name and the location still follows, so location 3 binds "Shop window
    // two 3".
    island.Part("Shop window two", location);
}

void BindForest(const Island& island) {
    for (int tree = 0; tree < 2; ++tree) {
        island.Part("Tree trunk", tree);
        island.Part("Tree leaves", tree);
        island.Part("Tree top", tree);
    }
}

void BindHarbour(const Island& island) {
    island.Part("Harbour dock");
    for (int plank = 0; plank < 4; ++plank) {
        island.Part("Dock plank", plank);
    }
    island.Part("Lighthouse");
    island.Part("Lighthouse light");
    island.Part("Sail");
}

void BindEmberCamp(const Island& island) {
    island.Part("Ember tent");
    island.Part("Ember awning");
    island.Part("Lava vent");
    island.Part("Lava glow");
}

void BindCrystalTowers(const Island& island) {
    island.Part("Cloud left");
    island.Part("Cloud right");
    for (int tower = 0; tower < 2; ++tower) {
        island.Part("Crystal tower", tower);
        island.Part("Crystal point", tower);
    }
}

}  // namespace

void BindMapIsland(ScreenBinder& ui, UiRect& parent, int location) {
    // Indexed by location with no range check, so `location` must be 0 to 4. Location 2 gets the
    // ember camp; 3 and 4 share the crystal towers. A new entry must take the same single `Island`
    // parameter.
    constexpr std::array Scenery{BindForest, BindHarbour, BindEmberCamp, BindCrystalTowers, BindCrystalTowers};
    const Island island{ui, parent};
    BindLandAndShop(island, location);
    Scenery[location](island);
}

}  // namespace Quorvel::UI
