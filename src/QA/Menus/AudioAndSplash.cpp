/*
 * Drives the splash and the two audio switches through the running app and checks flags,
 * visibility and callback counts after each action. VerifyAudioSettings presses Music and Sound
 * once, checks that they move apart from each other, then presses both again to restore the
 * starting values. VerifySplashOnTitleScreen brings up the title menu, runs the splash checks
 * there and goes back into the shop. Those checks build on each other, because the launch flag and
 * the completion count carry over from the bypass to the real showing and on to the refused
 * replay.
 */
#include "QA/Menus/AudioAndSplash.h"

#include "Audio/ShopMusic.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/UiCanvas.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel::QA {
namespace {

using UI::HalvernSplashView;

/// From the splash's first frame to the press that skips it.
Step WatchAndSkipSplash(RuntimeSmoke& run, Handle<HalvernSplashView> splash) {
    // The same group is read before, during and after the press, so its alpha and blocking flag
    // show how far the splash has come.
    const Handle<UiGroup> group = splash->group;
    // Act is called directly, not through a pointer event, so blocked raycasts alone would not
    // stop it; it must refuse the tap itself.
    run.Require(group && group->blocksRaycasts && group->interactable && !run.App().Act(Verbs::Tap, 0, 1),
                "The visible launch splash blocks the underlying shop action.");
    // The direct call must neither close the menu nor start a transition while the splash is up.
    run.App().EnterShop();
    run.Require(run.Hud().IsMainMenuOpen() && !run.App().IsTransitioning(),
                "A splash skip cannot also enter the shop in its initiating input frame.");

    // By this point the fade must have passed 0.8 alpha, so the press below lands on a splash the
    // player can see.
    co_await WaitForAnimation(run, 0.22);
    run.Require(splash->IsShowing() && group->alpha > 0.8f, "The short company mark becomes visible before dismissal.");
    run.Capture("v015-company-splash.png");

    // No frame is awaited between the press and the check, so both belong to one input frame and
    // the blocker must still be up.
    SendPointerDown(splash->Object());
    run.Require(splash->IsShowing() && group->blocksRaycasts,
                "Pointer skip retains the blocker for the initiating frame.");
    // The caller checks for a closed splash as soon as this step returns, so the frame in which it
    // closes has to pass here.
    co_await Frame(run);
}

Step VerifySplash(RuntimeSmoke& run) {
    const Handle<HalvernSplashView> splash = run.Hud().Object().Find<HalvernSplashView>();
    run.Require(splash && !splash->IsShowing() && !splash->Object().IsActive(),
                "The authored company splash is present but bypassed by verification startup.");

    // Shared, because after a failed check the splash may still finish when this step is gone.
    const auto completions = std::make_shared<int>(0);
    const auto count = [completions] { ++*completions; };
    HalvernSplashView::ResetLaunch();
    // With true as the second argument PlayOnce returns false but still calls back before it
    // returns, taking the count from 0 to 1. The launch flag stays clear, which the real showing
    // below depends on.
    run.Require(!splash->PlayOnce(count, true) && *completions == 1 && !HalvernSplashView::HasShownThisLaunch(),
                "Verification bypass completes immediately without consuming the cold-launch flag.");

    const auto before = Snapshot(run.State());
    run.Require(splash->PlayOnce(count, false) && run.App().IsSplashShowing(),
                "The authored splash can exercise its real display path inside the otherwise silent verification "
                "session.");
    co_await WatchAndSkipSplash(run, splash);
    run.Require(!splash->IsShowing() && !splash->group->blocksRaycasts && *completions == 2,
                "Pointer skip closes the splash once and releases its input blocker on the next frame.");
    // The flag is used up now, so this call returns false without showing anything, yet still
    // completes: the count goes from 2 to 3.
    run.Require(!splash->PlayOnce(count, false) && *completions == 3,
                "Revisiting the menu does not replay a consumed cold-launch splash.");
    RequireUnchanged(run, before, "Splash display, skip and replay prevention leave every saved shop field unchanged.");
}

}  // namespace

Step VerifyAudioSettings(RuntimeSmoke& run) {
    const Handle<Audio::ShopMusic> music = run.App().Object().Get<Audio::ShopMusic>();
    // A missing ShopMusic becomes a null source, so the check below reports it before music is
    // dereferenced.
    const Handle<AudioSource> source = music ? music->Source() : nullptr;
    run.Require(source && source->Clip() && source->Clip()->Length() > 49 && source->Loops(),
                "The authored music source contains the licensed looping ambience.");
    run.Require(source != run.App().Object().Get<AudioSource>() && !music->IsAudible() && source->IsMuted(),
                "Music has its own source and verification keeps it muted independently of sound effects.");

    const auto before = Snapshot(run.State());
    // The starting values are read, not assumed, so the comparisons hold whichever way the
    // switches begin.
    const bool soundOn = run.App().SoundOn();
    const bool musicOn = run.App().MusicOn();
    co_await OpenPanel(run, "BottomOptionsButton");
    co_await Click(run, "MusicButton");
    run.Require(run.App().MusicOn() != musicOn && run.App().SoundOn() == soundOn,
                "The real Music setting changes music without changing sound effects.");
    co_await Click(run, "SoundButton");
    run.Require(
        run.App().MusicOn() != musicOn && run.App().SoundOn() != soundOn && !music->IsAudible() && !source->IsPlaying(),
        "The independent Sound setting never starts audible music during verification.");
    co_await Click(run, "MusicButton");
    co_await Click(run, "SoundButton");
    run.Require(run.App().MusicOn() == musicOn && run.App().SoundOn() == soundOn,
                "Both settings restore independently through their authored controls.");
    RequireUnchanged(run, before, "Audio settings leave the complete shop economy unchanged.");
    run.Capture("v015-settings-audio.png");
    co_await ClosePopup(run);
}

Step VerifySplashOnTitleScreen(RuntimeSmoke& run) {
    run.App().ShowMainMenu();
    co_await Frame(run);
    co_await Frame(run);
    co_await VerifySplash(run);
    run.App().EnterShop();
    co_await Frame(run);
    co_await Frame(run);
}

}  // namespace Quorvel::QA
