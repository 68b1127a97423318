#pragma once

#include <string>

#include "QA/Harness/RuntimeSmoke.h"

// Ways around the shop, each by the controls that a player would use.

namespace Quorvel::QA {

/// Opens the popup of that button, through the options for the goals, recipes and help.
Step OpenPanel(RuntimeSmoke& run, std::string button);
/// Walks to the station's room and opens its page.
Step OpenStation(RuntimeSmoke& run, int station);
/// Walks to a view room, one arrow at a time.
Step SwitchRoom(RuntimeSmoke& run, int room);
/// Asks for the room beyond `room`, the last in that direction, and requires that nothing moves.
Step RequireEndOfRooms(RuntimeSmoke& run, int direction, int room, std::string sentence);
Step GoToManagerPage(RuntimeSmoke& run, int page);
Step GoToOrderPage(RuntimeSmoke& run, int page);

}  // namespace Quorvel::QA
