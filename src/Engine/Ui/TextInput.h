#pragma once

#include <string>
#include <string_view>

#include "Base/Event.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Quorvel {

/// A single line that the player types into. Selecting, clicking or submitting it starts the entry; Enter, Escape
/// or losing the selection ends it.
class TextInput final : public Control, public ClickHandler, public KeyHandler {
public:
    /// Shows the content and the caret.
    Handle<Text> label;
    /// Enabled only while the content is empty; may be absent.
    Handle<Graphic> placeholder;
    /// In characters; 0 for no limit.
    int characterLimit = 0;

    /// Raised with the new content after every change by the player or by `SetText`.
    Event<const std::string&> Changed;
    /// Raised with the content when the entry ends.
    Event<const std::string&> EditEnded;

    const std::string& GetText() const { return text_; }
    /// Drops control characters and whatever is past the limit.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsEditing() const { return editing_; }

    void OnClick(Vec2 screenPoint) override;
    void OnSelect(SelectCause cause) override;
    void OnDeselect() override;
    bool OnKey(const KeyInput& input) override;
    void OnTyped(const std::string& text) override;
    void OnSubmit() override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    std::string text_;
    bool editing_ = false;

    QUORVEL_AUTHORED(TextInput, Control, label, placeholder, characterLimit, text_)
};

}  // namespace Quorvel
