/*
 * Sets up the station page, which holds two groups over the same area: one for a station at work
 * and one for a product still to be unlocked. The classic function creates both groups with fixed
 * places. The draft function looks up the same names, moves the objects into new cards and
 * restyles them, and leaves the product group hidden. On the glass screen a further step adds
 * figures and hands them to the glass layout component; it relies on the cards that the earlier
 * steps made.
 */
#include <fmt/format.h>

#include "Authoring/Look/ClassicLook.h"
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = CompactPage.width;

// The existing objects are moved into the card, not made anew, so references to them stay good.
// MoveInto comes before At because a place is measured from the parent.
void LayOutOutput(Element group) {
    const Element card = Card(group.Add("Output card").At(0, 0, Width, 184));
    // The picture is 72 wide in a well of 88, which leaves 8 on each side.
    Picture(group["Station goods"].MoveInto(Well(card.Add("Emblem").At(16, 16, 88, 88))).Centred(72, 72), "gold");
    Caption(group["Upgrade effect"].MoveInto(card).At(120, 20, 376, 24));
    Figure(group["Selected rate"].MoveInto(card).At(120, 48, 376, 48)).FontSize(36).Colour(Palette.mint);
    Paragraph(group["Selected inventory"].MoveInto(card).At(16, 116, 480, 56)).Align(TextAlign::MiddleLeft);
}

void LayOutMilestone(Element group) {
    // Starts 16 below the output card, which ends at 184.
    const Element card = Card(group.Add("Milestone card").At(0, 200, Width, 128));
    Emblem(card, 16, 16, 72, "achievement");
    Figure(card.Add("Milestone title").At(104, 16, 392, 28)).FontSize(19).Say("Milestones");
    Body(group["Next milestone"].MoveInto(card).At(104, 46, 392, 48))
        .FontSize(17)
        .Colour(Palette.gold)
        .Align(TextAlign::UpperLeft);
    ProgressBar(group["Milestone track"].MoveInto(card).At(16, 100, 480, 12), group["Milestone fill"], Palette.gold);
}

void LayOutActions(Element group) {
    // Starts 16 below the milestone card: 200 + 128 + 16 = 344.
    const Grid amounts{{0, 344, Width, 48}, 3};
    for (int index = 0; index < amounts.columns; ++index) {
        // The names count from 0, as the grid's cells do: Bulk0Button to Bulk2Button.
        Priced(SecondaryButton(group[fmt::format("Bulk{}Button", index)].At(amounts[index]))).FontSize(20);
    }
    Priced(PrimaryButton(group["UpgradeButton"].At(0, 400, Width, 72), "trending-up")).FontSize(24);
    Caption(group["Bottleneck hint"].At(0, 474, Width, 28))
        .FontSize(16)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleCenter);

    SecondaryButton(group["TapButton"].At(0, 508, Width, 56), "zap");
    // The two buttons and the note all take this one rectangle, so showing more than one at a time
    // would draw them over each other. It ends at 572 + 64 = 636, as the locked group's last line
    // does.
    constexpr Rect Extra{0, 572, Width, 64};
    Priced(SpecialButton(group["ResearchButton"].At(Extra), "test-tube")).FontSize(18);
    SpecialButton(group["WorkshopButton"].At(Extra), "book-open");
    Caption(group["Counter note"].At(Extra)).FontSize(16).Align(TextAlign::MiddleCenter);
}

void LayOutLocked(Element group) {
    constexpr TextAlign Centre = TextAlign::MiddleCenter;
    // The goods end at 40 + 144 = 184 and the heading runs from 200 to 240, which leaves 24 below
    // it in the window.
    const Element window = Showcase(group.Add("Product window").At(0, 0, Width, 264), Palette.lilac);
    Picture(group["New product goods"].MoveInto(window).Pin(Anchor::Top, 0, 40, 144, 144), "potion");
    Title(group["New product heading"].MoveInto(window).Across(80, 200, 80, 40)).FontSize(28).Align(Centre);
    Paragraph(group["New product description"].At(0, 280, Width, 72)).FontSize(20).Colour(Palette.paper).Align(Centre);

    // The height fits the emblem with equal margins, 16 + 72 + 16 = 104; the requirements text
    // keeps 8 above and below instead, to gain room for its lines.
    const Element card = Card(group.Add("Requirements card").At(0, 368, Width, 104));
    Emblem(card, 16, 16, 72, "unlock");
    Paragraph(group["New product requirements"].MoveInto(card).At(104, 8, 392, 88))
        .FontSize(18)
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);
    Priced(PrimaryButton(group["UnlockButton"].At(0, 488, Width, 72), "unlock")).FontSize(24);
    Paragraph(group["Expansion note"].At(0, 576, Width, 60)).FontSize(16).Align(Centre);
}

