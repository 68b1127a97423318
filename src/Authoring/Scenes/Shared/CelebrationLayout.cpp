#include <array>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Overlays/ShopEventNotifications.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"

namespace Quorvel::Authoring {

namespace {

constexpr int CoinCount = 9;
constexpr int SparkleCount = 12;

}  // namespace

void AddNoticeCard(const ScreenDraft& draft) {
    // Low enough that the burst of sparkles over the top of the floor, which a milestone plays as the card comes in,
    // stays above the card's words.
    constexpr float Top = 224;
    const Element card = GlassPanel(Element(draft.root).Add("Notice card").Pin(Anchor::Top, 0, Top, 640, 96)).Hide();
    auto& notices = draft.Holder<UI::ShopEventNotifications>();
    notices.card = card.Object();
    notices.group = card.With<UiGroup>();
    notices.orderIcon = PictureSprite(card.Object(), "order");
    notices.unlockIcon = PictureSprite(card.Object(), "unlock");
    notices.achievementIcon = PictureSprite(card.Object(), "achievement");

    Paint(card.Add("Glow").At(4, 4, 88, 88), Shape::Glow, Palette.gold.WithAlpha(0.45f));
    notices.icon = Picture(card.Add("Notice icon").At(24, 24, 48, 48), "order").As<Image>();
    notices.title = Heading(card.Add("Notice title").At(88, 12, 480, 28)).Colour(Palette.gold).As<Text>();
    // Two full lines, which a detail that names an order and the next one may need.
    const Element detail = Balanced(Caption(card.Add("Notice detail").At(88, 42, 480, 44)));
    notices.detail = detail.Colour(Palette.paper).As<Text>();
    notices.openButton = HitArea(card.Add("OpenNoticeButton").Fill(0, 0, 64, 0)).As<Button>();
    const Element dismiss = QuietButton(card.Add("DismissNoticeButton").Pin(Anchor::Right, 16, 0, 40, 40));
    notices.dismissButton = IconOnly(dismiss, "close", "Dismiss").As<Button>();
}

void AddRewardFeedback(const ScreenDraft& draft) {
    // A milestone's caption and sparkles hang from the top edge, which is raised to set the caption between the header
    // and the notice card.
    const Element root = Element(draft.root).Add("Reward feedback").Fill(0, -28, 0, 0);
    auto& feedback = root.With<UI::ShopFeedbackOverlay>();
    feedback.root = root.Object();
    for (int coin = 0; coin < CoinCount; ++coin) {
        feedback.coins.push_back(Picture(root.Add("Coin").Centred(36, 36), "coin").Hide().As<Image>());
    }
    // Small and a little clear, since a milestone's burst crosses the words of its notice card.
    constexpr float Clarity = 0.8f;
    constexpr std::array Tints{Palette.gold.WithAlpha(Clarity), Palette.mint.WithAlpha(Clarity),
                               Palette.lilac.WithAlpha(Clarity), Color::White().WithAlpha(Clarity)};
    for (int index = 0; index < SparkleCount; ++index) {
        const float size = index % 3 == 0 ? 28 : 20;
        const Element sparkle = Picture(root.Add("Sparkle").Centred(size, size), "sparkle");
        feedback.sparkles.push_back(sparkle.Colour(Tints[index % Tints.size()]).Hide().As<Image>());
    }
    const Element caption = Figure(root.Add("Feedback caption").Centred(400, 32)).FontSize(20).Colour(Palette.mint);
    feedback.caption = Plaque(caption.Align(TextAlign::MiddleCenter)).Hide().As<Text>();
}

}  // namespace Quorvel::Authoring
