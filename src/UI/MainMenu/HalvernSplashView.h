#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiCanvas.h"

namespace Quorvel::UI {

/// The maker's mark, faded in and out over the title menu once per launch. Any key or press skips it.
class HalvernSplashView final : public UiComponent, public PressHandler, public KeyHandler {
public:
    Handle<UiGroup> group;
    Handle<UiRect> mark;
    Handle<Button> skipButton;
    /// In seconds, both fades included.
    float duration = 1.2f;

    /// Call before the first scene loads. The verification run also puts an earlier state back with it.
    static void ResetLaunch(bool shown = false) { shownThisLaunch_ = shown; }
    static bool HasShownThisLaunch() { return shownThisLaunch_; }

    /// False when it was skipped; `finished` has then run already. Throws while it shows.
    bool PlayOnce(std::function<void()> finished, bool skipForVerification);
    bool IsShowing() const { return showing_; }
    /// Ends the splash in the next frame, so that the same press cannot reach the menu behind it.
    void Skip();

    void OnPointerDown(Vec2 /*screenPoint*/) override { Skip(); }
    void OnSubmit() override { Skip(); }
    void OnCancel() override { Skip(); }

private:
    void OnUpdate() override;
    void Complete();

    static inline bool shownThisLaunch_ = false;

    bool showing_ = false;
    float elapsed_ = 0;
    std::optional<std::int64_t> skipFrame_;
    std::function<void()> completed_;
    Subscription skipClick_;

    QUORVEL_AUTHORED(HalvernSplashView, UiComponent, group, mark, skipButton, duration)
};

}  // namespace Quorvel::UI
