#pragma once

#include <array>
#include <functional>
#include <vector>

#include "UI/Kit/ScreenBinder.h"

namespace Quorvel::UI {

/// The guided opening tour: its welcome card, step callout and focus frame. It only shows the saved step; the session
/// moves it on.
class ShopTutorial final : public UiComponent {
public:
    /// The tour's accent, in which the frame around the control to use pulses.
    static constexpr Color Gold = Color::From({255, 213, 138, 255});

    /// Both run inside the HUD's pass over its binding table, and throw outside it.
    void Initialize(ShopApp* owner, HudHost& hud);
    void CreateAuthoringLayout(HudHost& hud);
    void Refresh();
    /// The callout while it shows; null otherwise.
    UiRect* ActiveGuide() const;
    /// The frame around the control that the step is about.
    UiRect* FocusRect() const { return focus_; }
    UiRect* Guide() const { return callout_; }
    UiRect* Welcome() const { return welcome_; }

private:
    void OnUpdate() override { Refresh(); }

    void Bind(HudHost& hud);
    void BindWelcome(ScreenBinder& ui, UiRect& root);
    void BindCallout(ScreenBinder& ui, UiRect& root);
    void BindFocusFrame(ScreenBinder& ui, UiRect& root);
    /// The tour has a plainer button than the HUD's, whose listener ends with the tour.
    LabelledButton BindButton(ScreenBinder& ui, UiRect& parent, std::string_view name, std::string_view title,
                              std::function<void()> action);
    /// A click that gives the session a command, and shows its outcome at once.
    std::function<void()> Command(void (ShopApp::*command)());
    /// Puts the keyboard on the button that goes on, so that Enter alone walks the whole tour.
    void SelectWayOn() const;

    void WriteWelcome(bool shopOpen) const;
    void WriteLesson(int step, bool shopOpen) const;
    void MakeRoomForDrawer();
    UiRect* FocusTarget(int step) const;
    void ShowFocus(const UiRect* target) const;

    Handle<ShopApp> app_;
    Handle<HudHost> hud_;
    std::vector<Subscription> runtimeActions_;

    Handle<UiRect> welcome_;
    Text* welcomeIntro_ = nullptr;
    Text* welcomePromise_ = nullptr;
    LabelledButton start_;
    LabelledButton welcomeSkip_;
    LabelledButton menu_;

    Handle<UiRect> callout_;
    float calloutShift_ = 0;  // Leftwards from its authored place.
    Text* stepLabel_ = nullptr;
    Text* instruction_ = nullptr;
    LabelledButton skip_;
    LabelledButton next_;
    LabelledButton finish_;

    Handle<UiRect> focus_;
    std::array<UiRect*, 4> edges_{};  // Top, bottom, left, right.
};

}  // namespace Quorvel::UI
