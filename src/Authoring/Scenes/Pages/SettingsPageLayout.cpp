/*
 * Sets up the settings page in two arrangements. One creates the controls at fixed places through
 * the classic look; the other takes controls of the same names from a draft's page, then places
 * and styles them. That second pass goes from top to bottom: shortcuts, cards, policy buttons,
 * reset and close. A title screen gets no shortcuts, so its cards start at the top. The shortcut
 * buttons are handed to components that the draft keeps on the HUD's object.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;
// Also decides where the cards start below the shortcuts: 96 + 16 = 112.
constexpr float ShortcutHeight = 96;
/// Where the cards end and the buttons below them begin.
constexpr float CardsBottom = 544;
// Clears a row's emblem, which ends at 16 + 64 = 80, by another 16.
constexpr float TextLeft = 96;

/// The ways to the pages that the shop floor has no button for.
void AddShortcuts(const ScreenDraft& draft, Element page) {
    // The glass screen has a fifth tile, for the main menu. The column count must match the number
    // of `add` calls made for the style, or the row would end in a gap or a tile would fall
    // outside it.
    const Grid tiles{{0, 0, Width, ShortcutHeight}, draft.IsGlass() ? 5 : 4};
    int column = 0;
    // Each call takes the next column, so the order of the calls is the order of the tiles.
    const auto add = [&](const char* name, std::string_view title, std::string_view icon) -> Button& {
        const Element tile = SecondaryButton(page.Add(name).At(tiles[column++])).Say(title).FontSize(17);
        return IconAbove(tile, icon, 32).As<Button>();
    };
    auto& controls = draft.Holder<UI::ShopV017Controls>();
    controls.optionsGoalsButton = add("OptionsGoalsButton", "GOALS", "trophy");
    controls.optionsRecipesButton = add("OptionsRecipesButton", "RECIPES", "book-open");
    controls.optionsBoutiqueButton = add("OptionsBoutiqueButton", "BOUTIQUE", "shopping-bag");
    controls.optionsHelpButton = add("OptionsHelpButton", "HELP", "circle-question");
    if (!draft.IsGlass()) return;
    draft.Holder<UI::ShopVuruvovGlassLayout>().optionsMainMenuButton =
        add("OptionsMainMenuButton", "MAIN MENU", "home");
}

/// An emblem, then a heading over its `lines`, all on the card's middle.
void LayOutRow(Element card, std::string_view icon, std::string_view heading,
               std::initializer_list<std::string> lines) {
    constexpr float HeadingHeight = 28, LineHeight = 22, TextWidth = 336;
    Icon(Well(card.Add("Emblem").Pin(Anchor::Left, 16, 0, 64, 64)).Add("Icon").Centred(36, 36), icon);
    // The text is centred as one block, so the card must have its size before this runs. In a card
    // 100 high, one line gives (100 - 28 - 22) / 2 = 25, and two lines give 14.
    float y = (card.Height() - HeadingHeight - LineHeight * static_cast<float>(lines.size())) / 2;
    // The heading and lines are names of children to look up, not the words to show.
    Heading(card[heading].At(TextLeft, y, TextWidth, HeadingHeight));
    y += HeadingHeight;
    for (const std::string& line : lines) {
        Caption(card[line].At(TextLeft, y, TextWidth, LineHeight));
        y += LineHeight;
    }
}

Element RowButton(Element button, std::string_view icon = {}) {
    return SecondaryButton(button.Pin(Anchor::Right, 16, 0, 128, 56), icon);
}

// `name` is the stem of the children's names: "Sound" leads to "Sound heading", "Sound
// description" and "SoundButton".
void LayOutSwitch(Element card, const std::string& name, std::string_view icon, std::string_view hint) {
    LayOutRow(Card(card), icon, name + " heading", {name + " description"});
    StateHint(RowButton(card[name + "Button"], "volume-2"), hint);
}

void LayOutCards(Element page, float top) {
    // The four rows share the height down to CardsBottom: 544 on the title screen, and 544 - 112 =
    // 432 below the shortcuts.
    const Grid rows{{0, top, Width, CardsBottom - top}, 1, 4};
    LayOutSwitch(page["Sound settings"].At(rows[0]), "Sound", "volume-2", "Sound effects");
    LayOutSwitch(page["Music settings"].At(rows[1]), "Music", "music", "Music");

    const Element save = Card(page["Local save settings"].At(rows[2]));
    LayOutRow(save, "save", "Local save heading", {"Save details", "Autosave explanation"});
    save["Save details"].Colour(Palette.gold);
    RowButton(save["SaveButton"]).FontSize(18);

    // The whole row is the button here, so it gets no RowButton.
    const Element cloud = SecondaryButton(page["CloudSettingsButton"].At(rows[3]));
    LayOutRow(cloud, "cloud", "Cloud save heading", {"Cloud save explanation"});
    // With no button beside it, the explanation may run to 16 short of the right edge. This has to
    // follow LayOutRow, which gives the line a width of 336.
    cloud["Cloud save explanation"].Object().SetWidth(Width - TextLeft - 16);
    // Level with the heading: heading and one line are 28 + 22 = 50 high, so the heading's middle
    // is 25 - 14 = 11 above the card's.
    Overline(cloud["Cloud connection"].Pin(Anchor::Right, 16, -11, 144, 28)).Align(TextAlign::MiddleRight);
}

}  // namespace

void ClassicSettingsPage(const ClassicLook& look, Element page) {
    // The frames are 80 high and 88 apart, which leaves gaps of 8; the save frame carries on that
    // step at 176.
    for (const auto& [name, y] : {std::pair{"Sound", 0.0f}, std::pair{"Music", 88.0f}}) {
        const Element frame = look.Frame(page, std::string(name) + " settings", {0, y, 584, 80}, Palette.raised);
        look.Label(frame, std::string(name) + " heading", {16, 12, 408, 28}, 20, Palette.paper, Typeface::Display);
        look.Label(frame, std::string(name) + " description", {16, 44, 408, 24}, 15, Palette.muted);
        look.Button(frame, std::string(name) + "Button", {440, 16, 128, 48}, Palette.panel, 21);
    }
    const Element save = look.Frame(page, "Local save settings", {0, 176, 584, 112}, Palette.raised);
    look.Label(save, "Local save heading", {16, 12, 408, 28}, 20, Palette.paper, Typeface::Display);
    look.Label(save, "Save details", {16, 44, 408, 24}, 15, Palette.muted);
    look.Button(save, "SaveButton", {440, 16, 128, 48}, Palette.panel);
    look.Label(save, "Autosave explanation", {16, 76, 552, 24}, 15, Palette.muted);

    const Element cloud = look.Button(page, "CloudSettingsButton", {0, 296, 584, 80}, Palette.panel);
    look.Label(cloud, "Cloud save heading", {16, 12, 320, 28}, 18, Palette.paper, Typeface::Display);
    look.Label(cloud, "Cloud connection", {344, 14, 224, 24}, 16, Palette.muted, Typeface::Body, TextAlign::UpperRight);
    look.Label(cloud, "Cloud save explanation", {16, 44, 552, 24}, 15, Palette.muted);

    look.Button(page, "ResetButton", {0, 392, 584, 48}, Palette.raised);
    // `x` is set once and carries over from link to link: 0, 200, 400. The last button ends at 400
    // + 184 = 584, the width of the frames above.
    for (float x = 0; const char* link : {"PrivacyPolicyButton", "TermsOfServiceButton", "DataDeletionButton"}) {
        look.Button(page, link, {x, 448, 184, 40}, Palette.panel, 13);
        x += 200;
    }
    look.Button(page, "CloseSettingsButton", {0, 496, 584, 48}, Palette.mint);
}

void LayOutSettingsPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Settings);
    if (!draft.IsTitle()) AddShortcuts(draft, page);
    LayOutCards(page, draft.IsTitle() ? 0 : ShortcutHeight + 16);

    // This row follows CardsBottom and ends at 544 + 16 + 48 = 608. The divider and the two
    // buttons below it have fixed places, so they must be moved by hand if CardsBottom grows.
    const Grid policies{{0, CardsBottom + 16, Width, 48}, 3};
    Hint(QuietButton(page["PrivacyPolicyButton"].At(policies[0]), "shield"), "Privacy policy");
    Hint(QuietButton(page["TermsOfServiceButton"].At(policies[1]), "file-text"), "Terms of service");
    Hint(QuietButton(page["DataDeletionButton"].At(policies[2]), "trash"), "Delete your account data");
    Divider(page.Add("Divider").At(0, 621, Width, 2));
    const Element reset = SecondaryButton(page["ResetButton"].At(0, 636, Width, 56), "reload");
    reset["Label"].Colour(Palette.red);
    // Names the same icon that the button was given above; change both together.
    IconOf(reset, "reload").Colour(Palette.red);
    PrimaryButton(page["CloseSettingsButton"].At(0, 700, Width, 56));
}

}  // namespace Quorvel::Authoring
