/*
 * Turns session events into short effects: coins that arc to the gold counter, and rings of
 * sparkles with a rising caption. Subscriptions exist only while the component is initialized and
 * enabled, and each Play method asks CanPlay before it starts anything. Effects are stamped with
 * the scene's time when launched, and OnUpdate then moves them on each frame. Changing room,
 * entering or leaving the main menu, or losing sight of the shop ends them all, since their
 * positions belong to the view they started in.
 */
#include "UI/Overlays/ShopFeedbackOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "Application/ShopApp.h"
#include "Application/ShopVerbs.h"
#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/UiCanvas.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/OverlayRules.h"

namespace Quorvel::UI {

using Runtime::ShopMilestone;
using Runtime::ShopMilestoneKind;

/// A ring of sparkles. They come in threes, each flying further and longer than the one before.
struct ShopFeedbackOverlay::Burst {
    // Direction of sparkle 0; each later one is turned by a further GoldenAngle.
    float firstDegrees;
    float startRadius;
    // Distance of the end point from the ring's centre, not from the start radius.
    float reach;
    float reachStep;
    // Added to the end point only, so the ring drifts upwards as it opens.
    float lift;
    double stagger;
    float seconds;
    float secondsStep;
};

namespace {

constexpr ParticlePool::Pulse CoinPulse{.resting = 0.82f, .swell = 0.18f};
constexpr ParticlePool::Pulse SparklePulse{.resting = 0.65f, .swell = 0.4f};
/// Spreads any number of sparkles evenly around a circle.
constexpr float GoldenAngle = 137.508f;

// Seconds between one coin's start and the next: coin 4 sets off 0.18 s after coin 0 and lands
// 0.62 s later.
constexpr double CoinStagger = 0.045;
constexpr float CoinSeconds = 0.62f;

/// The share of its time after which the caption starts to fade.
constexpr float CaptionHold = 0.55f;
constexpr float CaptionRise = 8;

std::string UpgradeCaption(int station, double beforeRate, double afterRate) {
    const char* kind = StationWork(station);
    const double percent = (afterRate / beforeRate - 1) * 100;
    // A rise from zero has no percentage, and one from a tiny rate can overflow to infinity, so
    // both are worded without a number. Otherwise 2 to 2.5 gives 25 percent, and rises below 0.1
    // percent get three decimals so that they do not read as zero.
    if (beforeRate <= 0 || std::isinf(percent)) return fmt::format("{} increased", kind);
    return fmt::format("{} increased +{}%", kind, Decimals(percent, percent < 0.1 ? 3 : 1));
}

}  // namespace

void ShopFeedbackOverlay::Initialize(ShopApp& owner, HudHost& ownerHud) {
    // Ends the earlier session first. This also puts the caption's own colour back before it is
    // read below; otherwise a half-faded alpha would be taken for the authored one.
    Dispose();
    app_ = owner;
    hud_ = ownerHud;
    lastRoom_ = ownerHud.ActiveRoom();
    lastMainMenu_ = ownerHud.IsShowing(Layer::MainMenu);

    if (Graphic* graphic = root ? root->GetGraphic() : nullptr) graphic->SetRaycastTarget(false);
    if (UiGroup* group = root ? root->GetGroup() : nullptr) group->blocksRaycasts = group->interactable = false;
    coinPool_ = ParticlePool(coins, CoinPulse);
    sparklePool_ = ParticlePool(sparkles, SparklePulse);
    if (caption) {
        caption->SetRaycastTarget(false);
        captionColor_ = caption->GetColor();
    }

    initialized_ = true;
    // A disabled component waits for OnEnable to subscribe.
    if (IsActiveAndEnabled()) Subscribe();
}

void ShopFeedbackOverlay::Clear() {
    coinPool_.Clear();
    sparklePool_.Clear();
    if (!caption) return;
    caption->Object().SetActive(false);
    // Before the first Initialize no colour has been read, and the default one would overwrite the
    // authored colour.
    if (initialized_) caption->SetColor(captionColor_);
}

void ShopFeedbackOverlay::Dispose() {
    subscriptions_.clear();
    // Must run while initialized_ is still set, or the caption's colour would not be restored.
    Clear();
    initialized_ = false;
    app_ = nullptr;
    hud_ = nullptr;
}

void ShopFeedbackOverlay::PlayReward(double gold) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!CanPlay() || !(gold > 0)) return;
    const Rect area = root->LocalRect();
    const Vec2 destination = goldDestination ? CenterOf(*goldDestination) : Vec2(area.x + 250, area.YMax() - 55);
    const std::optional<Rect> popup = PopupBounds();
    // Coins start to the right of an open popup, or else a little below and right of the middle.
    // PopupBounds is already 12 wider on each side, so 22 here is 34 from the popup itself.
    const Vec2 start = KeepInside(popup ? Vec2(popup->XMax() + 22, popup->y + 70) : area.Center() + Vec2(100, -50), 20);
    coinPool_.Launch([&](int index) {
        // Coins start in rows of three, 10 apart and 8 higher per row: coin 4 is the middle one of
        // the second row, at an offset of (0, 8).
        const Vec2 from = start + Vec2(index % 3 * 10 - 10, index / 3 * 8);
        // Lies 42 above the higher of the two ends, so the path bends upwards, and further right
        // for each coin, so the paths fan out.
        const Vec2 control(from.x + static_cast<float>(34 + 5 * index), std::max(destination.y, from.y) + 42);
        return Flight{from, control, destination, Scene().Time() + CoinStagger * index, CoinSeconds};
    });
}

