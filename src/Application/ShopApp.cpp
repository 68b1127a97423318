/*
 * Sets up the one game session, drives it each frame and ties it to the screens that come and go.
 * A process-wide record holds the file system, the shop opened ahead and the start notice;
 * `BeginPlaySession` replaces it whole, so offers and sentences must come after that call.
 * `InitializeSession` draws on the record once per play version to load the shop and its welcome
 * message. `AttachView` then binds a screen and delivers any pending notice, while `OnUpdate`
 * credits time, saves and polls milestones.
 */
#include "Application/ShopApp.h"

#include <fmt/core.h>

#include "Application/ShopSceneFlow.h"
#include "Audio/ShopMusic.h"
#include "Base/Errors.h"
#include "Base/Log.h"
#include "Cloud/CloudSaveClient.h"
#include "Core/TutorialProgress.h"
#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {
namespace {

using Runtime::ShopMilestone;
using Runtime::ShopMilestoneKind;
using Runtime::ShopSceneFlow;
using Runtime::ShopSceneKind;

constexpr float AutosaveSeconds = 10;

/// What lasts from one `BeginPlaySession` to the next.
struct PlaySession {
    int version = 0;
    FileSystem* files = &FileSystem::Disk();
    Handle<ShopApp> instance{};
    std::future<LiveShop::Opened> opened{};
    std::string startNotice{};
};

// Built at the first call, so callers do not depend on the order in which static objects are
// initialized.
PlaySession& Play() {
    static PlaySession play;
    return play;
}

/// Waits for the shop offered ahead, if any.
std::optional<LiveShop::Opened> TakeOpenedShop() {
    // Moving the future out makes an offer good for one set-up only. An error from the reading
    // thread surfaces at `get`, and the caller then loads from the folder.
    std::future<LiveShop::Opened> opened = std::move(Play().opened);
    if (!opened.valid()) return std::nullopt;
    try {
        return opened.get();
    } catch (const std::exception& error) {
        LogWarning(fmt::format("The shop read ahead is set aside, to be read again: {}", error.what()));
        return std::nullopt;
    }
}

ShopApp& FindOrMakeSession(SceneOwner& scene, const SceneObject* sessionTemplate) {
    if (auto* present = scene.Find<ShopApp>()) return *present;
    SceneObject& object = sessionTemplate ? sessionTemplate->Clone(nullptr) : scene.CreateObject("Game Session");
    object.SetActive(true);
    return object.GetOrAdd<ShopApp>();
}

}  // namespace

ShopApp::ShopApp() = default;
ShopApp::~ShopApp() = default;

void ShopApp::BeginPlaySession(FileSystem& files) {
    // The version step, say from 0 to 1, makes a session that outlived the last play set itself up
    // again. The old instance, offer and notice go with the old record.
    Play() = {.version = Play().version + 1, .files = &files};
}

void ShopApp::OfferOpenedShop(std::future<LiveShop::Opened> opened) {
    Play().opened = std::move(opened);
}

void ShopApp::TellAtStart(std::string_view sentence) {
    AddSentence(Play().startNotice, sentence);
}

ShopApp* ShopApp::Instance() {
    return Play().instance;
}

ShopApp* ShopApp::EnsureInitialized(SceneOwner& scene, const SceneObject* sessionTemplate) {
    if (!scene.IsPlaying()) return nullptr;
    ShopApp& session = Instance() ? *Instance() : FindOrMakeSession(scene, sessionTemplate);
    session.InitializeSession();
    return Instance();
}

void ShopApp::InitializeSession() {
    // A second session object destroys itself before it changes the shared record, so the first
    // one stays in charge.
    if (Instance() && Instance() != this) return Object().Destroy();
    Play().instance = this;
    if (initializedSessionVersion_ == Play().version) return;
    initializedSessionVersion_ = Play().version;
    ForgetEarlierPlay();
    Object().KeepAcrossScenes();

    SceneOwner& engine = Scene();
    const bool verification = engine.Launch().HasArgument(VerificationFlag);
    cloud_ = Quorvel::Cloud::CloudSaveClient::CreateDefault(verification);
    sceneFlow_ = Object().GetOrAdd<ShopSceneFlow>();
    sceneFlow_->Initialize(screens_);

    // The music first: it reads the effects' preference, which a first start then turns off.
    music_ = Object().GetOrAdd<Audio::ShopMusic>();
    music_->Initialize(verification);
    effects_.Initialize(Object().GetOrAdd<AudioSource>(), verification);

    SaveStore store(*Play().files, engine.Launch().dataFolder);
    const auto utcNow = [&engine] { return engine.UtcNow(); };
    // The offer is taken out of the record in either case, but used only outside verification and
    // when its save path is this store's.
    if (auto opened = TakeOpenedShop(); opened && !verification && opened->store.SavePath() == store.SavePath()) {
        welcomeMessage_ = shop_.Load(std::move(*opened), utcNow);
    } else {
        welcomeMessage_ = shop_.Load(std::move(store), utcNow, verification);
    }
    if (!verification) AddSentence(welcomeMessage_, Play().startNotice);
}

