/*
 * Creates two pieces of the shop's interface from nothing: the receipt for gold earned while away,
 * and the button that shows the next goal. Both store their parts in one ShopExperienceHud, which
 * the draft adds on first use, so either may be created first. The receipt starts hidden behind a
 * veil, while the goal button is also listed with the glass layout component.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Overlays/ShopExperienceHud.h"

namespace Quorvel::Authoring {

namespace {

/// The gold earned, under a shining heap of coins; returns its figure.
Text& AddPurse(Element purse) {
    Well(purse);
    Paint(purse.Add("Glow").Centred(560, 176), Shape::Glow, Palette.gold.WithAlpha(0.3f));
    // The side coins reach from 20 to 68 off the middle and the large coin reaches 32, so they
    // overlap by 12 and read as a heap.
    Picture(purse.Add("Left coin").Pin(Anchor::Top, -44, 36, 48, 48), "gold");
    Picture(purse.Add("Right coin").Pin(Anchor::Top, 44, 36, 48, 48), "gold");
    Picture(purse.Add("Coin").Pin(Anchor::Top, 0, 20, 64, 64), "gold");
    for (const Vec2 at : {Vec2(-168, 32), Vec2(-216, 104), Vec2(144, 24), Vec2(208, 88)}) {
        Picture(purse.Add("Sparkle").Pin(Anchor::Top, at.x, at.y, 22, 22), "sparkle")
            .Colour(Palette.gold.WithAlpha(0.7f));
    }
    // Begins just under the coins, which end at 36 + 48 = 84.
    const Element gold = Figure(purse.Add("Offline gold").Across(16, 88, 16, 72)).FontSize(56).Colour(Palette.gold);
    return gold.Align(TextAlign::MiddleCenter).As<Text>();
}

/// One of the receipt's three tallies; returns its figure.
Text& AddTally(Element receipt, const Rect& area, const std::string& name, std::string_view picture) {
    // `name` serves three times: in the card's name, as the words of the caption and as the name
    // of the figure.
    const Element card = Card(receipt.Add(name + " card").At(area));
    Picture(card.Add("Picture").At(12, 20, 48, 48), picture);
    // The width leaves 68 on the left for the picture and 8 on the right: a card 192 wide gives
    // the text 116.
    Caption(card.Add("Caption").At(68, 48, area.width - 76, 24)).Say(name);
    return Figure(card.Add(name).At(68, 16, area.width - 76, 32)).As<Text>();
}

}  // namespace

void AddOfflineReceipt(const ScreenDraft& draft) {
    auto& experience = draft.Holder<UI::ShopExperienceHud>();
    // Fills the slots that `productIcons` already has and adds none; the slot's index also chooses
    // the picture.
    for (int room = 0; room < std::ssize(experience.productIcons); ++room) {
        experience.productIcons[room] = PictureSprite(draft.root, ProductPicture(room));
    }

    // Hiding the overlay hides the receipt too, since it is a child.
    const Element overlay = Veil(Element(draft.root).Add("Offline overlay")).Hide();
    const Element receipt = GlassPanel(overlay.Add("Offline receipt").Centred(672, 560));
    experience.offlineOverlay = overlay.Object();
    experience.offlinePanel = receipt.Object();

    // Every line made here keeps 32 on both sides of the panel: 32 + 608 + 32 = 672.
    const auto line = [&](std::string name, float y, float height) {
        return receipt.Add(std::move(name)).At(32, y, 608, height);
    };
    Title(line("Offline title", 32, 48)).FontSize(40).Say("Welcome back").Align(TextAlign::MiddleCenter);
    experience.offlineDuration =
        Body(line("Offline duration", 80, 32)).Colour(Palette.muted).Align(TextAlign::MiddleCenter).As<Text>();

    experience.offlineGold = AddPurse(line("Offline purse", 128, 176));

    // Starts 16 below the purse, which ends at 128 + 176 = 304.
    const Grid tallies{{32, 320, 608, 88}, 3, 1, 16};
    experience.offlineGathered = AddTally(receipt, tallies[0], "Gathered", "crystal");
    experience.offlineCrafted = AddTally(receipt, tallies[1], "Crafted", "potion");
    experience.offlineSold = AddTally(receipt, tallies[2], "Sold", "order");
    // The tallies already say all that the details do.
    experience.offlineDetails = Caption(line("Offline details", 320, 88)).Hide().As<Text>();

    experience.offlineStatus = Caption(line("Offline status", 420, 32)).Align(TextAlign::MiddleCenter).As<Text>();
    experience.collectOfflineButton =
        RewardButton(line("CollectOfflineButton", 464, 64)).Say("COLLECT").FontSize(26).As<Button>();
}

void AddNextGoalButton(const ScreenDraft& draft) {
    const Element button =
        GlassButton(Element(draft.root).Add("NextGoalButton").At(24, BottomBarTop, 456, BottomBarHeight));
    // The button's own label gives way to the title and detail added below.
    button["Label"].Hide();
    Icon(Well(button.Add("Emblem").At(16, 18, 56, 56)).Add("Flag").Centred(36, 36), "flag", Palette.gold);
    // Takes the last 32 of the button's width, from 456 - 32 = 424. The detail ends just there, at
    // 88 + 336, and the title and track stop 8 sooner.
    Icon(button.Add("Arrow").Pin(Anchor::Right, 8, 0, 24, 24), "chevron-right", Palette.muted);
    const Element track = button.Add("Next goal track").At(88, 68, 328, 8);
    // Gets no place of its own here; ProgressBar receives it together with its track.
    const Element fill = track.Add("Next goal fill");
    ProgressBar(track, fill, Palette.gold);

    auto& experience = draft.Holder<UI::ShopExperienceHud>();
    experience.nextGoalButton = button.As<Button>();
    experience.nextGoalTitle = Figure(button.Add("Next goal title").At(88, 12, 328, 28)).FontSize(18).As<Text>();
    experience.nextGoalDetail = Caption(button.Add("Next goal detail").At(88, 40, 336, 22)).As<Text>();
    experience.nextGoalFill = fill.As<Image>();
    // Call this once for a screen, since each call lists another group. It also adds the glass
    // layout component to a HUD that has none.
    draft.Holder<UI::ShopVuruvovGlassLayout>().gameplayChrome.push_back(button.With<UiGroup>());
}

}  // namespace Quorvel::Authoring
