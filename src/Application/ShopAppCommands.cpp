/*
 * Carries out the player's commands on the current game. Verbs from the table pass through Act and
 * Perform, while achievements, travel, room looks, the shopkeeper and the offline summary have a
 * method each. A command that can be taken back keeps one order: check, copy the state, change the
 * game, save, and only then give tones, notices and events. When the save fails, SaveOrUndo brings
 * the copy back and tells the player, so no reward is announced that the save did not take.
 */
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "Application/ShopApp.h"
#include "Application/ShopVerbs.h"
#include "Base/Log.h"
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

// How the commands other than the verbs are taken back when they cannot be saved.
constexpr UndoPolicy AchievementUndo{UndoForm::Rebuild,
                                     "Couldn't save this achievement. Your reward is still ready to collect."};
constexpr UndoPolicy TravelUndo{UndoForm::Rebuild, "Couldn't save the move. Your shops and gold are unchanged."};
constexpr UndoPolicy RoomStyleUndo{
    UndoForm::PutBack, "Couldn't save this room. Your preview is still here; check disk access, then try again."};
constexpr UndoPolicy MasterUndo{
    UndoForm::PutBack, "Couldn't save your character. Your design is still here; check disk access, then try again."};
constexpr UndoPolicy AcknowledgementUndo{
    UndoForm::PutBack, "Couldn't save the acknowledgement. Your earnings and summary are still here."};

// Reads one entry per part without looking at the span's length, so the caller must have checked
// that first, as CustomizeMaster does. For a part with three choices, 0 to 2 pass, while -1 and 3
// fail.
bool AreMasterOptions(std::span<const int> options) {
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        const auto count = std::ssize(Economy::MasterOptions(static_cast<MasterPart>(part)));
        if (options[part] < 0 || options[part] >= count) return false;
    }
    return true;
}

}  // namespace

// Copies the three currencies by value, so the amounts from before a verb survive while the state
// changes under it.
struct ShopApp::Wallet {
    explicit Wallet(const Core::SaveState& state) : gold(state.gold), essence(state.essence), gems(state.gems) {}

    double gold;
    int essence;
    int gems;
};

bool ShopApp::Act(VerbName name, int target, int amount) {
    const ShopVerb* verb = FindVerb(name);
    // Logged ahead of the other checks, so a wrong name shows up in the log even while the splash
    // or the tour turns the call down.
    if (!verb) LogError(fmt::format("ShopApp::Act was given \"{}\", which is no verb of the table.", name.Text()));
    if (IsSplashShowing()) return false;
    if (!Game().IsShopOpen()) {
        Notify("Finish the opening tour to start your shop.");
        return false;
    }
    return verb && Perform(*verb, target, amount);
}

// The row's own admits check still follows in Perform and refuses when no order is ready.
bool ShopApp::CollectAllAvailableOrders() {
    return AcceptsRewardClaims() && Act(Verbs::OrdersAll);
}

// Runs one row of the table. False means that admits or apply refused, or that an undoable change
// could not be saved; no tone, notice of success or event follows then.
bool ShopApp::Perform(const ShopVerb& verb, int target, int amount) {
    if (verb.admits && !verb.admits(*this)) return false;
    const auto game = SharedGame();  // Held, because a handler of the events below may replace it.
    const Wallet before(game->State());
    // Has to be read before apply changes it. Only upgrades ask for it, because the target of
    // another verb may be a recipe or an order slot instead of a station.
    const double rateBefore = verb.event == VerbEvent::StationUpgraded ? StationRate(*game, target) : 0;
    std::optional<Snapshot> snapshot;
    // Must come before apply. Rows whose form is Stands skip the deep copy, and an empty snapshot
    // later selects the path without undo.
    if (verb.undo.form != UndoForm::Stands) snapshot = TakeSnapshot(verb.undo);
    VerbCall call{*game, target, amount};
    if (!verb.apply(call)) return false;

    // The hook and Update both run, since |= does not short-circuit as || would. Both come before
    // the save, so the tour's progress is stored along with the verb's change.
    bool tourMoved = verb.tourHook && verb.tourHook(game->State(), target);
    tourMoved |= Core::TutorialProgress::Update(game->State());
    std::string notice;
    // Called after apply, because describe reads the new state and call.count. The text is kept
    // even when it is shown later, since the milestone takes it too.
    const auto announce = [&] {
        effects_.Play(verb.tone);
        if (verb.selects != ShopVerb::NoStation) screens_.SelectStation(verb.selects);
        if (verb.describe) notice = verb.describe(call);
        if (verb.describe && !verb.noticeAfterEvent) Notify(notice, verb.noticeSeconds);
    };
    if (snapshot) {
        if (!SaveOrUndo(*snapshot)) return false;
        announce();
    } else {
        // Without an undo the change stands whatever the save does, so the feedback goes first and
        // any news from Save comes after it.
        announce();
        if (verb.save == SaveWhen::Always || tourMoved) Save();
    }

    switch (verb.event) {
        case VerbEvent::StationUpgraded: StationUpgraded.Raise(target, rateBefore, StationRate(*game, target)); break;
        case VerbEvent::RewardCollected: RaiseRewardCollected(before); break;
        case VerbEvent::None: break;
    }
    // Waits for the event handlers, so this text comes after any notice that one of them shows.
    if (verb.describe && verb.noticeAfterEvent) Notify(notice, verb.noticeSeconds);
    if (verb.milestone) RaiseMilestone(verb.milestone(call, notice));
    PollMilestones();
    return true;
}

