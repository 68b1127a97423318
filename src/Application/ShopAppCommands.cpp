#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Application/ShopApp.h"
#include "Application/ShopVerbs.h"
#include "Core/TutorialProgress.h"

namespace Quorvel {

using Audio::Tone;
using Core::Economy;
using Core::MasterPart;
using Runtime::ShopMilestoneKind;
namespace ShopStations = Runtime::ShopStations;

namespace {

constexpr float RewardNoticeSeconds = 8;
constexpr float LongNoticeSeconds = 10;

bool AreMasterOptions(std::span<const int> options) {
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        const auto count = std::ssize(Economy::MasterOptions(static_cast<MasterPart>(part)));
        if (options[part] < 0 || options[part] >= count) return false;
    }
    return true;
}

}  // namespace

struct ShopApp::Wallet {
    explicit Wallet(const Core::SaveState& state) : gold(state.gold), essence(state.essence), gems(state.gems) {}

    double gold;
    int essence;
    int gems;
};

bool ShopApp::Act(std::string_view action, int target, int amount) {
    if (IsSplashShowing()) return false;
    const auto game = SharedGame();  // Held, because a handler of the events below may replace it.
    if (!Game().IsShopOpen()) {
        Notify("Finish the opening tour to start your shop.");
        return false;
    }
    if (action == "orders-all") return CollectAllAvailableOrders();

    const Wallet before(game->State());
    const double rateBefore = action == "upgrade" ? StationRate(*game, target) : 0;
    const VerbCall call{*game, target, amount};
    const ShopVerb* verb = FindVerb(action);
    if (!verb || !verb->apply(call)) return false;

    const bool isTap = action == "tap";
    bool tourMoved = isTap && Core::TutorialProgress::OnTap(game->State(), target);
    tourMoved |= Core::TutorialProgress::Update(game->State());
    effects_.Play(verb->tone);
    if (action == "renovate") screens_.SelectStation(ShopStations::Counter);
    const std::string notice = verb->describe ? verb->describe(call) : "";
    if (verb->describe && action != "order") Notify(notice, verb->noticeSeconds);
    if (!isTap || tourMoved) Save();  // Taps come too fast to save each.

    if (action == "upgrade") StationUpgraded.Raise(target, rateBefore, StationRate(*game, target));
    if (action == "claim" || action == "order") RaiseRewardCollected(before);
    if (action == "unlock") {
        RaiseMilestone({ShopMilestoneKind::Unlock, "New item unlocked", game->ProductName(target),
                        ShopStations::ProducerStation(target)});
    }
    if (action == "order") {
        Notify(notice, verb->noticeSeconds);
        RaiseMilestone({ShopMilestoneKind::OrderClaimed, "Order claimed", notice});
    }
    PollMilestones();
    return true;
}

bool ShopApp::CollectAllAvailableOrders() {
    if (!AcceptsRewardClaims() || Game().ReadyOrderCount() == 0) return false;
    Core::SaveState before = Game().State().DeepCopy();
    const int collected = Game().ClaimAllOrders();
    if (collected == 0) return false;
    if (!Save()) {
        RollBack(std::move(before), "Couldn't save these rewards. Your completed orders are still ready to collect.");
        return false;
    }
    effects_.Play(Tone::Reward);
    RaiseRewardCollected(Wallet(before));
    const std::string notice = fmt::format("{} orders collected · {}{}", collected, NextOrderDescription(),
                                           DescribeOrderExtras(Game(), " · New recipe: "));
    Notify(notice, RewardNoticeSeconds);
    RaiseMilestone({ShopMilestoneKind::OrderClaimed, "Orders collected", notice});
    PollMilestones();
    return true;
}

bool ShopApp::ClaimLocationAchievement(int location) {
    if (!AcceptsRewardClaims() || !Game().CanClaimLocationAchievement(location)) return false;
    Core::SaveState before = Game().State().DeepCopy();
    if (!Game().ClaimLocationAchievement(location)) return false;
    if (!Save()) {
        RollBack(std::move(before), "Couldn't save this achievement. Your reward is still ready to collect.");
        return false;
    }
    effects_.Play(Tone::Reward);
    RewardCollected.Raise(0, 0, std::max(0, Game().State().gems - before.gems));
    const std::string name = Economy::LocationAchievementName(location);
    Notify(name + " earned!", RewardNoticeSeconds);
    RaiseMilestone({ShopMilestoneKind::Achievement, "Regional achievement earned", name});
    return true;
}

