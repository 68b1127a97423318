/*
 * Builds the goals page in two looks. The classic one stacks plain labels and buttons; the other
 * gathers the same elements into a goal card and a renovation card, and adds a badge card between
 * them. The cards share one pattern: AddSection makes the card, and the Section helpers and
 * PlaceAtFoot move a text or a button into it. The badge's parts are new, so they are handed to
 * ShopV017Controls.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "UI/Layout/ShopV017Controls.h"

namespace Quorvel::Authoring {

namespace {

// Clears the emblem: 16 of margin, 72 of picture and 16 of gap make 104. With the width of 472 the
// titles end at 576, the same right edge as the texts and buttons, which run from 16 for 560.
constexpr float TitleLeft = 104;
constexpr float TitleWidth = 472;

/// A card with its emblem, and a few words that say what it is.
Element AddSection(Element page, std::string name, float y, float height, std::string_view picture,
                   std::string_view kind) {
    const Element card = Card(page.Add(std::move(name)).At(0, y, DefaultPage.width, height));
    Emblem(card, 16, 16, 72, picture);
    Overline(card.Add("Kind").At(TitleLeft, 22, TitleWidth, 20)).Say(kind);
    return card;
}

Element SectionTitle(Element text, Element card) {
    return Heading(text.MoveInto(card).At(TitleLeft, 44, TitleWidth, 40)).FontSize(28);
}

Element SectionText(Element text, Element card, float height) {
    return Paragraph(text.MoveInto(card).At(16, 96, 560, height)).Align(TextAlign::MiddleLeft);
}

Element PlaceAtFoot(Element button, Element card) {
    // Measured from the card's own height, so the card must have its size first. A button of 56
    // with 16 below it takes 72: in the goal card of 284 it starts at 212, 8 under the reward,
    // which ends at 204.
    return button.MoveInto(card).At(16, card.Height() - 72, 560, 56);
}

void LayOutGoal(Element page) {
    const Element card = AddSection(page, "Goal card", 0, 284, "order", "GUILD GOAL");
    SectionTitle(page["Goal title"], card);
    SectionText(page["Goal progress"], card, 52);
    const Element purse = Well(card.Add("Reward").At(16, 156, 560, 48));
    Figure(page["Goal reward"].MoveInto(purse).Fill(8))
        .FontSize(22)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleCenter);
    RewardButton(PlaceAtFoot(page["ClaimButton"], card), "gift");
}

void AddBadge(Element page, UI::ShopV017Controls& controls) {
    const Element card = AddSection(page, "Badge card", 300, 204, "achievement", "REGIONAL BADGE");
    // These texts are added to the card and then moved into the same card by the helpers, which
    // also serve texts that come from the page. The parent stays the same.
    controls.locationAchievementTitle = SectionTitle(card.Add("Badge name"), card).As<Text>();
    controls.locationAchievementProgress = SectionText(card.Add("Badge progress"), card, 28).As<Text>();
    const Element claim = Priced(RewardButton(PlaceAtFoot(card.Add("RegionAchievementClaimButton"), card), "map-pin"));
    controls.locationAchievementButton = claim.As<Button>();
    controls.locationAchievementAction = claim["Label"].As<Text>();
}

void LayOutRenovation(Element page) {
    // The gaps between the cards part the sections here, so the classic line is hidden.
    page["Renovation divider"].Hide();
    const Element card = AddSection(page, "Renovation card", 520, 236, "unlock", "RENOVATION");
    SectionTitle(page["Renovation title"], card);
    SectionText(page["Renovation requirement"], card, 56);
    SpecialButton(PlaceAtFoot(page["RenovateButton"], card), "home");
}

}  // namespace

void ClassicGoalsPage(const ClassicLook& look, Element page) {
    look.Label(page, "Goal title", {0, 0, 584, 48}, 28, Palette.paper, Typeface::Display);
    look.Label(page, "Goal progress", {0, 56, 584, 88}, 20, Palette.muted);
    look.Label(page, "Goal reward", {0, 152, 584, 40}, 24, Palette.gold, Typeface::Display);
    look.Button(page, "ClaimButton", {0, 208, 584, 56}, Palette.gold);
    look.Box(page, "Renovation divider", {0, 304, 584, 2}, Palette.edge);
    look.Label(page, "Renovation title", {0, 328, 584, 40}, 23, Palette.paper, Typeface::Display);
    look.Label(page, "Renovation requirement", {0, 376, 584, 80}, 17, Palette.muted);
    look.Button(page, "RenovateButton", {0, 480, 584, 56}, Palette.raised);
}

void LayOutGoalsPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Goals);
    LayOutGoal(page);
    AddBadge(page, draft.Holder<UI::ShopV017Controls>());
    LayOutRenovation(page);
}

}  // namespace Quorvel::Authoring
