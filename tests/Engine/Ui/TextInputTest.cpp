/*
 * Types into a single text field and checks its text, its visible part and its notifications. Text
 * and keys arrive as input events of simulated frames and reach the field because the set-up
 * selects it, which starts an edit. Enter ends an edit and, pressed again, starts the next one.
 * The host's display tells whether text entry is on.
 */
#include "Engine/Ui/TextInput.h"

#include <gtest/gtest.h>

#include "Engine/Ui/FocusSystem.h"
#include "Engine/Ui/UiCanvas.h"
#include "Support/FakeHost.h"

namespace Quorvel::Testing {
namespace {

/// Its label has room for five characters, ten pixels each.
class Entry : public testing::Test {
protected:
    Entry() {
        engine.CreateObject("Focus").Add<FocusSystem>();
        UiRect& canvas = UiRect::CreateRoot(engine, "Canvas");
        canvas.Add<UiCanvas>();
        canvas.Add<UiRaycaster>();
        UiRect& field = canvas.AddRect("Field", 0, 0, 50, 40);
        input = &field.Add<TextInput>();
        input->characterLimit = 8;
        input->placeholder = field.AddRect("Placeholder", 0, 0, 50, 40).Add<Text>();
        input->label = field.AddRect("Label", 0, 0, 50, 40).Add<Text>();
        input->label->SetFontSize(20);
        input->Select();
    }

    void Type(const char* text) {
        const InputEvent typed = TypedText{text};
        engine.RunFrame({&typed, 1});
    }

    FakeHost host;
    Engine engine{host.Get()};
    TextInput* input = nullptr;
};

TEST_F(Entry, EditsAndLimitsCharactersRatherThanBytes) {
    // The line break and the invalid byte are dropped, leaving "Zoë" and "é". Backspace then
    // removes the two-byte "ë" whole.
    Type("Zoë\n\xFFé");
    PressKey(engine, Key::Left);
    PressKey(engine, Key::Backspace);
    // Three characters are there and the limit is eight, so only five of the nine go in, at the
    // caret before the last "é".
    Type("ééééééééé");
    EXPECT_EQ(input->GetText(), "Zoéééééé");
    // Backspace at the start and Delete at the end change nothing; only the Delete after Home
    // removes the "Z".
    for (const Key key : {Key::Home, Key::Backspace, Key::Delete, Key::End, Key::Delete}) PressKey(engine, key);
    EXPECT_EQ(input->GetText(), "oéééééé");
    EXPECT_FALSE(input->placeholder->IsEnabled());
    input->SetText("");
    EXPECT_TRUE(input->placeholder->IsEnabled());
}

TEST_F(Entry, ScrollsToItsCaretAndPutsItWhereClicked) {
    Type("abcdefgh");
    EXPECT_EQ(input->label->GetText(), "defgh");
    // With "defgh" in view, x = 12 is nearest to the gap after the first visible character, so the
    // caret lands behind "d". The field hangs from the top of the screen, hence the height of 980.
    ClickAt(engine, {12, 980});
    PressKey(engine, Key::Backspace);
    EXPECT_EQ(input->GetText(), "abcefgh");
    PressKey(engine, Key::Enter);
    // Once the edit is over the label shows the start of the text again.
    EXPECT_EQ(input->label->GetText(), "abcef");
}

TEST_F(Entry, TellsOfChangesAndGivesTheKeyboardBackHoweverItEnds) {
    std::string heard;
    const auto changed = input->Changed.Subscribe([&](const std::string& text) { heard += "+" + text; });
    const auto ended = input->EditEnded.Subscribe([&](const std::string& text) { heard += "." + text; });
    input->SetTextWithoutNotify("a");
    Type("b");
    PressKey(engine, Key::Enter);
    Type("ignored");
    EXPECT_FALSE(host.display.textEntry);
    PressKey(engine, Key::Enter);
    EXPECT_TRUE(host.display.textEntry);
    // Hiding the field ends the edit like Enter does, which gives the second ".ab".
    input->Object().SetActive(false);
    EXPECT_FALSE(host.display.textEntry);
    EXPECT_EQ(heard, "+ab.ab.ab");
}

}  // namespace
}  // namespace Quorvel::Testing
