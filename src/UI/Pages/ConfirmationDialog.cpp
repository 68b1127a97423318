/*
 * Asks one question at a time: Show stores the action, CONFIRM runs it and CANCEL drops it, and
 * both hide the overlay.
 */
#include "UI/Pages/ConfirmationDialog.h"

#include <utility>

namespace Quorvel::UI {

void ConfirmationDialog::BuildConfirmation(ScreenBinder& ui, UiRect& root) {
    overlay_ = &ui.Shield(root, "Confirmation overlay");
    UiRect& panel = ui.ModalPanel(*overlay_, "Confirmation");
    panel_ = &panel;
    title_ = &ui.Label(panel, "Confirmation title");
    body_ = &ui.Label(panel, "Confirmation body");
    ui.Button(panel, "ConfirmActionButton", "CONFIRM", [this] { Accept(); });
    cancel_ = ui.Button(panel, "CancelActionButton", "CANCEL", [this] { Hide(); }).button;
    // Hide works through overlay_, so it can only follow the Shield call.
    Hide();
}

void ConfirmationDialog::Show(std::string_view title, std::string_view body, std::function<void()> action) {
    title_->SetText(title);
    body_->SetText(body);
    // Replaces the action of a question still open, which is then never run.
    action_ = std::move(action);
    overlay_->SetActive(true);
}

void ConfirmationDialog::Hide() {
    overlay_->SetActive(false);
    action_ = nullptr;
}

void ConfirmationDialog::Accept() {
    // Taken out first: the action may ask another question.
    const std::function<void()> action = std::move(action_);
    Hide();
    // An empty action just closes the dialog.
    if (action) action();
}

}  // namespace Quorvel::UI
