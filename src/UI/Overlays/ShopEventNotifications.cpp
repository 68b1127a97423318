/*
 * Shows shop milestones one at a time on a card that slides in and out, with a short queue behind
 * it. News arrives through Enqueue; OnUpdate brings up the next one, animates it, and drops
 * everything when the room changes or the shop floor is no longer in view. News that comes while a
 * popup is open is lost, except a claimed order, which waits a while for the popup to close.
 */
#include "UI/Overlays/ShopEventNotifications.h"

#include <algorithm>

#include "Application/ShopApp.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/OverlayRules.h"

namespace Quorvel::UI {

namespace {

using Runtime::NextGoalKind;
using Runtime::ShopMilestone;
using Runtime::ShopMilestoneKind;
namespace ShopStations = Runtime::ShopStations;

constexpr int QueueLimit = 3;
/// Seconds that a claim made on the Orders page waits for the page to close.
constexpr double ClaimPatience = 15;

constexpr float FadeInSeconds = 0.22f;
constexpr float DropDistance = 38;
constexpr float FadeOutSeconds = 0.3f;
constexpr float RiseDistance = 12;

}  // namespace

void ShopEventNotifications::Initialize(ShopApp& owner, HudHost& view) {
    // Recorded once and before Clear, which moves the card back to this spot; on a repeated call
    // the card may be in mid-slide.
    if (card && !home_) home_ = card->AnchoredPosition();
    subscriptions_.clear();
    Clear();
    app_ = owner;
    hud_ = view;
    // Keeps the first update from taking the current room for a change of room.
    lastRoom_ = view.ActiveRoom();
    if (openButton) subscriptions_.push_back(openButton->Subscribe([this] { Open(); }));
    if (dismissButton) subscriptions_.push_back(dismissButton->Subscribe([this] { Dismiss(); }));
    subscriptions_.push_back(owner.MilestoneReached.Subscribe([this](const ShopMilestone& news) { Enqueue(news); }));
    subscriptions_.push_back(owner.GameReplaced.Subscribe([this](Core::Economy&) { OnGameReplaced(); }));
}

void ShopEventNotifications::Clear(bool preservePendingOrder) {
    pending_.clear();
    // Even when the claim is kept, the queue and the card shown are dropped.
    if (!preservePendingOrder) deferredClaim_.reset();
    Dismiss();
}

void ShopEventNotifications::Enqueue(const ShopMilestone& milestone) {
    if (CanShow()) {
        Append(milestone);
    } else if (milestone.Kind == ShopMilestoneKind::OrderClaimed && OnShopFloor()) {
        deferredClaim_ = milestone;
        deferredUntil_ = Scene().Time() + ClaimPatience;
    }
}

void ShopEventNotifications::Open() {
    if (!current_ || !hud_) return;
    // A copy, since Clear empties `current_`.
    const ShopMilestone milestone = *current_;
    Clear();
    switch (milestone.Kind) {
        case ShopMilestoneKind::OrderReady:
        case ShopMilestoneKind::OrderClaimed:
            hud_->OpenRecommendedGoal(
                {.Kind = NextGoalKind::Orders, .StationId = ShopStations::Counter, .Title = "Orders", .Ready = true});
            break;
        case ShopMilestoneKind::ManagerReady: hud_->OpenPage(Page::Managers); break;
        case ShopMilestoneKind::Achievement: hud_->OpenPage(Page::Goals); break;
        case ShopMilestoneKind::Unlock: hud_->OpenStation(milestone.Station); break;
    }
}

void ShopEventNotifications::Dismiss() {
    current_.reset();
    elapsed_ = 0;
    if (card) {
        card->SetActive(false);
        if (home_) card->SetAnchoredPosition(*home_);
    }
    if (group) {
        group->alpha = 0;
        // A card at alpha 0 must not catch clicks meant for what lies beneath.
        group->blocksRaycasts = group->interactable = false;
    }
}

void ShopEventNotifications::OnUpdate() {
    if (!hud_) return;
    if (hud_->ActiveRoom() != lastRoom_ || !OnShopFloor()) {
        // Remembered at once, so a change of room clears only one update's news.
        lastRoom_ = hud_->ActiveRoom();
        Clear();
        return;
    }
    // Checked before the popup, so the claim also runs out while one stays open: made at 100
    // seconds, it shows if the popup closes at 110 but is gone at 116.
    if (Scene().Time() > deferredUntil_) deferredClaim_.reset();
    if (hud_->IsPopupOpen()) {
        Clear(true);
        return;
    }
    if (deferredClaim_) {
        Append(*deferredClaim_);
        deferredClaim_.reset();
    }
    if (!current_ && !pending_.empty()) ShowNext();
    if (current_) Animate();
}

bool ShopEventNotifications::OnShopFloor() const {
    // The app must still be using this very HUD; CanShow and OnUpdate rely on the handles tested
    // here before using them.
    return IsActiveAndEnabled() && app_ && hud_ && card && group && app_->Hud() == hud_.Get() && IsShopInView(*hud_) &&
           !hud_->IsShowing(Layer::MainMenu) && !hud_->IsShowing(Layer::RoomPicker);
}

bool ShopEventNotifications::CanShow() const {
    return OnShopFloor() && !hud_->IsPopupOpen();
}

void ShopEventNotifications::Append(const ShopMilestone& milestone) {
    // The oldest waiting news makes way for the newest.
    if (PendingCount() == QueueLimit) pending_.pop_front();
    pending_.push_back(milestone);
}

void ShopEventNotifications::ShowNext() {
    current_ = std::move(pending_.front());
    pending_.pop_front();
    elapsed_ = 0;
    card->SetActive(true);
    hud_->RaiseLayer(Layer::NoticeCard);
    if (title) title->SetText(current_->Title);
    if (detail) detail->SetText(current_->Detail);
    if (icon) icon->SetSprite(IconOf(current_->Kind));
    group->blocksRaycasts = group->interactable = true;
}

void ShopEventNotifications::Animate() {
    elapsed_ += Scene().DeltaTime();
    // At 0.11 seconds `entered` is 0.5, so the card is half opaque and 19 from home; from 0.22 it
    // rests there. With 0.15 seconds left `remaining` is 0.5, and it is half faded and 6 away.
    const float entered = SmoothStep(elapsed_ / FadeInSeconds);
    const float remaining = Clamp01((Lifetime - elapsed_) / FadeOutSeconds);
    group->alpha = std::min(entered, remaining);
    card->SetAnchoredPosition(*home_ + Vec2(0, (1 - remaining) * RiseDistance + (1 - entered) * DropDistance));
    // Comes last, because Dismiss resets the time and puts the card back home.
    if (elapsed_ >= Lifetime) Dismiss();
}

const std::shared_ptr<Sprite>& ShopEventNotifications::IconOf(ShopMilestoneKind kind) const {
    if (kind == ShopMilestoneKind::Unlock) return unlockIcon;
    // Ready orders, claimed orders and managers share the order icon.
    return kind == ShopMilestoneKind::Achievement ? achievementIcon : orderIcon;
}

}  // namespace Quorvel::UI
