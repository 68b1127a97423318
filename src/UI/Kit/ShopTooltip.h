#pragma once

#include <string>

#include "Engine/Ui/Handlers.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::UI {

class HudHost;
class ShopTooltipPresenter;

/// On an icon button: asks for its tooltip once the pointer or the keyboard has rested there for a moment.
class ShopIconHint final : public UiComponent, public HoverHandler, public PressHandler, public SelectionHandler {
public:
    Handle<ShopTooltipPresenter> presenter;
    std::string title;
    /// A text that says what state the button is in.
    Handle<Text> stateLabel;
    /// The state follows the title on a second line.
    bool includeState = false;

    /// What the tooltip says.
    std::string Description() const;
    /// Restarts the delay.
    void Begin();
    void Hide();

    void OnPointerEnter() override { Want(hover_, true); }
    void OnPointerExit() override { Want(hover_, false); }
    void OnPointerDown(Vec2 /*screenPoint*/) override { Want(pressed_, true); }
    void OnPointerUp(Vec2 /*screenPoint*/) override { Want(pressed_, false); }
    void OnSelect(SelectCause cause) override;
    void OnDeselect() override { Want(focused_, false); }

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Want(bool& reason, bool wanted);

    bool hover_ = false;
    bool pressed_ = false;
    bool focused_ = false;
    bool shown_ = false;
    double since_ = 0;

    QUORVEL_AUTHORED(ShopIconHint, UiComponent, presenter, title, stateLabel, includeState)
};

/// On the HUD's object: shows the screen's one tooltip beside the hint that last asked for it.
class ShopTooltipPresenter final : public UiComponent {
public:
    /// Its pivot must be its centre.
    Handle<UiRect> panel;
    Handle<Text> label;

    /// Does nothing while the HUD allows no hint there.
    void Show(ShopIconHint& owner);
    /// Hides the tooltip of that owner, or without one, whichever shows.
    void Hide(const ShopIconHint* owner = nullptr);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Hide(); }

    bool Allows(const ShopIconHint& hint) const;
    void PlaceBeside(const UiRect& icon) const;

    Handle<ShopIconHint> current_;
    Handle<HudHost> hud_;

    QUORVEL_AUTHORED(ShopTooltipPresenter, UiComponent, panel, label)
};

}  // namespace Quorvel::UI
