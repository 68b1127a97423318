#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Application/ShopApp.h"
#include "Application/ShopMilestone.h"

namespace Quorvel::QA {

/// Keeps every milestone that the session raises while the log lives.
class MilestoneLog {
public:
    explicit MilestoneLog(ShopApp& app)
        : subscription_(app.MilestoneReached.Subscribe(
              [this](const Runtime::ShopMilestone& raised) { raised_.push_back(raised); })) {}
    MilestoneLog(const MilestoneLog&) = delete;
    MilestoneLog& operator=(const MilestoneLog&) = delete;

    int V015Count(Runtime::ShopMilestoneKind kind) const {
        return static_cast<int>(std::ranges::count(raised_, kind, &Runtime::ShopMilestone::Kind));
    }

    std::optional<Runtime::ShopMilestone> V015Last(Runtime::ShopMilestoneKind kind) const {
        const auto found = std::ranges::find(raised_.rbegin(), raised_.rend(), kind, &Runtime::ShopMilestone::Kind);
        if (found == raised_.rend()) return std::nullopt;
        return *found;
    }

private:
    std::vector<Runtime::ShopMilestone> raised_;
    Subscription subscription_;
};

/// Looks for milestones several times over, which must announce nothing twice.
inline void PollRepeatedly(ShopApp& app, int times) {
    for (int poll = 0; poll < times; ++poll) app.PollMilestones();
}

}  // namespace Quorvel::QA
