/*
 * Edits one line of text and shows the part of it that fits. Selecting, clicking or submitting
 * begins an entry; keys and typed text then go through MoveCaret and Replace, which end in Show to
 * scroll the line and refresh the label and its caret. The content is stored as UTF-8, but the
 * caret and the scroll position count characters, so edits decode it, change it and encode it
 * again.
 */
#include "Engine/Ui/TextInput.h"

#include "Base/Utf8.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {
namespace {

constexpr double BlinkSeconds = 1.1;
constexpr float CaretWidth = 2;
constexpr float CaretHeight = 1.1f;  // In font sizes.

/// The printable characters of `text` that still fit when `taken` of the limit is used up.
std::u32string Admit(std::string_view text, int limit, int taken) {
    // Control characters go first, so they use up none of the limit. With a limit of 10 and 8
    // taken, "abc" is cut to "ab"; a content already past the limit admits nothing.
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, Utf8::IsControl);
    return limit > 0 ? characters.substr(0, std::max(0, limit - taken)) : characters;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compared after filtering, so a text that differs only in dropped characters raises nothing.
    if (text_ != before) Changed.Raise(text_);
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    text_ = Utf8::Encode(Admit(text, characterLimit, 0));
    caret_ = Utf8::Length(text_);
    Show();
}

void TextInput::OnClick(Vec2 screenPoint) {
    // Comes first because beginning an entry puts the caret at the end, which the click then
    // overrides.
    BeginEditing();
    const auto point = editing_ && label ? label->Object().ScreenToLocal(screenPoint) : std::nullopt;
    if (!point) return;
    const std::vector<float> stops = CaretStops();
    // The label's left edge shows the character at firstShown_, so the width scrolled away is
    // added. With stops at 0, 10, 20 and 30 and one character scrolled off, a click at 12 becomes
    // 22 and puts the caret at 2.
    const float x = point->x - label->Object().LocalRect().x + stops[firstShown_];
    const auto nearest = std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); });
    MoveCaret(static_cast<int>(nearest - stops.begin()));
}

void TextInput::OnSelect(SelectCause /*cause*/) {
    BeginEditing();
}

void TextInput::OnDeselect() {
    EndEditing();
}

void TextInput::OnSubmit() {
    BeginEditing();
}

bool TextInput::OnKey(const KeyInput& input) {
    if (!editing_) return false;
    const int length = Utf8::Length(text_);
    switch (input.key) {
        case Key::Left: MoveCaret(caret_ - 1); break;
        case Key::Right: MoveCaret(caret_ + 1); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(length); break;
        // At the start of the text the range is empty, and Replace does nothing.
        case Key::Backspace: Replace(std::max(caret_ - 1, 0), caret_, ""); break;
        case Key::Delete: Replace(caret_, std::min(caret_ + 1, length), ""); break;
        case Key::Enter:
        case Key::Escape:
            if (!input.repeat) EndEditing();  // The key that began the entry may still be held.
            break;
        case Key::Tab:
        case Key::Up:
        // Left untaken, so that these keys can still move the selection during an entry.
        case Key::Down: return false;
        case Key::Space:
        case Key::Other: break;  // These arrive again as typed text.
    }
    return true;
}

void TextInput::OnTyped(const std::string& text) {
    if (editing_) Replace(caret_, caret_, text);
}

void TextInput::OnLateUpdate() {
    Control::OnLateUpdate();
    if (editing_ && !IsUsable()) EndEditing();
    // Runs every frame, since the caret blinks and the label's size may change without an edit.
    Show();
}

void TextInput::OnDisable() {
    // Without this, an input disabled in the middle of an entry would leave the display's text
    // entry switched on.
    EndEditing();
    Control::OnDisable();
}

void TextInput::BeginEditing() {
    if (editing_ || !IsUsable()) return;
    editing_ = true;
    Scene().GetDisplay().SetTextEntry(true);
    MoveCaret(Utf8::Length(text_));
}

void TextInput::EndEditing() {
    // The flag is cleared before the event is raised, so a handler that leads back here returns at
    // once and each entry ends only once.
    if (!std::exchange(editing_, false)) return;
    Scene().GetDisplay().SetTextEntry(false);
    EditEnded.Raise(text_);
}

void TextInput::MoveCaret(int position) {
    caret_ = std::clamp(position, 0, Utf8::Length(text_));
    // Restarts the blink, so that the caret is lit right after each move.
    caretMovedAt_ = Scene().Time();
    Show();
}

void TextInput::Replace(int begin, int end, std::string_view inserted) {
    std::u32string characters = Utf8::Decode(text_);
    // The characters outside the range count against the limit. With a limit of 5, typing "xyz"
    // after "abcd" keeps 4, admits "x" and leaves the caret at 5.
    const int kept = static_cast<int>(characters.size()) - (end - begin);
    const std::u32string admitted = Admit(inserted, characterLimit, kept);
    if (begin == end && admitted.empty()) return;
    text_ = Utf8::Encode(characters.replace(begin, end - begin, admitted));
    MoveCaret(begin + static_cast<int>(admitted.size()));
    // Raised last, when text, caret and label agree, so that a handler may read or set the text.
    Changed.Raise(text_);
}

std::vector<float> TextInput::CaretStops() const {
    const std::u32string characters = Utf8::Decode(text_);
    const TextLayout& layout = label->Layout();
    // There is one stop more than characters, and without a font they are all zero, so that
    // indexing by caret position stays valid. The label must be set.
    if (!layout.font) return std::vector<float>(characters.size() + 1);
    std::vector<float> stops = PenPositions(characters, *layout.font, layout.bold);
    for (float& stop : stops) stop *= static_cast<float>(layout.fontSize);
    return stops;
}

void TextInput::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (!label) return;
    label->Style().wrap = false;
    const Vec2 box = label->Object().Size();
    const std::vector<float> stops = CaretStops();
    const int length = static_cast<int>(stops.size()) - 1;
    const auto fits = [&](int begin, int end) { return stops[end] - stops[begin] <= box.x; };

    // Scroll no further than keeps the caret in view and the box full.
    const int inView = editing_ ? caret_ : 0;
    // With characters 10 wide, a box of 35 and the caret after the sixth and last, the start moves
    // up to 3, as 30 fits and 40 does not. Without an entry the view returns to the start.
    firstShown_ = std::min(firstShown_, inView);
    while (firstShown_ < inView && !fits(firstShown_, inView)) ++firstShown_;
    while (firstShown_ > 0 && fits(firstShown_ - 1, length)) --firstShown_;
    int end = length;
    while (end > firstShown_ && !fits(firstShown_, end)) --end;
    label->SetText(Utf8::Encode(Utf8::Decode(text_).substr(firstShown_, end - firstShown_)));

    // Lit for the first half of each cycle, 0.55 seconds from the last move.
    const bool lit = editing_ && std::fmod(Scene().Time() - caretMovedAt_, BlinkSeconds) < BlinkSeconds / 2;
    const float height = CaretHeight * static_cast<float>(label->FontSize());
    const Rect bar{stops[inView] - stops[firstShown_], (box.y - height) / 2, CaretWidth, height};
    label->SetCaret(lit ? std::optional(bar) : std::nullopt);
}

}  // namespace Quorvel
