#include "UI/Gameplay/StationCard.h"

namespace Quorvel::UI {

void StationCard::Initialize() {}

void StationCard::Refresh(const Core::Economy& /*game*/) {}

void StationCard::Inspect(int /*station*/) {}

void StationCard::Dismiss() {}

bool StationCard::IsOpen() const {
    return false;
}

}  // namespace Quorvel::UI