void ShopApp::ForgetEarlierPlay() {
    screens_ = {};
    saveClock_ = 0;
    // Fresh events drop their handlers, so whoever subscribed before this set-up must subscribe
    // again.
    GameReplaced = {};
    StationUpgraded = {};
    RewardCollected = {};
    MilestoneReached = {};
    milestones_.ResetMilestoneTracking();
}

void ShopApp::OnUpdate() {
    if (!IsLive()) return;
    if (shop_.CatchUp()) {
        Save();
        saveClock_ = 0;
    }
    if (Core::TutorialProgress::Update(Game().State())) Save();
    PollMilestones();

    const bool screenIsBusy = IsTransitioning() || IsSplashShowing();
    if (music_) music_->SetTransitioning(screenIsBusy);

    saveClock_ += Scene().DeltaTime();
    if (saveClock_ >= AutosaveSeconds) {
        // The excess is dropped, not carried over: a frame of 25 seconds gives one save here, not
        // two.
        saveClock_ = 0;
        Save();
    }
    if (Scene().WasPressed(Key::Escape) && !screenIsBusy && Hud()) Hud()->HandleBack();
}

void ShopApp::OnPauseChanged(bool paused) {
    if (paused) SaveBeforeLeaving();
}

/// A save stamps the present time, so hours of sleep that no frame has credited yet would be lost for good.
void ShopApp::SaveBeforeLeaving() {
    if (!IsLive()) return;
    shop_.CatchUp();
    Save();
}

Core::Economy& ShopApp::Game() const {
    if (!shop_.Game()) throw InvalidOperationException("The session has no shop yet.");
    return *shop_.Game();
}

std::optional<Core::OfflineSummary> ShopApp::PendingOfflineSummary() const {
    return shop_.Game() ? Game().PendingOfflineSummary() : std::nullopt;
}

std::string ShopApp::NextOrderDescription() const {
    return shop_.Game() ? DescribeNextOrder(Game()) : "";
}

void ShopApp::PollMilestones() {
    milestones_.Poll(shop_.Game(), [this](const ShopMilestone& milestone) {
        RaiseMilestone(milestone);
        if (milestone.Kind == ShopMilestoneKind::OrderReady) effects_.Play(Audio::Tone::Reward);
    });
}

void ShopApp::RaiseGameReplaced() {
    // Reset before the event, so that a handler that polls milestones does not meet the old shop's
    // tracking.
    milestones_.ResetMilestoneTracking();
    const auto game = SharedGame();  // Held, in case a handler replaces it again.
    GameReplaced.Raise(*game);
}

void ShopApp::AttachView(ShopScreen* view, Camera* camera, ShopSceneKind kind) {
    if (!view || !camera) throw ArgumentException("A shop scene needs its HUD and camera references.");
    if (kind == ShopSceneKind::Bootstrap) throw ArgumentException("The bootstrap scene has no shop view.");

    screens_.Attach(*this, *view, *camera, kind);
    // Comes after `Attach`, which reads back the station of a leaving gameplay screen and would
    // overwrite one chosen earlier.
    if (kind == ShopSceneKind::Gameplay && !Game().IsShopOpen()) FocusTutorialStep();
    screens_.DeliverPendingNotice();
    // If `Attach` throws, this line is not reached and the message is kept for the next screen.
    welcomeMessage_.clear();  // The screen took it while binding.
    view->StartEventNotices();
    if (kind != ShopSceneKind::MainMenu) return;

    const auto refresh = [session = Handle<ShopApp>(this), menu = Handle<ShopScreen>(view)] {
        // The splash may end after the menu has gone or another screen has taken its place, so
        // everything is checked when the callback runs.
        if (session && menu && session->Hud() == menu) menu->Refresh();
    };
    view->PlaySplashOnce(refresh, IsVerification());
}

bool ShopApp::IsTransitioning() const {
    return sceneFlow_ && sceneFlow_->IsTransitioning();
}

void ShopApp::ShowMainMenu() {
    if (sceneFlow_ && !IsSplashShowing()) sceneFlow_->ShowMainMenu();
}

void ShopApp::EnterShop() {
    if (sceneFlow_ && !IsSplashShowing()) sceneFlow_->EnterShop();
}

void ShopApp::EnterShopAtStation(int station) {
    // Selected before the request: if the splash blocks `EnterShop`, the station is still
    // remembered for the next gameplay screen.
    screens_.SelectStation(station);
    EnterShop();
}

bool ShopApp::MusicOn() const {
    return music_ && music_->MusicEnabled();
}

void ShopApp::ToggleMusic() {
    if (music_) music_->Toggle();
}

}  // namespace Quorvel