void ShopFeedbackOverlay::PlayUpgrade(int station, double beforeRate, double afterRate) {
    if (!CanPlay() || hud_->SceneKind() != ShopScreenKind::Gameplay) return;
    const UiRect* button = ShownStationButton(station);
    // An upgrade is celebrated only at a visible button and for a real, finite rise; a NaN in
    // either rate fails the comparison.
    if (!button || !std::isfinite(afterRate) || !(afterRate > beforeRate)) return;

    const Vec2 center = CenterOf(*button) + Vec2(0, button->Size().y / 2 + 9);
    Sparkle(center, {.firstDegrees = 24,
                     .startRadius = 12,
                     .reach = 28,
                     .reachStep = 7,
                     .lift = 12,
                     .stagger = 0.018,
                     .seconds = 0.48f,
                     .secondsStep = 0.055f});
    ShowCaption(UpgradeCaption(station, beforeRate, afterRate), center);
}

void ShopFeedbackOverlay::PlayMilestone(const ShopMilestone& milestone) {
    if (!CanPlay() || hud_->IsShowing(Layer::MainMenu)) return;
    const Rect area = root->LocalRect();
    // Only an unlock belongs to a station. Other milestones, and unlocks whose button is hidden,
    // play in the middle near the top.
    const UiRect* button =
        milestone.Kind == ShopMilestoneKind::Unlock ? ShownStationButton(milestone.Station) : nullptr;
    const Vec2 center = KeepInside(button ? CenterOf(*button) : Vec2(area.Center().x, area.YMax() - 180), 60);
    Sparkle(center, {.firstDegrees = 18,
                     .startRadius = 8,
                     .reach = 64,
                     .reachStep = 14,
                     .lift = 20,
                     .stagger = 0.025,
                     .seconds = 0.65f,
                     .secondsStep = 0.06f});
    ShowCaption(milestone.Title, center);
}

void ShopFeedbackOverlay::OnEnable() {
    if (initialized_ && app_) Subscribe();
}

void ShopFeedbackOverlay::OnUpdate() {
    if (!initialized_ || !hud_) return;
    const bool moved = hud_->ActiveRoom() != lastRoom_ || hud_->IsShowing(Layer::MainMenu) != lastMainMenu_;
    // Brought up to date even when nothing plays, so that a move made while idle does not cut off
    // the next effect.
    lastRoom_ = hud_->ActiveRoom();
    lastMainMenu_ = hud_->IsShowing(Layer::MainMenu);
    if (!IsPlaying()) return;
    if (moved || !CanPlay()) {
        Clear();
        return;
    }
    const std::optional<Rect> popup = PopupBounds();
    coinPool_.Animate(Scene().Time(), popup);
    sparklePool_.Animate(Scene().Time(), popup);
    if (IsCaptionShowing()) AnimateCaption();
}

