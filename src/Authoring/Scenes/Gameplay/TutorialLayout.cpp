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

/// It ends short of the Station drawer, beside which it stays open.
void LayOutCallout(Element guide) {
    GlassPanel(guide.At(24, 864, 976, 120));
    guide["Guide accent"].Hide();
    const Element plate = Well(guide.Add("Step plate").At(16, 16, 120, 88));
    Figure(guide["Tutorial step"].MoveInto(plate).Fill(8))
        .FontSize(18)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleCenter);
    Paragraph(guide["Tutorial instruction"].At(156, 12, 600, 96))
        .FontSize(19)
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);
    PrimaryButton(guide["NextTutorialButton"].At(768, 28, 192, 64)).FontSize(24);
    PrimaryButton(guide["FinishTutorialButton"].At(768, 28, 192, 64));
    // Only a replay can be skipped, so this floats above the bar and leaves no gap in a first tour.
    GlassButton(guide["SkipTutorialButton"].At(768, -56, 192, 48));
}

}  // namespace

void LayOutTutorial(const ScreenDraft& draft) {
    const Element screen = draft.root;
    LayOutWelcome(screen["Tutorial welcome"]);
    LayOutCallout(screen["Tutorial guide"]);
    Paint(screen["Tutorial highlight"].Add("Halo").Fill(-ShadowReach).ToBack(), Shape::Shadow, Palette.gold);
}

}  // namespace Quorvel::Authoring
