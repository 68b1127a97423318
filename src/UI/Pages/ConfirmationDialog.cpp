#include "UI/Pages/ConfirmationDialog.h"

#include <utility>

namespace Quorvel::UI {

void ConfirmationDialog::BuildConfirmation(ScreenBinder& ui, UiRect& root, const ShopUiPalette& palette) {
    overlay_ = &ui.Shield(root, "Confirmation overlay", WholeLayout, {0.025f, 0.035f, 0.06f, 0.96f});
    UiRect& panel = ui.ModalPanel(*overlay_, "Confirmation", {440, 310, 720, 368});
    panel_ = &panel;
    title_ = &ui.Label(panel, "Confirmation title", "", {30, 28, 660, 48}, 30, palette.paper, Typeface::Display);
    body_ = &ui.Label(panel, "Confirmation body", "", {32, 105, 656, 129}, 19, palette.muted);
    ui.Button(panel, "ConfirmActionButton", "CONFIRM", {30, 277, 320, 55}, palette.gold, [this] { Accept(); });
    cancel_ =
        ui.Button(panel, "CancelActionButton", "CANCEL", {370, 277, 320, 55}, palette.mint, [this] { Hide(); }).button;
    Hide();
}

void ConfirmationDialog::Show(std::string_view title, std::string_view body, std::function<void()> action) {
    title_->SetText(title);
    body_->SetText(body);
    action_ = std::move(action);
    overlay_->SetActive(true);
    overlay_->MoveToFront();
}

void ConfirmationDialog::Hide() {
    overlay_->SetActive(false);
    action_ = nullptr;
}

void ConfirmationDialog::Accept() {
    // Taken out first: the action may ask another question.
    const std::function<void()> action = std::move(action_);
    Hide();
    if (action) action();
}

}  // namespace Quorvel::UI
