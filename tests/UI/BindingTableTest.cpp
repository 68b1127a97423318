/*
 * Checks that code which asks for rects by parent and name is led back to the same objects after a
 * layout is edited, and that a table or a caller that disagrees is refused with an exact message.
 * The fixture records four rects in a pass opened with Begin(true); tests repeat or disturb that
 * pass with Begin(false). The last test covers the look that UiAuthoredAppearance records and puts
 * back.
 */
#include <gmock/gmock.h>

#include "Base/Errors.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Support/FakeHost.h"
#include "UI/Kit/UiAuthoredAppearance.h"
#include "UI/Kit/UiHierarchyBindings.h"

namespace Quorvel::UI {
namespace {

// Compares the whole message, so rewording an error breaks these tests.
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<InvalidOperationException>(message);
}

class BindingTable : public testing::Test {
protected:
    BindingTable() {
        table.Begin(true);
        made = Bind();
        table.Finish();
    }

    UiRect& Resolve(UiRect& parent, std::string_view name) { return table.Resolve(parent, name, 10, 20, 30, 40); }

    // A braced list is evaluated from left to right, so the requests come in a fixed order and the
    // two labels of the card are numbered 0 and 1 the same way in each pass.
    std::vector<UiRect*> Bind() {
        UiRect& card = Resolve(root, "A/B");
        return {&card, &Resolve(card, "Label"), &Resolve(card, "Label"), &Resolve(root, "Label")};
    }

    // Members are built in this order and destroyed in reverse: the engine needs the host, and the
    // rects need the engine.
    Testing::FakeHost host;
    Engine engine{host.Get()};
    UiRect& root = UiRect::CreateRoot(engine, "Screen");
    UiHierarchyBindings& table = root.Add<UiHierarchyBindings>();
    std::vector<UiRect*> made;
};

TEST_F(BindingTable, FindsItsObjectsWhereverALayoutMovedThem) {
    std::vector<std::string> keys;
    for (const auto& entry : table.elements) keys.push_back(entry.key);
    // The slash inside the name "A/B" is written as %2F, which keeps it apart from the slashes
    // between levels.
    EXPECT_THAT(keys, testing::ElementsAre("$/A%2FB#0", "$/A%2FB#0/Label#0", "$/A%2FB#0/Label#1", "$/Label#0"));
    EXPECT_EQ(made[0]->Name(), "A/B");
    EXPECT_EQ(made[0]->AnchoredPosition(), Vec2(10, -20));

    // The label now sits under another parent with another size, yet its key still names the old
    // place.
    made[1]->SetParent(made[3]);
    made[1]->SetSizeDelta({7, 7});
    table.Begin(false);
    EXPECT_EQ(Bind(), made);
    table.Finish();
    EXPECT_EQ(made[1]->SizeDelta(), Vec2(7, 7));
    // The root and the four bound rects: the second pass made nothing new.
    EXPECT_EQ(root.FindAll<UiRect>().size(), 5u);
}

TEST_F(BindingTable, RefusesCodeThatDisagreesWithTheScreen) {
    table.Begin(false);
    // The card is in the table, but this pass has not resolved it yet, so it cannot serve as a
    // parent.
    EXPECT_THAT([&] { Resolve(*made[0], "Label"); }, FailsWith("UI parent is not in the authored binding table: A/B"));
    Resolve(root, "Label");
    EXPECT_THAT([&] { Resolve(root, "Label"); },
                FailsWith("Missing authored UI reference: $/Label#1. Repair the screen template; runtime will not "
                          "replace your layout."));
    // One of four entries was resolved; the two refused requests do not count.
    EXPECT_THAT([&] { table.Finish(); },
                FailsWith("The authored UI binding table does not match its controller (1/4)."));
    EXPECT_THAT([&] { UiHierarchyBindings::Component<Button>(*made[0]); },
                FailsWith("Missing authored Button component on A/B. Repair the screen template."));
}

TEST_F(BindingTable, RefusesADamagedTable) {
    const auto begin = [&] { table.Begin(false); };
    const auto whole = table.elements;
    // In turn: an empty key, an object that is gone, a key used twice, and an object listed twice.
    const std::vector<UiHierarchyBindings::Entry> damaged{
        {"", root}, {"$/Lost#0", nullptr}, {whole[0].key, root}, {"$/Twin#0", made[0]}};
    for (const auto& entry : damaged) {
        table.elements.push_back(entry);
        EXPECT_THAT(begin, FailsWith("This screen contains a missing or duplicate authored UI reference."))
            << entry.key;
        table.elements = whole;
    }
    made[3]->SetParent(nullptr);
    EXPECT_THAT(begin, FailsWith("Authored UI references must belong to their screen template: $/Label#0"));
    table.elements.clear();
    EXPECT_THAT(begin, FailsWith("This screen has no authored UI references. Run the explicit UI migration first."));
}

TEST_F(BindingTable, TheAuthoredLookComesBackOnce) {
    Text& label = made[1]->Add<Text>();
    Button& button = made[1]->Add<Button>();
    label.SetText("Authored");
    made[0]->SetActive(false);
    UiAuthoredAppearance authored(root);

    label.SetText("Bound");
    label.SetFontSize(99);
    label.SetColor(Color::Clear());
    button.SetColors({.multiplier = 3});
    made[1]->SetScale(2);
    made[0]->SetActive(true);
    // Restore must also cope with an object destroyed since the look was recorded.
    made[2]->Destroy();
    engine.RunFrame();
    authored.Restore();

    EXPECT_EQ(label.GetText(), "Authored");
    EXPECT_EQ(label.Style(), TextStyle{});
    EXPECT_EQ(label.GetColor(), Color::White());
    EXPECT_EQ(button.Colors(), ControlColors{});
    EXPECT_EQ(made[1]->Scale(), Vec2(1, 1));
    // The card was inactive when recorded, so whether an object is active is not part of what
    // comes back.
    EXPECT_TRUE(made[0]->IsActive());

    // The first Restore used up the record, so a later one must not undo newer text.
    label.SetText("Refreshed");
    authored.Restore();
    EXPECT_EQ(label.GetText(), "Refreshed");
}

}  // namespace
}  // namespace Quorvel::UI
