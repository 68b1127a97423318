#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Application/ShopMilestone.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiCanvas.h"

namespace Quorvel {
class ShopApp;
}

namespace Quorvel::UI {

class HudHost;

/// On the HUD's object: drops a card onto the shop floor for each milestone, which a tap follows to its page.
/// Cards show only on the open floor with nothing in front of it; news that arrives elsewhere is not kept.
class ShopEventNotifications final : public UiComponent {
public:
    /// Seconds that a card stays.
    static constexpr float Lifetime = 4.5f;

    Handle<UiRect> card;
    Handle<UiGroup> group;
    Handle<Text> title;
    Handle<Text> detail;
    Handle<Image> icon;
    Handle<Button> openButton;
    Handle<Button> dismissButton;
    std::shared_ptr<Sprite> orderIcon;
    std::shared_ptr<Sprite> unlockIcon;
    std::shared_ptr<Sprite> achievementIcon;

    /// Starts listening to the session, in place of any earlier one.
    void Initialize(ShopApp& owner, HudHost& view);
    /// Hides the card and empties the queue. A claim held back behind a popup goes too, unless it is preserved.
    void Clear(bool preservePendingOrder = false);

    void Enqueue(const Runtime::ShopMilestone& milestone);
    /// Opens the page that the card is about.
    void Open();
    /// Hides the card; the next in the queue follows.
    void Dismiss();

    bool IsShowing() const { return card && card->IsActive(); }
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    /// Empty while no card shows.
    std::string CurrentDetail() const { return current_ ? current_->Detail : ""; }

private:
    void OnUpdate() override;
    void OnDisable() override { Clear(); }

    void OnGameReplaced() { Clear(); }
    bool OnShopFloor() const;
    bool CanShow() const;
    void Append(const Runtime::ShopMilestone& milestone);
    void ShowNext();
    void Animate();
    const std::shared_ptr<Sprite>& IconOf(Runtime::ShopMilestoneKind kind) const;

    Handle<ShopApp> app_;
    Handle<HudHost> hud_;
    std::vector<Subscription> subscriptions_;
    std::deque<Runtime::ShopMilestone> pending_;
    std::optional<Runtime::ShopMilestone> current_;
    std::optional<Runtime::ShopMilestone> deferredClaim_;
    double deferredUntil_ = 0;
    std::optional<Vec2> home_;  // The card's authored position.
    float elapsed_ = 0;
    int lastRoom_ = -1;

    QUORVEL_AUTHORED(ShopEventNotifications, UiComponent, card, group, title, detail, icon, openButton, dismissButton,
                     orderIcon, unlockIcon, achievementIcon)
};

}  // namespace Quorvel::UI
