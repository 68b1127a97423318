#pragma once

#include <functional>
#include <utility>

#include "Base/HandlerList.h"
#include "Base/Log.h"

namespace Quorvel {

/// Calls its handlers in the order they subscribed.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return handlers_.Add(std::move(handler)); }

    /// An exception in one handler is logged and does not stop the others. A handler may subscribe (from the next
    /// raise on), end any subscription (at once), or destroy the event.
    void Raise(Args... args) const {
        handlers_.ForEach([&](const Handler& handler) { RunLogged([&] { handler(args...); }); });
    }

private:
    HandlerList<Handler> handlers_;
};

}  // namespace Quorvel
