#pragma once

#include <string>

namespace Quorvel::Core {
class Economy;
}

namespace Quorvel::Runtime {

enum class NextGoalKind { None, Tutorial, Orders, Recipe, Specialization, Location, Renovation };

/// The one next step that the experience panel recommends.
struct NextGoalRecommendation {
    NextGoalKind Kind = NextGoalKind::None;
    int StationId = -1;  ///< The station it points at; -1 for none.
    int TargetId = -1;   ///< The order slot, recipe or location it is about; -1 for none.
    std::string Title{};
    std::string Requirement{};  ///< One line, with the present and the needed amounts.
    std::string Detail{};       ///< May hold a line break.
    std::string ActionLabel{};
    double Progress = 0;  ///< From 0 to 1.
    bool Ready = false;   ///< The step can be taken now.
};

namespace NextGoalAdvisor {

/// The first that applies of: the tour, a finished order, a recipe, a location, a renovation. `game` may be null.
NextGoalRecommendation Evaluate(const Core::Economy* game);

}  // namespace NextGoalAdvisor

}  // namespace Quorvel::Runtime
