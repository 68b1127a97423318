#pragma once

#include <optional>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Handlers.h"

namespace Quorvel {

/// The tint of a control's target graphic in each of its states.
struct ControlColors {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    float fadeSeconds = 0.1f;

    bool operator==(const ControlColors&) const = default;
};
BOOST_DESCRIBE_STRUCT(ControlColors, (), (normal, highlighted, pressed, selected, disabled, multiplier, fadeSeconds))

/// How a control shows its state.
enum class Transition { None, Tint };

/// Something the player can select and operate.
class Control : public UiComponent,
                public HoverHandler,
                public PressHandler,
                public SelectionHandler,
                public Navigable {
public:
    /// The control's own switch.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Active, enabled and interactable, and no group above it says otherwise.
    bool IsUsable() const final;

    Graphic* TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* graphic);
    const ControlColors& Colors() const { return colors_; }
    void SetColors(const ControlColors& colors) { colors_ = colors; }
    /// Shows the tint of the present state at once, without a fade.
    void SkipFade();
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    Navigation GetNavigation() const final { return navigation_; }
    void SetNavigation(Navigation navigation) { navigation_ = navigation; }
    bool IsKeyboardStop() const final { return keyboardStop_; }
    void SetKeyboardStop(bool stop) { keyboardStop_ = stop; }
    int TabRank() const final { return tabRank_; }
    void SetTabRank(int rank) { tabRank_ = rank; }

    /// Makes it the focus system's selection, when there is a focus system.
    void Select(SelectCause cause = SelectCause::Code);
    bool IsSelected() const;

    void OnPointerEnter() override { hovered_ = true; }
    void OnPointerExit() override { hovered_ = false; }
    void OnPointerDown(Vec2 screenPoint) override;
    void OnPointerUp(Vec2 /*screenPoint*/) override { pressed_ = false; }
    void OnSelect(SelectCause /*cause*/) override {}
    void OnDeselect() override {}

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Fade {
        Color from;
        Color to;
        float elapsed;
    };

    Color StateTint() const;
    void ClearTint();

    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    ControlColors colors_;
    Transition transition_ = Transition::Tint;
    Navigation navigation_ = Navigation::Automatic;
    bool keyboardStop_ = true;
    int tabRank_ = 0;

    bool hovered_ = false;
    bool pressed_ = false;
    std::optional<Fade> fade_;  // None until the first tint, which is shown at once.

    QUORVEL_AUTHORED(Control, UiComponent, interactable_, targetGraphic_, colors_, transition_, navigation_,
                     keyboardStop_, tabRank_)
};

}  // namespace Quorvel
