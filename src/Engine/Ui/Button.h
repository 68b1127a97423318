#pragma once

#include <functional>
#include <vector>

#include "Base/Event.h"
#include "Engine/Ui/Control.h"

namespace Quorvel {

/// A control that runs its listeners when it is clicked or submitted. Listeners are run-time state: neither a
/// scene file nor a clone has any.
class Button final : public Control, public ClickHandler, public KeyHandler {
public:
    /// A listener that stays for the button's life.
    void AddListener(std::function<void()> action);
    /// Removes every listener, subscribed ones too, and adds this one.
    void SetListener(std::function<void()> action);
    /// A listener that ends with the subscription.
    [[nodiscard]] Subscription Subscribe(std::function<void()> action);

    /// Runs the listeners, if the button is usable.
    void Click();

    void OnClick(Vec2 /*screenPoint*/) override { Click(); }
    void OnSubmit() override { Click(); }

private:
    Event<> clicked_;
    std::vector<Subscription> listeners_;

    QUORVEL_AUTHORED(Button, Control)
};

}  // namespace Quorvel
