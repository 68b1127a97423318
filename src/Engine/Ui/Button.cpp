/*
 * Runs listeners through one event; AddListener stores the subscription in the button, while
 * Subscribe hands it to the caller.
 */
#include "Engine/Ui/Button.h"

#include <utility>

namespace Quorvel {

void Button::AddListener(std::function<void()> action) {
    listeners_.push_back(Subscribe(std::move(action)));
}

void Button::SetListener(std::function<void()> action) {
    // A new event also drops listeners whose subscriptions callers hold, which clearing listeners_
    // would not reach.
    clicked_ = {};
    listeners_.clear();
    AddListener(std::move(action));
}

Subscription Button::Subscribe(std::function<void()> action) {
    return clicked_.Subscribe(std::move(action));
}

void Button::Click() {
    if (IsUsable()) clicked_.Raise();
}

}  // namespace Quorvel
