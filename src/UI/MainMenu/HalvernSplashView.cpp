/*
 * PlayOnce either runs the callback at once and returns false, or shows the splash and leaves the
 * rest to OnUpdate, which sets the fade from the elapsed time. Skip only notes the frame, and
 * OnUpdate alone calls Complete, so the click subscription is never reset from inside its own
 * callback. Complete hides the splash before it runs the callback.
 */
#include "UI/MainMenu/HalvernSplashView.h"

#include <algorithm>
#include <utility>

#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel::UI {
namespace {

constexpr float FadeInSeconds = 0.16f;
constexpr float FadeOutSeconds = 0.2f;

}  // namespace

bool HalvernSplashView::PlayOnce(std::function<void()> finished, bool skipForVerification) {
    if (showing_) throw InvalidOperationException("The launch splash is already showing.");
    if (skipForVerification || shownThisLaunch_) {
        Object().SetActive(false);
        if (finished) finished();
        return false;
    }
    if (!group || !mark || !skipButton) {
        throw InvalidOperationException("The authored Halvern splash references are missing.");
    }

    completed_ = std::move(finished);
    shownThisLaunch_ = true;
    elapsed_ = 0;
    skipFrame_.reset();
    showing_ = true;
    Object().SetActive(true);
    group->alpha = 0;
    group->blocksRaycasts = group->interactable = true;
    skipClick_ = skipButton->Subscribe([this] { Skip(); });
    skipButton->Select();
    return true;
}

void HalvernSplashView::Skip() {
    // Keeps the first frame noted, as further presses would otherwise push the end back.
    if (showing_ && !skipFrame_) skipFrame_ = Scene().FrameCount();
}

void HalvernSplashView::OnUpdate() {
    if (!showing_) return;
    const SceneOwner& scene = Scene();
    // The first frames also load the scene and its pictures, which must not use up the showing.
    elapsed_ += std::min(scene.DeltaTime(), FadeInSeconds);
    if (scene.WasAnyKeyPressed()) Skip();

    if (skipFrame_) {
        if (scene.FrameCount() > *skipFrame_) Complete();
    } else if (elapsed_ >= duration) {
        Complete();
    } else {
        // With a duration of 1.2 the alpha is 0.5 at 0.08 seconds, 1 from 0.16 to 1.0, and 0.5
        // again at 1.1.
        group->alpha = Clamp01(std::min(elapsed_ / FadeInSeconds, (duration - elapsed_) / FadeOutSeconds));
    }
}

void HalvernSplashView::Complete() {
    showing_ = false;
    group->blocksRaycasts = group->interactable = false;
    skipClick_.Reset();
    // Taken out of the member and run last, so that the callback finds the splash hidden and may
    // call PlayOnce without the exception.
    const std::function<void()> finished = std::exchange(completed_, nullptr);
    Object().SetActive(false);
    if (finished) finished();
}

}  // namespace Quorvel::UI
