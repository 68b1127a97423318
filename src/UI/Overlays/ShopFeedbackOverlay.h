#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Base/Subscription.h"
#include "Engine/Ui/Text.h"
#include "UI/Overlays/ParticlePool.h"

namespace Quorvel {
class ShopApp;
namespace Runtime {
struct ShopMilestone;
}
}  // namespace Quorvel

namespace Quorvel::UI {

class HudHost;

/// A click-through layer that answers rewards with flying coins, and upgrades and milestones with sparkles and a
/// caption. All its positions are in the local space of `root`.
class ShopFeedbackOverlay final : public UiComponent {
public:
    static constexpr float CaptionSeconds = 0.95f;

    Handle<UiRect> root;
    /// Where the coins land; without it, near the top-left corner.
    Handle<UiRect> goldDestination;
    std::vector<Handle<Image>> coins;
    std::vector<Handle<Image>> sparkles;
    Handle<Text> caption;

    void Initialize(ShopApp& owner, HudHost& ownerHud);
    /// Ends every effect at once.
    void Clear();
    /// Ends every effect, and forgets the session and the HUD.
    void Dispose();

    void PlayReward(double gold);
    void PlayUpgrade(int station, double beforeRate, double afterRate);
    void PlayMilestone(const Runtime::ShopMilestone& milestone);

    bool IsPlaying() const { return ActiveParticleCount() > 0 || IsCaptionShowing(); }
    int ActiveParticleCount() const { return coinPool_.ActiveCount() + sparklePool_.ActiveCount(); }

private:
    struct Burst;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Subscribe();
    void OnRewardCollected(double gold) { PlayReward(gold); }
    bool CanPlay() const;
    void Sparkle(Vec2 center, const Burst& burst);

    bool IsCaptionShowing() const { return caption && caption->Object().IsActive(); }
    void ShowCaption(std::string_view text, Vec2 about);
    void AnimateCaption();

    /// Null unless the station's button is showing.
    const UiRect* ShownStationButton(int station) const;
    Vec2 CenterOf(const UiRect& rect) const { return rect.BoundsIn(*root).Center(); }
    Vec2 KeepInside(Vec2 point, float margin) const;
    /// The popup in front with a little room around it, which the effects keep clear of.
    std::optional<Rect> PopupBounds() const;

    Handle<ShopApp> app_;
    Handle<HudHost> hud_;
    bool initialized_ = false;
    std::vector<Subscription> subscriptions_;
    ParticlePool coinPool_;
    ParticlePool sparklePool_;
    Color captionColor_{};
    Vec2 captionOrigin_{};
    double captionStarted_ = 0;
    int lastRoom_ = -1;
    bool lastMainMenu_ = false;

    QUORVEL_AUTHORED(ShopFeedbackOverlay, UiComponent, root, goldDestination, coins, sparkles, caption)
};

}  // namespace Quorvel::UI