// Keeps app_ and hud_, unlike Dispose, so that OnEnable can subscribe again.
void ShopFeedbackOverlay::OnDisable() {
    subscriptions_.clear();
    Clear();
}

void ShopFeedbackOverlay::Subscribe() {
    // Initialize and OnEnable both lead here; clearing first keeps an event from being answered
    // twice.
    subscriptions_.clear();
    subscriptions_.push_back(app_->StationUpgraded.Subscribe(
        [this](int station, double before, double after) { PlayUpgrade(station, before, after); }));
    subscriptions_.push_back(
        app_->RewardCollected.Subscribe([this](double gold, int, int) { OnRewardCollected(gold); }));
    subscriptions_.push_back(
        app_->MilestoneReached.Subscribe([this](const ShopMilestone& news) { PlayMilestone(news); }));
}

bool ShopFeedbackOverlay::CanPlay() const {
    return initialized_ && IsActiveAndEnabled() && root && hud_ && app_ && IsShopInView(*hud_);
}

// For an upgrade, sparkle 5 has step 2: it starts 0.09 s late, ends 42 from the centre before the
// lift, and takes 0.59 s.
void ShopFeedbackOverlay::Sparkle(Vec2 center, const Burst& burst) {
    sparklePool_.Launch([&](int index) {
        const float angle = glm::radians(GoldenAngle * static_cast<float>(index) + burst.firstDegrees);
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const auto step = static_cast<float>(index % 3);
        return Flight{.from = center + burst.startRadius * direction,
                      .to = center + (burst.reach + burst.reachStep * step) * direction + Vec2(0, burst.lift),
                      .started = Scene().Time() + burst.stagger * index,
                      .duration = burst.seconds + burst.secondsStep * step};
    });
}

void ShopFeedbackOverlay::ShowCaption(std::string_view text, Vec2 about) {
    if (!caption) return;
    const Rect area = root->LocalRect();
    const std::optional<Rect> popup = PopupBounds();
    const Vec2 wanted = popup ? Vec2(popup->Center().x, popup->YMax() + 23) : about + Vec2(0, 42);
    const Rect allowed = Rect::FromEdges(area.x + 12, area.y + 25, area.XMax() - 12, area.YMax() - 95);
    // The height is passed as 0, so only the width is kept inside the allowed area; the uneven top
    // and bottom edges bound the caption's centre line.
    captionOrigin_ = ShopPopupLayout::ClampCenter(wanted, {caption->Object().Size().x, 0}, allowed);
    captionStarted_ = Scene().Time();
    caption->SetText(text);
    caption->Object().SetActive(true);
    // Applies position and alpha at once, so a caption reused in mid-fade does not show its old
    // state.
    AnimateCaption();
}

void ShopFeedbackOverlay::AnimateCaption() {
    const float progress = static_cast<float>(Scene().Time() - captionStarted_) / CaptionSeconds;
    if (progress >= 1) {
        caption->Object().SetActive(false);
        return;
    }
    // Stays 0 until CaptionHold and then runs to 1. At a progress of 0.775 the caption is at half
    // its alpha and has risen 6.2.
    const float faded = Clamp01((progress - CaptionHold) / (1 - CaptionHold));
    caption->SetColor(captionColor_.WithAlpha(captionColor_.a * (1 - faded)));
    caption->Object().SetLocalPosition(captionOrigin_ + Vec2(0, CaptionRise * progress));
}

const UiRect* ShopFeedbackOverlay::ShownStationButton(int station) const {
    const UiRect* button = hud_->GetStationButton(station);
    return button && button->IsActiveInHierarchy() ? button : nullptr;
}

Vec2 ShopFeedbackOverlay::KeepInside(Vec2 point, float margin) const {
    // A box of twice the margin around the point keeps the point itself at least the margin from
    // each edge.
    return ShopPopupLayout::ClampCenter(point, {2 * margin, 2 * margin}, root->LocalRect());
}

std::optional<Rect> ShopFeedbackOverlay::PopupBounds() const {
    const UiRect* popup = hud_->ActivePopup();
    if (!popup || !popup->IsActiveInHierarchy()) return std::nullopt;
    return popup->BoundsIn(*root).Inset(-12, -12);
}

}  // namespace Quorvel::UI
