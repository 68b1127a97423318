#pragma once

#include <string>
#include <string_view>

#include "Base/Time.h"

// How shops and their cloud copies are described to the player.

namespace Quorvel::Cloud {
class CloudSnapshot;
}
namespace Quorvel::Core {
struct SaveState;
}

namespace Quorvel::UI {

inline constexpr std::string_view CloudNeedsSetup = "Cloud saves need setup. Local saving stays on.";

/// "12.3K gold  ·  7 / 20 products".
std::string SummarizeShop(const Core::SaveState& state);
/// The same for a save's text, which may be anything.
std::string SummarizeCloudPayload(std::string_view json);
/// One line of at most 38 characters.
std::string ShortCloudLabel(std::string label);
/// "05 Mar 2026, 14:30", in local time.
std::string CloudDate(UtcTicks ticks);
/// A copy's summary, with its date on a second line.
std::string DescribeSnapshot(const Cloud::CloudSnapshot& snapshot);

}  // namespace Quorvel::UI