bool ShopApp::ClaimLocationAchievement(int location) {
    if (!AcceptsRewardClaims() || !Game().CanClaimLocationAchievement(location)) return false;
    Snapshot before = TakeSnapshot(AchievementUndo);
    if (!Game().ClaimLocationAchievement(location) || !SaveOrUndo(before)) return false;
    effects_.Play(Tone::Reward);
    // The record is still whole here, because only a failed save moves it out. With 12 gems before
    // and 20 now, the event carries 0, 0 and 8.
    RewardCollected.Raise(0, 0, std::max(0, Game().State().gems - before.record.gems));
    const std::string name = Economy::LocationAchievementName(location);
    Notify(name + " earned!", RewardNoticeSeconds);
    RaiseMilestone({ShopMilestoneKind::Achievement, "Regional achievement earned", name});
    return true;
}

// A locked location is unlocked and entered in one command, under one snapshot, so a failure at
// either later step takes back both.
bool ShopApp::TravelToLocation(int location) {
    const bool unlocked = Game().IsLocationUnlocked(location);
    if (!(unlocked ? Game().CanTravelToLocation(location) : Game().CanUnlockLocation(location))) return false;
    Snapshot before = TakeSnapshot(TravelUndo);
    if (!unlocked && !Game().UnlockLocation(location)) return false;
    if (!Game().TravelToLocation(location)) {
        Undo(before);  // The unlock, if any, goes with it.
        return false;
    }
    if (!SaveOrUndo(before)) return false;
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
    // This reference stays good through SaveOrUndo because RoomStyleUndo puts the state back into
    // the same game; a Rebuild would replace the game object.
    Economy& game = Game();
    if (!Economy::ValidVisualRoom(room) || !game.IsShopOpen() || !game.OwnsTheme(theme) || !game.OwnsDecor(decor)) {
        return false;
    }
    Snapshot before = TakeSnapshot(RoomStyleUndo);
    bool changed = game.SetRoomTheme(room, theme);
    changed |= game.SetRoomDecor(room, decor);
    // Choosing the look that the room already has still saves and returns true, but gives no tone
    // or notice.
    if (!SaveOrUndo(before)) return false;
    if (changed) {
        effects_.Play(Tone::Click);
        Notify("Room decorated! Your other rooms keep their own looks.");
    }
    return true;
}

bool ShopApp::CustomizeMaster(std::string_view name, std::string_view title, std::span<const int> options) {
    // The length check must precede AreMasterOptions and the loop below, which index the span by
    // part. Only the first title is accepted.
    if (std::ssize(options) != Economy::MasterPartCount || title != Economy::MasterTitles.front()) return false;
    const std::string cleanName = Economy::NormalizeMasterName(name);
    if (cleanName.empty()) {
        Notify("Enter a name for your shopkeeper before saving.");
        return false;
    }
    if (!AreMasterOptions(options)) return false;

    Snapshot before = TakeSnapshot(MasterUndo);
    bool changed = Game().SetMasterIdentity(cleanName, title);
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        changed |= Game().SetMasterOption(static_cast<MasterPart>(part), options[part]);
    }
    if (!SaveOrUndo(before)) return false;
    if (changed) {
        const Core::ArcaneMasterState& master = Game().State().arcaneMaster;
        effects_.Play(Tone::Click);
        Notify(fmt::format("Meet {}, your {}!", master.name, master.title));
    }
    return true;
}

bool ShopApp::AcknowledgeOfflineSummary() {
    if (!shop_.Game() || !Game().State().offlineSummary) return false;
    // If the save fails, the copy brings the summary back, so it can be acknowledged again.
    Snapshot before = TakeSnapshot(AcknowledgementUndo);
    Game().State().offlineSummary.reset();
    // While the save is out of reach no save could take it, as the receipt says, and it goes all the same.
    return SavesNothing() || SaveOrUndo(before);
}

// The test for a game comes first because the next one goes through it.
bool ShopApp::AcceptsRewardClaims() const {
    return shop_.Game() && Game().IsShopOpen() && !IsSplashShowing() && !IsTransitioning();
}

// Reports gains only: gold from 100 to 150 with gems from 5 to 3 raises 50, 0 and 0.
void ShopApp::RaiseRewardCollected(const Wallet& before) const {
    const Wallet now(Game().State());
    RewardCollected.Raise(std::max(0.0, now.gold - before.gold), std::max(0, now.essence - before.essence),
                          std::max(0, now.gems - before.gems));
}

ShopApp::Snapshot ShopApp::TakeSnapshot(UndoPolicy policy) const {
    return {Game().State().DeepCopy(), policy};
}

// After false the snapshot is spent, since Undo has moved its record out; don't read it or undo
// with it again.
bool ShopApp::SaveOrUndo(Snapshot& snapshot) {
    if (Save()) return true;
    Undo(snapshot);
    return false;
}

// Rebuild creates a new game from the record and announces it, so references to the old one are
// out of date. PutBack assigns into the present game and needs no such announcement. Stands
// returns before the notice, as nothing was taken back.
void ShopApp::Undo(Snapshot& snapshot) {
    switch (snapshot.policy.form) {
        case UndoForm::Rebuild:
            SetGame(std::make_shared<Economy>(std::move(snapshot.record)));
            RaiseGameReplaced();
            break;
        case UndoForm::PutBack: Game().State() = std::move(snapshot.record); break;
        case UndoForm::Stands: return;
    }
    Notify(std::string(snapshot.policy.notice), LongNoticeSeconds);
}

}  // namespace Quorvel