bool ShopApp::TravelToLocation(int location) {
    const bool unlocked = Game().IsLocationUnlocked(location);
    if (!(unlocked ? Game().CanTravelToLocation(location) : Game().CanUnlockLocation(location))) return false;
    Core::SaveState before = Game().State().DeepCopy();
    if (!unlocked && !Game().UnlockLocation(location)) return false;
    if (!Game().TravelToLocation(location) || !Save()) {
        RollBack(std::move(before), "Couldn't save the move. Your shops and gold are unchanged.");
        return false;
    }
    // What is ready on arrival is no news.
    milestones_.ResetMilestoneTracking();
    PollMilestones();
    screens_.SelectStation(ShopStations::Counter);
    effects_.Play(Tone::Click);
    Notify(fmt::format("Welcome to {}! This location keeps its own shop progress.", Game().ActiveLocationName()),
           LongNoticeSeconds);
    return true;
}

bool ShopApp::ApplyRoomStyle(int room, int theme, int decor) {
    Economy& game = Game();
    if (!Economy::ValidVisualRoom(room) || !game.IsShopOpen() || !game.OwnsTheme(theme) || !game.OwnsDecor(decor)) {
        return false;
    }
    const int oldTheme = game.GetRoomTheme(room);
    const int oldDecor = game.GetRoomDecor(room);
    bool changed = game.SetRoomTheme(room, theme);
    changed |= game.SetRoomDecor(room, decor);
    if (!Save()) {
        game.State().roomThemes[room] = oldTheme;
        game.State().roomDecor[room] = oldDecor;
        Notify("Couldn't save this room. Your preview is still here; check disk access, then try again.",
               LongNoticeSeconds);
        return false;
    }
    if (changed) {
        effects_.Play(Tone::Click);
        Notify("Room decorated! Your other rooms keep their own looks.");
    }
    return true;
}

bool ShopApp::CustomizeMaster(std::string_view name, std::string_view title, std::span<const int> options) {
    if (std::ssize(options) != Economy::MasterPartCount || title != Economy::MasterTitles.front()) return false;
    const std::string cleanName = Economy::NormalizeMasterName(name);
    if (cleanName.empty()) {
        Notify("Enter a name for your shopkeeper before saving.");
        return false;
    }
    if (!AreMasterOptions(options)) return false;

    Core::ArcaneMasterState& master = Game().State().arcaneMaster;
    const Core::ArcaneMasterState before = master;
    bool changed = Game().SetMasterIdentity(cleanName, title);
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        changed |= Game().SetMasterOption(static_cast<MasterPart>(part), options[part]);
    }
    if (!Save()) {
        master = before;
        Notify("Couldn't save your character. Your design is still here; check disk access, then try again.",
               LongNoticeSeconds);
        return false;
    }
    if (changed) {
        effects_.Play(Tone::Click);
        Notify(fmt::format("Meet {}, your {}!", master.name, master.title));
    }
    return true;
}

bool ShopApp::AcknowledgeOfflineSummary() {
    if (!shop_.Game() || !Game().State().offlineSummary) return false;
    const auto summary = std::exchange(Game().State().offlineSummary, std::nullopt);
    if (Save()) return true;
    Game().State().offlineSummary = summary;
    Notify("Couldn't save the acknowledgement. Your earnings and summary are still here.", LongNoticeSeconds);
    return false;
}

bool ShopApp::AcceptsRewardClaims() const {
    return shop_.Game() && Game().IsShopOpen() && !IsSplashShowing() && !IsTransitioning();
}

void ShopApp::RaiseRewardCollected(const Wallet& before) const {
    const Wallet now(Game().State());
    RewardCollected.Raise(std::max(0.0, now.gold - before.gold), std::max(0, now.essence - before.essence),
                          std::max(0, now.gems - before.gems));
}

void ShopApp::RollBack(Core::SaveState before, std::string notice) {
    SetGame(std::make_shared<Economy>(std::move(before)));
    RaiseGameReplaced();
    Notify(std::move(notice), LongNoticeSeconds);
}

}  // namespace Quorvel
