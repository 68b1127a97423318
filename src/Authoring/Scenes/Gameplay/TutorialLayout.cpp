#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"

namespace Quorvel::Authoring {

namespace {

void LayOutWelcome(Element layer) {
    const Element card = GlassPanel(Veil(layer, 0.6f)["Welcome card"].Centred(720, 632));
    const auto line = [&](std::string_view name, float y, float height) { return card[name].At(32, y, 656, height); };
    constexpr TextAlign Centre = TextAlign::MiddleCenter;

    card["Welcome accent"].Hide();
    Overline(line("Welcome eyebrow", 32, 24)).FontSize(16).Align(Centre);
    Title(line("Welcome title", 56, 64)).FontSize(48).Align(Centre);
    Paragraph(line("Welcome intro", 128, 64)).FontSize(20).Colour(Palette.paper).Align(Centre);

    const Element window = Showcase(card.Add("Shop window").At(32, 208, 656, 168), Palette.lilac);
    GoodsRow(window, 28);
    Figure(card["Production loop"].MoveInto(window).Across(64, 116, 64, 32))
        .FontSize(20)
        .Colour(Palette.mint)
        .Align(Centre);

    Paragraph(line("Welcome promise", 392, 64)).FontSize(18).Align(Centre);
    PrimaryButton(line("StartTutorialButton", 472, 64)).FontSize(26);
    QuietButton(line("SkipTutorialButton", 552, 48));
    QuietButton(line("TutorialMenuButton", 552, 48));
}

/// It is narrow enough to stand beside the Station drawer.
void LayOutCallout(Element guide, bool glass) {
    // The classic layout keeps its bottom row during the tour, so there the callout hangs under the header.
    GlassPanel(guide.At(glass ? Rect{328, 872, 944, 112} : Rect{464, 96, 944, 112}));
    guide["Guide accent"].Hide();
    const Element plate = Well(guide.Add("Step plate").At(16, 16, 112, 80));
    Figure(guide["Tutorial step"].MoveInto(plate).Fill(4))
        .FontSize(18)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleCenter);
    Paragraph(guide["Tutorial instruction"].At(144, 8, 592, 96))
        .FontSize(19)
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);
    PrimaryButton(guide["NextTutorialButton"].At(736, 24, 192, 64)).FontSize(24);
    PrimaryButton(guide["FinishTutorialButton"].At(736, 24, 192, 64)).FontSize(20);
    // Only a replay can be skipped, so this floats off the bar and leaves no gap in a first tour.
    GlassButton(guide["SkipTutorialButton"].At(736, glass ? -56 : 120, 192, 48));
}

}  // namespace

void LayOutTutorial(const ScreenDraft& draft) {
    const Element screen = draft.root;
    LayOutWelcome(screen["Tutorial welcome"]);
    LayOutCallout(screen["Tutorial guide"], draft.IsGlass());
    Paint(screen["Tutorial highlight"].Add("Halo").Fill(-ShadowReach).ToBack(), Shape::Shadow, Palette.gold);
}

}  // namespace Quorvel::Authoring
