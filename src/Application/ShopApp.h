#pragma once

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Application/LiveShop.h"
#include "Application/MilestoneWatcher.h"
#include "Application/NextGoalAdvisor.h"
#include "Application/ScreenLink.h"
#include "Application/UndoPolicy.h"
#include "Application/VerbName.h"
#include "Audio/SoundEffects.h"
#include "Base/Event.h"

namespace Quorvel {

namespace Audio {
class ShopMusic;
}
namespace Cloud {
class CloudSaveClient;
class ICloudSaveTransport;
}  // namespace Cloud
namespace QA {
struct SessionAccess;
}
namespace Runtime {
class ShopSceneFlow;
}
struct ShopVerb;

/// The session: one object that outlives every scene, and the screens' only way to change the shop.
/// Each group below is defined in the source file it names.
class ShopApp final : public Component {
public:
    /// Starts a fresh shop that touches no file or preference and is not moved by the clock.
    static constexpr std::string_view VerificationFlag = "--shop-smoke";

    ShopApp();
    ~ShopApp() override;

    // ---- Events. A handler that throws is logged, and the others still run.

    /// After a new shop, a cloud restore or a roll-back.
    Event<Core::Economy&> GameReplaced;
    /// The station, then its goods per second before and after.
    Event<int, double, double> StationUpgraded;
    /// The gold, essence and gems gained; none is negative.
    Event<double, int, int> RewardCollected;
    Event<const Runtime::ShopMilestone&> MilestoneReached;

    // ---- ShopApp.cpp: set-up, the frame and the screens.

    /// Call before the first scene loads. Sessions from then on keep their saves on `files`.
    static void BeginPlaySession(FileSystem& files = FileSystem::Disk());
    /// A shop being opened ahead, for the next set-up to take instead of reading its folder again, if it is the same.
    static void OfferOpenedShop(std::future<LiveShop::Opened> opened);
    /// A sentence for the first screen from what ran before the session, such as the folder's lock.
    static void TellAtStart(std::string_view sentence);
    /// The live session, or null.
    static ShopApp* Instance();
    /// The live session, made and set up if need be; null while editing.
    static ShopApp* EnsureInitialized(SceneOwner& scene, const SceneObject* sessionTemplate = nullptr);
    bool IsInitialized() const { return initializedSessionVersion_.has_value(); }

    /// It may be replaced at any time, so read it anew for each use. Throws before set-up.
    Core::Economy& Game() const;
    /// For whoever must keep an economy or tell one from another; null before set-up.
    std::shared_ptr<Core::Economy> SharedGame() const { return shop_.Game(); }
    std::optional<Core::OfflineSummary> PendingOfflineSummary() const;
    Runtime::NextGoalRecommendation NextGoal() const { return Runtime::NextGoalAdvisor::Evaluate(shop_.Game().get()); }
    std::string NextOrderDescription() const;
    /// Announces the orders, managers and goals that have become ready.
    void PollMilestones();

    /// Null between scenes.
    ShopScreen* Hud() const { return screens_.Hud(); }
    Camera* WorldCamera() const { return screens_.WorldCamera(); }
    Runtime::ShopSceneKind CurrentScene() const { return screens_.CurrentScene(); }
    /// Throws for a missing argument, and passes on the error of a screen that cannot bind.
    void AttachView(ShopScreen* view, Camera* camera, Runtime::ShopSceneKind kind);
    void DetachView(const ShopScreen* view) { screens_.Detach(view); }
    /// A toast on the screen, or on the next one.
    void Notify(std::string message, float seconds = 5) { screens_.Notify(std::move(message), seconds); }
    /// What loading has to tell the first screen; mostly empty.
    const std::string& WelcomeMessage() const { return welcomeMessage_; }
    /// Kept for the bottom dock across scenes.
    int SelectedBottomTab() const { return selectedBottomTab_; }
    void SetSelectedBottomTab(int tab) { selectedBottomTab_ = tab; }

    bool IsSplashShowing() const { return Hud() && Hud()->IsSplashShowing(); }
    bool IsTransitioning() const;
    void ShowMainMenu();
    void EnterShop();
    void EnterShopAtStation(int station);

    bool SoundOn() const { return effects_.IsOn(); }
    void ToggleSound() { effects_.Toggle(); }
    bool MusicOn() const;
    void ToggleMusic();

    // ---- ShopAppSaving.cpp

