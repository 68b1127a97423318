/*
 * Builds the journal page, which holds the instructions, the buttons to recipes and tutorial, and
 * a hint about settings. The restyled look moves the existing texts into new cards and sets the
 * buttons around them. Its delicate part is the instructions card, where one text has to line up
 * with three separate pictures.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;

/// The instructions are one text of three paragraphs; its lines are spaced so that each lies beside its picture.
void LayOutInstructions(Element page) {
    constexpr float ParagraphPitch = 96;
    constexpr int Size = 17;
    const Element card = Card(page.Add("Instructions card").At(0, 136, Width, 3 * ParagraphPitch));
    const Element text = Body(page["Instructions"].MoveInto(card).Fill(88, 0, 8, 0)).FontSize(Size);
    // Stretches three lines to one pitch: 3 * 17 * 1.21 is 61.71, and 96 / 61.71 gives a factor of
    // about 1.56. The match holds while each paragraph, with whatever parts it from the next,
    // fills three lines, so a longer text, another size or a narrower card shifts the words away
    // from their pictures.
    text.As<Text>().Style().lineSpacing = ParagraphPitch / (3 * Size * 1.21f);

    float top = 0;
    for (const char* picture : {"gold", "scroll", "gem"}) {
        // Skipped at the top of the card. The others straddle the border between two paragraphs,
        // from 95 to 97 and from 191 to 193.
        if (top > 0) Divider(card.Add("Divider").Across(16, top - 1, 16, 2));
        Emblem(card, 12, top + 16, 64, picture);
        top += ParagraphPitch;
    }
}

}  // namespace

void ClassicJournalPage(const ClassicLook& look, Element page) {
    look.Label(page, "Instructions", {2, 0, 580, 194}, 17, Palette.paper);
    look.Button(page, "RecipesButton", {0, 234, 584, 50}, Palette.lilac);
    look.Button(page, "ReplayTutorialButton", {0, 306, 584, 50}, Palette.gold);
    look.Label(page, "Help settings hint", {2, 390, 580, 62}, 17, Palette.muted);
    look.Button(page, "CloseHelpButton", {0, 481, 584, 50}, Palette.mint);
}

void LayOutJournalPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Journal);
    GoodsRow(Showcase(page.Add("Shop window").At(0, 0, Width, 120), Palette.lilac), 24);
    LayOutInstructions(page);
    SpecialButton(page["RecipesButton"].At(0, 440, Width, 64), "book-open");
    RewardButton(page["ReplayTutorialButton"].At(0, 512, Width, 64), "flag");

    const Element note = Well(page.Add("Settings note").At(0, 592, Width, 92));
    Icon(note.Add("Gear").Pin(Anchor::Left, 20, 0, 48, 48), "settings-cog");
    Paragraph(page["Help settings hint"].MoveInto(note).Fill(88, 8, 8, 8)).Align(TextAlign::MiddleLeft);
    SecondaryButton(page["CloseHelpButton"].At(0, 700, Width, 56));
}

}  // namespace Quorvel::Authoring
