#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = DefaultPage.width;

void LayOutSpecializations(Element page) {
    constexpr std::array Icons{"zap", "star", "package"};
    Overline(page["Specialization requirement"].At(0, 0, Width, 24)).FontSize(16).Colour(Palette.gold);
    const Grid choices{{0, 32, Width, 176}, 3};
    for (int choice = 0; choice < choices.columns; ++choice) {
        const Element button = page[fmt::format("Specialization{}Button", choice + 1)].At(choices[choice]);
        IconAbove(Priced(SecondaryButton(button)).FontSize(16), Icons[choice], 96);
        button["Label"].As<Text>().Style().lineSpacing = 1.3f;
    }
    Figure(page["Active specialization"].At(0, 224, Width, 32)).FontSize(20).Colour(Palette.mint);
    Paragraph(page["Batch snapshot note"].At(0, 260, Width, 52));
}

void LayOutRareRecipe(Element page) {
    const Element card = Card(page.Add("Rare recipe card").At(0, 352, Width, 324));
    const Element well = Well(card.Add("Emblem").At(16, 16, 96, 96));
    Paint(well.Add("Aura"), Shape::Glow, Palette.lilac.WithAlpha(0.4f));
    Icon(well.Add("Sparkles").Centred(48, 48), "sparkles");
    Heading(page["Rare recipe name"].MoveInto(card).At(128, 24, 448, 44)).FontSize(30).Colour(Palette.lilac);
    Overline(page["Discovery progress"].MoveInto(card).At(128, 72, 448, 28)).FontSize(17).Colour(Palette.gold);
    Paragraph(page["Rare recipe description"].MoveInto(card).At(16, 132, 560, 56)).Colour(Palette.paper);

    const Grid recipes{{16, 204, 560, 56}, 2};
    SecondaryButton(page["NormalRecipeButton"].MoveInto(card).At(recipes[0])).FontSize(18);
    SpecialButton(page["RareRecipeButton"].MoveInto(card).At(recipes[1])).FontSize(18);
    Caption(page["Rare stock"].MoveInto(card).At(16, 276, 560, 32)).FontSize(16).Align(TextAlign::MiddleCenter);
}

}  // namespace

void LayOutWorkshopPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Workshop);
    LayOutSpecializations(page);
    Divider(page["Rare recipe divider"].At(0, 328, Width, 2));
    LayOutRareRecipe(page);
    SecondaryButton(page["BackToStationButton"].At(0, 700, Width, 56), "trending-up");
}

}  // namespace Quorvel::Authoring
