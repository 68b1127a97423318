/*
 * Sets up the workshop page: three specializations above, a divider, and a rare recipe below with
 * a button back to the station. The classic function creates the objects at fixed places. The
 * draft function finds the same names, spreads the upper half over the page and gathers the
 * recipe's parts in a new card.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;

void LayOutSpecializations(Element page) {
    // One icon for each column of the grid below; a fourth column would read past the end of this
    // array.
    constexpr std::array Icons{"zap", "star", "package"};
    Overline(page["Specialization requirement"].At(0, 0, Width, 24)).FontSize(16).Colour(Palette.gold);
    const Grid choices{{0, 32, Width, 176}, 3};
    for (int choice = 0; choice < choices.columns; ++choice) {
        // The objects' names count from 1 but the cells and icons from 0, so cell 0 belongs to
        // Specialization1Button.
        const Element button = page[fmt::format("Specialization{}Button", choice + 1)].At(choices[choice]);
        IconAbove(Priced(SecondaryButton(button)).FontSize(16), Icons[choice], 96);
        button["Label"].As<Text>().Style().lineSpacing = 1.3f;
    }
    Figure(page["Active specialization"].At(0, 224, Width, 32)).FontSize(20).Colour(Palette.mint);
    Paragraph(page["Batch snapshot note"].At(0, 260, Width, 52));
}

void LayOutRareRecipe(Element page) {
    // Its parts are bound objects that lie directly on the page until MoveInto brings them here;
    // the places given after that are the card's own, not the page's.
    const Element card = Card(page.Add("Rare recipe card").At(0, 352, Width, 324));
    const Element well = Well(card.Add("Emblem").At(16, 16, 96, 96));
    Paint(well.Add("Aura"), Shape::Glow, Palette.lilac.WithAlpha(0.4f));
    Icon(well.Add("Sparkles").Centred(48, 48), "sparkles");
    // The text column starts 16 past the emblem, 16 + 96 + 16 = 128, and ends at 128 + 448 = 576,
    // level with the wider parts below.
    Heading(page["Rare recipe name"].MoveInto(card).At(128, 24, 448, 44)).FontSize(30).Colour(Palette.lilac);
    Overline(page["Discovery progress"].MoveInto(card).At(128, 72, 448, 28)).FontSize(17).Colour(Palette.gold);
    Paragraph(page["Rare recipe description"].MoveInto(card).At(16, 132, 560, 56)).Colour(Palette.paper);

    const Grid recipes{{16, 204, 560, 56}, 2};
    SecondaryButton(page["NormalRecipeButton"].MoveInto(card).At(recipes[0])).FontSize(18);
    SpecialButton(page["RareRecipeButton"].MoveInto(card).At(recipes[1])).FontSize(18);
    // Ends at 276 + 32 = 308, which keeps 16 clear at the foot of the card.
    Caption(page["Rare stock"].MoveInto(card).At(16, 276, 560, 32)).FontSize(16).Align(TextAlign::MiddleCenter);
}

}  // namespace

void ClassicWorkshopPage(const ClassicLook& look, Element page) {
    look.Label(page, "Specialization requirement", {0, 0, 584, 24}, 17, Palette.gold);
    for (int choice = 0; choice < 3; ++choice) {
        // The same names, counted from 1, are looked up by LayOutSpecializations.
        look.Button(page, fmt::format("Specialization{}Button", choice + 1),
                    {200 * static_cast<float>(choice), 32, 184, 104}, Palette.raised);
    }
    look.Label(page, "Active specialization", {0, 148, 584, 26}, 18, Palette.mint);
    look.Label(page, "Batch snapshot note", {0, 180, 584, 44}, 15, Palette.muted);
    look.Box(page, "Rare recipe divider", {0, 232, 584, 2}, Palette.edge);
    look.Label(page, "Rare recipe name", {0, 248, 584, 32}, 24, Palette.lilac, Typeface::Display);
    look.Label(page, "Rare recipe description", {0, 288, 584, 48}, 16, Palette.paper);
    look.Label(page, "Discovery progress", {0, 344, 584, 24}, 15, Palette.gold);
    look.Button(page, "NormalRecipeButton", {0, 384, 284, 48}, Palette.raised, 14);
    look.Button(page, "RareRecipeButton", {300, 384, 284, 48}, Palette.lilac, 14);
    look.Label(page, "Rare stock", {0, 448, 584, 24}, 15, Palette.muted);
    look.Button(page, "BackToStationButton", {0, 496, 584, 48}, Palette.panel);
}

void LayOutWorkshopPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Workshop);
    LayOutSpecializations(page);
    Divider(page["Rare recipe divider"].At(0, 328, Width, 2));
    LayOutRareRecipe(page);
    // The card ends at 352 + 324 = 676, so 24 stays free above this button.
    SecondaryButton(page["BackToStationButton"].At(0, 700, Width, 56), "trending-up");
}

}  // namespace Quorvel::Authoring