    /// True when the shop is on the disk. What the save found that the player should know is a notice.
    bool Save();
    /// The save could not be opened when the game started, so nothing is written until the next start.
    bool SavesNothing() const { return shop_.SavesNothing(); }
    /// The save line that the screens show.
    const std::string& SaveStatus() const { return shop_.SaveStatus(); }
    Path SavePath() const { return shop_.Store().SavePath(); }
    Path LegacySavePath() const { return shop_.Store().LegacySavePath(); }
    /// Starts a new shop, unless the old one cannot be backed up.
    void ResetShop();
    Quorvel::Cloud::CloudSaveClient& Cloud() const { return *cloud_; }
    /// Gives the session a new client over that service, in place of the local-only one.
    void ConnectCloud(std::unique_ptr<Quorvel::Cloud::ICloudSaveTransport> transport);
    /// Saves, and returns the shop as compact JSON. Throws IOException when the save fails.
    std::string CreateCloudPayload();
    /// Replaces the shop with a downloaded copy, or leaves everything as it was.
    bool TryRestoreCloud(std::optional<std::string_view> json);

    bool IsVerification() const { return shop_.IsIsolated(); }
    /// Makes the next save of a verification session fail, once.
    void SetFailNextVerificationSave(bool fail) { shop_.SetFailNextSave(fail); }
    bool FailNextVerificationSave() const { return shop_.FailNextSave(); }
    /// Credits time away. Throws outside a verification session.
    std::optional<Core::OfflineSummary> AdvanceOfflineForVerification(double seconds);

    // ---- ShopAppCommands.cpp: each is true when the shop accepted it.

    /// Runs a verb of ShopVerbs.cpp, whose row says what follows it and whether it is undone when it cannot be saved.
    /// A name without a row is a fault of the caller: it is logged as an error, and refused.
    bool Act(VerbName verb, int target = 0, int amount = 1);

    // These are undone, with a notice, when they cannot be saved.
    /// The verb "orders-all".
    bool CollectAllAvailableOrders();
    bool ClaimLocationAchievement(int location);
    /// Unlocks the location first if need be.
    bool TravelToLocation(int location);
    bool ApplyRoomStyle(int room, int theme, int decor);
    /// `options` holds one choice for each `MasterPart`, in order.
    bool CustomizeMaster(std::string_view name, std::string_view title, std::span<const int> options);
    bool AcknowledgeOfflineSummary();

    // ---- ShopAppTour.cpp

    void TutorialOpenedStation(int station);
    void StartTutorial();
    void AdvanceTutorial();
    void SkipTutorial();
    void FinishTutorial();
    void ReplayTutorial();
    /// Selects the station that the tour's present step points at.
    void FocusTutorialStep();

private:
    /// The verification run's way to `SetGame` and `RaiseMilestone`.
    friend struct QA::SessionAccess;

    void OnCreate() override { InitializeSession(); }
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { SaveBeforeLeaving(); }

    void InitializeSession();
    void ForgetEarlierPlay();
    bool IsLive() const { return Instance() == this && shop_.Game(); }
    void SaveBeforeLeaving();

    /// Swaps the economy without a save or an event.
    void SetGame(std::shared_ptr<Core::Economy> game) { shop_.SetGame(std::move(game)); }
    void RaiseMilestone(const Runtime::ShopMilestone& milestone) const { MilestoneReached.Raise(milestone); }
    void RaiseGameReplaced();

    /// The record as it was before a change that must not half-apply, and how to take the change back.
    struct Snapshot {
        Core::SaveState record;
        UndoPolicy policy;
    };
    struct Wallet;
    bool Perform(const ShopVerb& verb, int target, int amount);
    bool AcceptsRewardClaims() const;
    void RaiseRewardCollected(const Wallet& before) const;
    Snapshot TakeSnapshot(UndoPolicy policy) const;
    /// True when the shop is on the disk; otherwise the change since the snapshot is undone, with its notice.
    bool SaveOrUndo(Snapshot& snapshot);
    void Undo(Snapshot& snapshot);

    LiveShop shop_;
    ScreenLink screens_;
    MilestoneWatcher milestones_;
    Audio::SoundEffects effects_;
    Handle<Audio::ShopMusic> music_;
    Handle<Runtime::ShopSceneFlow> sceneFlow_;
    std::unique_ptr<Quorvel::Cloud::CloudSaveClient> cloud_;

    std::optional<int> initializedSessionVersion_;
    std::string welcomeMessage_;
    int selectedBottomTab_ = 0;
    float saveClock_ = 0;  // Seconds since the last autosave.
};

}  // namespace Quorvel
