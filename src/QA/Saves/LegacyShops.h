#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Core/SaveState.h"

// Shops as older versions saved them, and the shapes they must have once loaded.

namespace Quorvel::QA {

/// The catalogue from schema 4 until it grew.
inline constexpr int LegacyRecipeCount = 8;

/// The crafting teams, then the delivery teams, then the counter of a save of schema 3 or later.
template <class Save>
auto StationsOf(Save& save) {
    std::vector<decltype(&save.counter)> stations;
    for (auto& team : save.roomProcessors) stations.push_back(&team);
    for (auto& team : save.deliveries) stations.push_back(&team);
    stations.push_back(&save.counter);
    return stations;
}

/// A busy schema 7 shop of eight products, its goods priced as they were before locations.
Core::SaveState CreateLegacyEightFixture();
/// Cuts the catalogue back to eight products. Throws rather than drop any progress.
void TrimToLegacyEight(Core::SaveState& state);

/// Widens the recipes and batches to today's catalogue, and changes nothing else.
void ExpandExpectedCatalogue(Core::SaveState& state);
/// Gives a state read from schema 2 or 3 today's shape, as an open shop.
void ExpandExpectedLegacy(Core::SaveState& expected);

/// The state's compact JSON without those keys, at whatever depth they stand.
std::string JsonWithout(const Core::SaveState& state, std::initializer_list<std::string_view> keys);
/// The state's JSON as it was written before shops had to be opened.
std::string WithoutOpeningFlag(const Core::SaveState& state);
/// The JSON, claiming to be of another schema.
std::string Relabelled(std::string json, int schema, int claimedSchema);

}  // namespace Quorvel::QA
