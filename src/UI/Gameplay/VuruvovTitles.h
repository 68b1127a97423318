#pragma once

#include <array>

#include "Application/ShopStations.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

/// The authored switch that gives the location and the stations titles of their own. It is apart from the glass style.
struct VuruvovTitles {
    bool vuruvovLayout = false;
    Handle<Text> vuruvovLocationTitle;
    std::array<Handle<Text>, Runtime::ShopStations::StationCount> vuruvovStationTitles;
};
BOOST_DESCRIBE_STRUCT(VuruvovTitles, (), (vuruvovLayout, vuruvovLocationTitle, vuruvovStationTitles))

}  // namespace Quorvel::UI
