#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Pages/ManagersPage.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = WidePage.width;

void LayOutPortrait(Element card, Color accent) {
    const Element backing = Well(card["Portrait backing"].At(16, 16, 168, 176));
    Paint(backing.Add("Aura"), Shape::Glow, accent.WithAlpha(0.5f));
    card["Manager portrait"].MoveInto(backing).Centred(128, 128);
    Paint(card["Department accent"].MoveInto(backing).Pin(Anchor::Bottom, 0, 8, 96, 6), Shape::Bar, accent);
}

void LayOutCard(Element card, int manager) {
    const Color accent = card["Department accent"].As<Image>().GetColor();
    LayOutPortrait(Card(card), accent);
    Heading(card["Manager name"].At(208, 16, 360, 44)).FontSize(34);
    Badge(card["Manager access"].At(592, 26, 104, 24), accent);
    Overline(card["Manager role"].At(208, 60, 488, 24)).FontSize(16).Colour(accent);

    Icon(card.Add("Bonus icon").At(208, 100, 24, 24), "trending-up", accent);
    Body(card["Permanent bonus"].At(244, 96, 452, 32));
    Icon(card.Add("Spell icon").At(208, 136, 24, 24), "zap", accent);
    Body(card["Active boost"].At(244, 132, 452, 32));
    ProgressBar(card["Spell timer track"].At(208, 180, 488, 12), card["Spell timer"], accent);

    Paragraph(card["Manager status"].At(24, 212, 400, 56)).Align(TextAlign::MiddleLeft);
    const Element action = card[fmt::format("Manager{}Button", manager)].At(440, 212, 256, 56);
    Priced(FilledButton(action, action.As<Image>().GetColor()));
}

}  // namespace

void LayOutManagersPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Managers);
    Figure(page["Team collection"].At(0, 0, 512, 28)).FontSize(20).Colour(Palette.gold);
    Caption(page["Team introduction"].At(0, 28, 512, 22));
    SpecialButton(page["ManagerGemsButton"].At(536, 0, 176, 48), "plus");

    const Grid slots{{0, 64, Width, 584}, 1, UI::ManagersPage::CardsPerPage, 16};
    for (int manager = 0; manager < Core::Catalogue::ManagerCount; ++manager) {
        LayOutCard(page[fmt::format("Manager card {}", manager)].At(slots[manager % slots.rows]), manager);
    }

    SecondaryButton(page["ManagerPreviousButton"].At(0, 664, 208, 56));
    Figure(page["Manager page"].At(224, 664, 264, 52)).FontSize(18).Align(TextAlign::MiddleCenter);
    SecondaryButton(page["ManagerNextButton"].At(504, 664, 208, 56));
    Caption(page["Manager stacking note"].At(0, 732, Width, 24)).Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
