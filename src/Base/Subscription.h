#pragma once

#include <memory>
#include <utility>

namespace Quorvel {

/// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void Reset() { handler_.reset(); }

private:
    std::shared_ptr<void> handler_;
};

}  // namespace Quorvel
