#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Base/Log.h"
#include "Base/Subscription.h"

namespace Quorvel {

/// A list of handlers, called in the order they subscribed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(held);
        return Subscription(std::move(held));
    }

    /// An exception in one handler is logged and does not stop the others. A handler may subscribe (from the next
    /// raise on), end any subscription (at once), or destroy the event.
    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            const auto handler = entry.lock();
            if (handler) RunLogged([&] { (*handler)(args...); });
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

}  // namespace Quorvel
