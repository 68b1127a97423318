/*
 * Lays out the tour: a welcome card over a veil, a callout that carries each step's instruction,
 * and a highlight. ClassicTutorial gives the named elements their first look, and LayOutTutorial
 * then finds them by name and restyles them, so the names must agree. Which of them shows at a
 * given moment is not decided here.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "UI/Gameplay/ShopTutorial.h"

namespace Quorvel::Authoring {

namespace {

void LayOutWelcome(Element layer) {
    const Element card = GlassPanel(Veil(layer, 0.6f)["Welcome card"].Centred(720, 632));
    // Lines are 656 wide with a margin of 32 on both sides of the 720 card, so a caller gives just
    // the name, the top and the height.
    const auto line = [&](std::string_view name, float y, float height) { return card[name].At(32, y, 656, height); };
    constexpr TextAlign Centre = TextAlign::MiddleCenter;

    card["Welcome accent"].Hide();
    Overline(line("Welcome eyebrow", 32, 24)).FontSize(16).Align(Centre);
    Title(line("Welcome title", 56, 64)).FontSize(48).Align(Centre);
    Paragraph(line("Welcome intro", 128, 64)).FontSize(20).Colour(Palette.paper).Align(Centre);

    const Element window = Showcase(card.Add("Shop window").At(32, 208, 656, 168), Palette.lilac);
    GoodsRow(window, 28);
    // The production loop leaves the card for the shop window, where it takes 116 to 148 of the
    // 168 height. Its coordinates therefore count from the window.
    Figure(card["Production loop"].MoveInto(window).Across(64, 116, 64, 32))
        .FontSize(20)
        .Colour(Palette.mint)
        .Align(Centre);

    Paragraph(line("Welcome promise", 392, 64)).FontSize(18).Align(Centre);
    PrimaryButton(line("StartTutorialButton", 472, 64)).FontSize(26);
    // Skip and menu take the same place, so no more than one of them may show at a time.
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
    // Across the 944 of the callout, the step plate ends at 128, the instruction runs from 144 to
    // 736, and the buttons fill 736 to 928, which leaves 16 at the edge.
    Paragraph(guide["Tutorial instruction"].At(144, 8, 592, 96))
        .FontSize(19)
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);
    // Next and finish share a rectangle, since one follows the other at the end of the tour;
    // showing both would stack them.
    PrimaryButton(guide["NextTutorialButton"].At(736, 24, 192, 64)).FontSize(24);
    PrimaryButton(guide["FinishTutorialButton"].At(736, 24, 192, 64)).FontSize(20);
    // Only a replay can be skipped, so this floats off the bar and leaves no gap in a first tour.
    GlassButton(guide["SkipTutorialButton"].At(736, glass ? -56 : 120, 192, 48));
}

}  // namespace

void ClassicTutorial(const ClassicLook& look, Element root) {
    static constexpr Color Paper = Color::From({246, 238, 215, 255});
    static constexpr Color Muted = Color::From({181, 200, 204, 255});
    // Taken from the tutorial's own class, so that the accents here and that class keep the same
    // gold.
    static constexpr Color Gold = UI::ShopTutorial::Gold;
    static constexpr Color Mint = Color::From({141, 228, 173, 255});
    static constexpr Color Ink = Color::From({21, 29, 43, 255});
    static constexpr Color Slate = Color::From({49, 67, 88, 255});
    // Each button is a box with a child named "Label" inset by 6 on both sides, so a 608 wide
    // button has a 596 wide label. Mint faces get dark ink and other faces get light paper, which
    // keeps the text readable.
    const auto button = [&look](Element parent, std::string_view name, const Rect& area, Color colour) {
        const Element face = look.Box(parent, name, area, colour);
        look.Label(face, "Label", {6, 0, area.width - 12, area.height}, 14, colour == Mint ? Ink : Paper,
                   Typeface::Body, TextAlign::MiddleCenter)
            .As<Text>()
            .Style()
            .bold = true;
    };

    const Element welcome = look.Box(root, "Tutorial welcome", WholeLayout, {0.02f, 0.035f, 0.055f, 0.88f});
    const Element card = look.Box(welcome, "Welcome card", {460, 245, 680, 490}, Color::From({35, 48, 67, 255}));
    look.Box(card, "Welcome accent", {0, 0, 680, 4}, Gold);
    look.Label(card, "Welcome eyebrow", {36, 28, 608, 22}, 13, Gold);
    look.Label(card, "Welcome title", {34, 66, 612, 55}, 32, Paper, Typeface::Display);
    look.Label(card, "Welcome intro", {36, 137, 608, 66}, 19, Muted);
    look.Label(card, "Production loop", {36, 219, 608, 35}, 20, Mint, Typeface::Display);
    look.Label(card, "Welcome promise", {36, 276, 608, 60}, 17, Muted);
    button(card, "StartTutorialButton", {36, 357, 608, 54}, Mint);
    // One rectangle for both ways out, so that they cannot drift apart.
    constexpr Rect WayOut{36, 425, 608, 38};
    button(card, "SkipTutorialButton", WayOut, Slate);
    button(card, "TutorialMenuButton", WayOut, Slate);

    const Element guide = look.Box(root, "Tutorial guide", {360, 835, 880, 95}, Color::From({42, 33, 60, 252}));
    look.Box(guide, "Guide accent", {0, 0, 4, 95}, Gold);
    look.Label(guide, "Tutorial step", {18, 16, 86, 63}, 14, Gold);
    look.Label(guide, "Tutorial instruction", {110, 16, 568, 68}, 16, Paper);
    button(guide, "SkipTutorialButton", {700, 5, 160, 24}, Slate);
    constexpr Rect Onward{700, 37, 160, 43};
    button(guide, "NextTutorialButton", Onward, Mint);
    button(guide, "FinishTutorialButton", Onward, Mint);

    const Element focus = look.Rect(root, "Tutorial highlight", {0, 0, 100, 100});
    // The four edges get the same 1 by 1 rectangle and differ just in their number, so they form
    // no frame until they are given real sizes and places.
    for (int edge = 0; edge < 4; ++edge) look.Box(focus, fmt::format("Focus edge {}", edge), {0, 0, 1, 1}, Gold);
}

void LayOutTutorial(const ScreenDraft& draft) {
    const Element screen = draft.root;
    LayOutWelcome(screen["Tutorial welcome"]);
    LayOutCallout(screen["Tutorial guide"], draft.IsGlass());
    // A negative margin makes the halo reach past the highlight by the shadow's reach on each
    // side. It fills its parent, so it follows the highlight's size, and it goes to the back so as
    // not to cover the focus edges.
    Paint(screen["Tutorial highlight"].Add("Halo").Fill(-ShadowReach).ToBack(), Shape::Shadow, Palette.gold);
}

}  // namespace Quorvel::Authoring
