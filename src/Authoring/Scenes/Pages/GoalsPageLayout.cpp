#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "UI/Shared/ShopV017Controls.h"

namespace Quorvel::Authoring {

namespace {

constexpr float TextLeft = 120;
constexpr float TextWidth = 456;

/// A card with its emblem, and a few words that say what it is.
Element AddSection(Element page, std::string name, float y, float height, std::string_view picture,
                   std::string_view kind) {
    const Element card = Card(page.Add(std::move(name)).At(0, y, DefaultPage.width, height));
    Emblem(card, 16, 16, 88, picture);
    Overline(card.Add("Kind").At(TextLeft, 16, TextWidth, 20)).Say(kind);
    return card;
}

Element SectionTitle(Element text, Element card) {
    return Heading(text.MoveInto(card).At(TextLeft, 36, TextWidth, 36)).FontSize(26);
}

Element SectionText(Element text, Element card) {
    return Paragraph(text.MoveInto(card).At(TextLeft, 76, TextWidth, 76));
}

Element PlaceAtFoot(Element button, Element card) {
    return button.MoveInto(card).At(16, card.Height() - 72, 560, 56);
}

void LayOutGoal(Element page) {
    const Element card = AddSection(page, "Goal card", 0, 272, "order", "GUILD GOAL");
    SectionTitle(page["Goal title"], card);
    SectionText(page["Goal progress"], card).At(TextLeft, 76, TextWidth, 60);
    const Element purse = Well(card.Add("Reward").At(16, 144, 560, 48));
    Figure(page["Goal reward"].MoveInto(purse).Fill(8))
        .FontSize(22)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleCenter);
    RewardButton(PlaceAtFoot(page["ClaimButton"], card), "gift");
}

void AddBadge(Element page, UI::ShopV017Controls& controls) {
    const Element card = AddSection(page, "Badge card", 288, 216, "achievement", "REGIONAL BADGE");
    controls.locationAchievementTitle = SectionTitle(card.Add("Badge name"), card).As<Text>();
    controls.locationAchievementProgress =
        SectionText(card.Add("Badge progress"), card).At(TextLeft, 76, TextWidth, 60).As<Text>();
    const Element claim = Priced(RewardButton(PlaceAtFoot(card.Add("RegionAchievementClaimButton"), card), "map-pin"));
    controls.locationAchievementButton = claim.As<Button>();
    controls.locationAchievementAction = claim["Label"].As<Text>();
}

void LayOutRenovation(Element page) {
    page["Renovation divider"].Hide();
    const Element card = AddSection(page, "Renovation card", 520, 236, "unlock", "RENOVATION");
    SectionTitle(page["Renovation title"], card);
    SectionText(page["Renovation requirement"], card);
    SpecialButton(PlaceAtFoot(page["RenovateButton"], card), "home");
}

}  // namespace

void LayOutGoalsPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Goals);
    LayOutGoal(page);
    AddBadge(page, draft.Holder<UI::ShopV017Controls>());
    LayOutRenovation(page);
}

}  // namespace Quorvel::Authoring