// Must run after LayOutOutput, LayOutMilestone and LayOutActions: it looks up the output card and
// the milestone title that the first two create, and the upgrade button that the third prepares
// with Priced.
void AddGlassFigures(Element group, UI::ShopVuruvovGlassLayout& glass) {
    const Element output = group["Output card"];
    // SubtitleLine is measured from the page's top. The popup sets its own subtitle from the same
    // constant, so the level stands at the subtitle's height in the header.
    glass.stationLevel =
        Figure(group.Add("Station level").At(SubtitleLine)).FontSize(17).Colour(Palette.lilac).As<Text>();
    // The caption and the gain share a line: the caption ends at 120 + 264 = 384, where the gain
    // begins.
    glass.stationRateLabel = Caption(output.Add("Rate caption").At(120, 20, 264, 24)).FontSize(17).As<Text>();
    glass.stationGain =
        Badge(output.Add("Rate gain").At(384, 20, 104, 24), Palette.mint).Align(TextAlign::MiddleRight).As<Text>();
    glass.stationMilestoneTitle = group["Milestone title"].As<Text>();
    glass.stationCost = PriceTag(group["UpgradeButton"], "Upgrade price").As<Text>();
}

}  // namespace

void ClassicStationPage(const ClassicLook& look, Element page) {
    // Both groups get the same area, so their parts overlap while both are visible.
    constexpr Rect WholePage{0, 0, 584, 546};
    const Element group = look.Rect(page, "Operating station", WholePage);
    look.Box(group, "Station goods", {512, 0, 72, 72}, Color::White());
    look.Label(group, "Selected rate", {0, 0, 504, 48}, 33, Palette.mint, Typeface::Display);
    look.Label(group, "Selected inventory", {0, 56, 504, 48}, 16, Palette.muted);
    look.Label(group, "Bottleneck hint", {0, 112, 584, 24}, 15, Palette.gold);
    for (int index = 0; index < 3; ++index) {
        // Three buttons 184 wide at steps of 200 end at 400 + 184 = 584, the group's full width.
        look.Button(group, fmt::format("Bulk{}Button", index), {200 * static_cast<float>(index), 152, 184, 48},
                    Palette.raised);
    }
    look.Button(group, "UpgradeButton", {0, 216, 584, 64}, Palette.mint);
    look.Label(group, "Upgrade effect", {0, 296, 584, 24}, 15, Palette.muted);
    look.Box(group, "Milestone track", {0, 344, 584, 5}, Palette.ink);
    // Starts with no width, so the bar is empty until something widens it.
    look.Box(group, "Milestone fill", {0, 344, 0, 5}, Palette.gold);
    look.Label(group, "Next milestone", {0, 360, 584, 48}, 14, Palette.gold);
    look.Button(group, "TapButton", {0, 472, 284, 64}, Palette.raised);
    // Shared by the next three objects. The tap button beside it ends at 284, 16 before this
    // begins.
    constexpr Rect Extra{300, 472, 284, 64};
    look.Button(group, "ResearchButton", Extra, Palette.lilac);
    look.Button(group, "WorkshopButton", Extra, Palette.lilac);
    look.Label(group, "Counter note", Extra, 15, Palette.muted);

    const Element locked = look.Rect(page, "New product", WholePage);
    look.Box(locked, "New product goods", {512, 0, 72, 72}, Color::White());
    look.Label(locked, "New product heading", {0, 0, 504, 40}, 22, Palette.gold, Typeface::Display);
    look.Label(locked, "New product description", {0, 80, 584, 80}, 20, Palette.paper);
    look.Label(locked, "New product requirements", {0, 184, 584, 80}, 18, Palette.muted);
    look.Button(locked, "UnlockButton", {0, 296, 584, 64}, Palette.mint);
    look.Label(locked, "Expansion note", {0, 392, 584, 64}, 17, Palette.muted);
}

void LayOutStationPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Station);
    const Element operating = page["Operating station"].Fill();
    LayOutOutput(operating);
    LayOutMilestone(operating);
    LayOutActions(operating);
    if (draft.IsGlass()) AddGlassFigures(operating, draft.Holder<UI::ShopVuruvovGlassLayout>());
    // Hidden before it is laid out, so the page starts with the operating group alone in view. The
    // objects inside can still be placed and styled.
    LayOutLocked(page["New product"].Fill().Hide());
}

}  // namespace Quorvel::Authoring
