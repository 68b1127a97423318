/*
 * Runs the audio, splash, notice and catalogue checks on a borrowed shop and puts back what they
 * disturb. The restoring is done by three scope objects whose destructors run in reverse order:
 * first the switches and splash flag, then the shop, and last the clearing of notices.
 */
#include "QA/Suites/V015Suite.h"

#include "Base/ScopeExit.h"
#include "QA/Driver/Click.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/Waits.h"
#include "QA/Menus/AudioAndSplash.h"
#include "QA/Notices/NoticeSteps.h"
#include "QA/Stations/ProductFamilies.h"
#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel::QA {
namespace {

using UI::HalvernSplashView;

/// Puts the two audio switches and the splash's once-per-launch flag back at the end of its scope.
class KeptChoices {
public:
    explicit KeptChoices(ShopApp& app) : app_(app), sound_(app.SoundOn()), music_(app.MusicOn()) {}
    KeptChoices(const KeptChoices&) = delete;
    KeptChoices& operator=(const KeptChoices&) = delete;

    ~KeptChoices() {
        // Comes before the early return because this flag is reset through a static call and needs
        // no live app.
        HalvernSplashView::ResetLaunch(splashShown_);
        if (!app_) return;
        // The app offers toggles here, so the current value is compared first; an unconditional
        // toggle would flip a switch that was already right.
        if (app_->SoundOn() != sound_) app_->ToggleSound();
        if (app_->MusicOn() != music_) app_->ToggleMusic();
    }

private:
    Handle<ShopApp> app_;
    bool sound_;
    bool music_;
    bool splashShown_ = HalvernSplashView::HasShownThisLaunch();
};

}  // namespace

Step VerifyV015Polish(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification(), "v0.15 polish checks require the silent isolated verification session.");
    const auto original = run.App().SharedGame();
    {
        // Last to run: giving the tour's shop back announces its ready orders again.
        const ScopeExit clearNotices([&run] { ClearNotices(run); });
        const FixtureShop shop(run);
        const KeptChoices choices(run.App());
        co_await ClosePopup(run);
        co_await shop.StartAtCounter(NewOpenEconomy());
        co_await VerifyAudioSettings(run);
        co_await VerifySplashOnTitleScreen(run);
        co_await V015VerifyNotices(run);

        shop.Use(EarnCatalogue(run));
        // Polling right after the swap brings out what the new catalogue has to announce, and
        // clearing then removes it before the families are visited.
        run.App().PollMilestones();
        ClearNotices(run);
        co_await VisitFamilies(run);
    }
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "v0.15 verification restores the original isolated economy and audio choices.");
}

}  // namespace Quorvel::QA
