/*
 * Builds the managers page in two looks, with one card for each manager in the catalogue. The
 * cards of different pages are laid over one another in the same few places, so showing the right
 * ones is left to the code that turns the pages. Colours pass between the looks through the
 * elements themselves: the classic function paints the accent strip and the button, and the
 * restyled one reads those colours back before it changes anything. The element names are the
 * other tie between the two.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Core/Catalogue.h"
#include "UI/Pages/ManagersPage.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = WidePage.width;

void LayOutPortrait(Element card, Color accent) {
    const Element backing = Well(card["Portrait backing"].At(16, 16, 168, 176));
    // Added before the portrait and the accent strip are moved in, so that the glow lies behind
    // them.
    Paint(backing.Add("Aura"), Shape::Glow, accent.WithAlpha(0.5f));
    card["Manager portrait"].MoveInto(backing).Centred(128, 128);
    Paint(card["Department accent"].MoveInto(backing).Pin(Anchor::Bottom, 0, 8, 96, 6), Shape::Bar, accent);
}

void LayOutCard(Element card, int manager) {
    // The strip is the source of the whole card's accent, so it is read first; LayOutPortrait then
    // moves it out of the card and into the portrait's backing.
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
    // Filled with the colour that the button already has, which keeps the difference between
    // managers who cost gems and those who do not. The button ends at 440 + 256 = 696, in line
    // with the texts and the timer above it.
    Priced(FilledButton(action, action.As<Image>().GetColor()));
}

}  // namespace

void ClassicManagersPage(const ClassicLook& look, Element page) {
    look.Label(page, "Team collection", {0, 0, 440, 24}, 17, Palette.gold);
    look.Button(page, "ManagerGemsButton", {456, 0, 128, 40}, Palette.lilac, 13);
    look.Label(page, "Team introduction", {0, 28, 440, 20}, 14, Palette.muted);
    for (int manager = 0; manager < Core::Catalogue::ManagerCount; ++manager) {
        const Core::ManagerDefinition& definition = Core::Catalogue::ManagerDefinitions[manager];
        // Indexed by the department's number, so the order here must follow the enumeration. The
        // index is not checked, and a fourth department would need a fourth colour.
        static constexpr std::array DepartmentColours{Palette.mint, Palette.lilac, Palette.gold};
        const Color accent = DepartmentColours[static_cast<int>(definition.department)];
        // Cards step by 200, a height of 192 and a gap of 8, and start again at 56 on each page.
        // The second place ends at 256 + 192 = 448, 16 above the pager; a third would cover it.
        const float y = 56 + 200 * static_cast<float>(manager % UI::ManagersPage::CardsPerPage);
        const Element frame =
            look.Frame(page, fmt::format("Manager card {}", manager), {0, y, 584, 192}, Palette.raised);
        look.Box(frame, "Department accent", {0, 0, 4, 192}, accent);
        look.Box(frame, "Portrait backing", {16, 16, 80, 80}, Palette.panel);
        look.Box(frame, "Manager portrait", {24, 24, 64, 64}, Color::White()).As<Image>().SetPreserveAspect(true);
        look.Label(frame, "Manager name", {112, 12, 344, 32}, 25, Palette.paper, Typeface::Display);
        look.Label(frame, "Manager role", {112, 46, 456, 20}, 13, accent);
        look.Label(frame, "Permanent bonus", {112, 70, 456, 22}, 15, Palette.paper);
        look.Label(frame, "Active boost", {112, 94, 456, 22}, 15, Palette.paper);
        look.Label(frame, "Manager access", {464, 16, 104, 24}, 12, accent, Typeface::Display, TextAlign::MiddleCenter);
        look.Label(frame, "Manager status", {16, 128, 344, 40}, 13, Palette.muted);
        // A manager with a gem cost above 0 gets lilac, and one with a cost of 0 gets mint.
        look.Button(frame, fmt::format("Manager{}Button", manager), {376, 124, 192, 48},
                    definition.gemCost > 0 ? Palette.lilac : Palette.mint, 14);
        look.Box(frame, "Spell timer track", {16, 180, 552, 3}, Palette.panel);
        // Starts with no width, so the bar is empty until something widens it over the track.
        look.Box(frame, "Spell timer", {16, 180, 0, 3}, accent);
    }
    look.Button(page, "ManagerPreviousButton", {0, 464, 160, 48}, Palette.panel);
    look.Label(page, "Manager page", {168, 464, 248, 48}, 15, Palette.paper, Typeface::Body, TextAlign::MiddleCenter);
    look.Button(page, "ManagerNextButton", {424, 464, 160, 48}, Palette.panel);
    look.Label(page, "Manager stacking note", {0, 524, 584, 20}, 13, Palette.muted);
}

void LayOutManagersPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Managers);
    Figure(page["Team collection"].At(0, 0, 512, 28)).FontSize(20).Colour(Palette.gold);
    Caption(page["Team introduction"].At(0, 28, 512, 22));
    SpecialButton(page["ManagerGemsButton"].At(536, 0, 176, 48), "plus");

    const Grid slots{{0, 64, Width, 584}, 1, UI::ManagersPage::CardsPerPage, 16};
    for (int manager = 0; manager < Core::Catalogue::ManagerCount; ++manager) {
        // With two cards to a page, managers 0 and 2 would both take slot 0. The place depends on
        // the remainder, while the card and its button are found by the manager's full number.
        LayOutCard(page[fmt::format("Manager card {}", manager)].At(slots[manager % slots.rows]), manager);
    }

    SecondaryButton(page["ManagerPreviousButton"].At(0, 664, 208, 56));
    Figure(page["Manager page"].At(224, 664, 264, 52)).FontSize(18).Align(TextAlign::MiddleCenter);
    SecondaryButton(page["ManagerNextButton"].At(504, 664, 208, 56));
    Caption(page["Manager stacking note"].At(0, 732, Width, 24)).Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
