#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/Event.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"

namespace Quorvel {

/// A single line that the player types into. Selecting, clicking or submitting it starts the entry; Enter, Escape
/// or losing the selection ends it.
class TextInput final : public Control, public ClickHandler, public KeyHandler {
public:
    /// Shows the content, or as much around the caret as fits. Align it to the middle left.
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

    void BeginEditing();
    void EndEditing();
    void MoveCaret(int position);
    /// Puts `inserted` in place of the characters from `begin` up to `end`, as far as the limit allows.
    void Replace(int begin, int end, std::string_view inserted);
    std::vector<float> CaretStops() const;
    void Show();

    std::string text_;
    bool editing_ = false;
    int caret_ = 0;       // The number of characters before it.
    int firstShown_ = 0;  // Above 0 while a long content is scrolled.
    double caretMovedAt_ = 0;

    QUORVEL_AUTHORED(TextInput, Control, label, placeholder, characterLimit, text_)
};

}  // namespace Quorvel
