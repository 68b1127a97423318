#pragma once

#include <functional>
#include <string_view>

#include "UI/Kit/ScreenBinder.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::UI {

/// A question with CONFIRM and CANCEL, over whatever else is open.
class ConfirmationDialog final : public ScreenPart {
public:
    /// Leaves it hidden.
    void BuildConfirmation(ScreenBinder& ui, UiRect& root);
    void Bind(ScreenBinder& ui, UiRect& root) override { BuildConfirmation(ui, root); }
    /// Its words are written as it opens.
    void Refresh(const Core::Economy& /*game*/) override {}
    Layer ShownIn() const override { return Layer::Confirmation; }

    /// `action` may be empty.
    void Show(std::string_view title, std::string_view body, std::function<void()> action);
    /// Drops the action unrun.
    void Hide();
    bool IsOpen() const { return overlay_->IsActive(); }

    UiRect& Overlay() const { return *overlay_; }
    UiRect& Panel() const { return *panel_; }
    Button& CancelButton() const { return *cancel_; }

private:
    void Accept();

    UiRect* overlay_ = nullptr;
    UiRect* panel_ = nullptr;
    Text* title_ = nullptr;
    Text* body_ = nullptr;
    Button* cancel_ = nullptr;
    std::function<void()> action_;
};

}  // namespace Quorvel::UI
