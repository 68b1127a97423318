#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Base/Subscription.h"

namespace Quorvel {

/// Handlers in the order they were added, each for as long as its subscription lives.
template <class Handler>
class HandlerList {
public:
    [[nodiscard]] Subscription Add(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(held);
        return Subscription(std::move(held));
    }

    /// `visit` may add a handler (seen from the next walk on), end any subscription (at once), or destroy the list.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            if (const auto handler = entry.lock()) visit(*handler);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace Quorvel
