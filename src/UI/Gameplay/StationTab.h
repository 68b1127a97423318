#pragma once

#include <string>

#include "UI/Kit/LabelledButton.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// What the floor calls a station: a producer goes by its ingredient.
std::string StationTabName(int station);

/// Writes and colours the button under a station. `title` is the station's separate title, where the screen has one.
void RefreshStationTab(const HudHost& hud, int station, const LabelledButton& tab, Text* title);

}  // namespace Quorvel::UI
