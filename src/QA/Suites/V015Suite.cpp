#include "QA/Suites/V015Suite.h"

#include <fmt/core.h>

#include <array>

#include "Audio/ShopMusic.h"
#include "Base/ScopeExit.h"
#include "Engine/Scene/AudioSource.h"
#include "Engine/Ui/Dispatch.h"
#include "Engine/Ui/UiCanvas.h"
#include "Presentation/PixelWorkshop.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Rendering/Pixels.h"
#include "QA/Suites/V015Notices.h"
#include "UI/MainMenu/HalvernSplashView.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;
using UI::HalvernSplashView;

constexpr int EmberScroll = 8;
constexpr int FirstStaff = 5;
constexpr std::array UnlockOrder{1, 2, 3, 4, EmberScroll, FirstStaff, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16};

struct ProductFamily {
    std::string_view name;
    int craftRoom;
    int viewRoom;
};

constexpr ProductFamily Families[] = {{"scrolls", 1, 1}, {"staffs", 2, 2}, {"charms", 3, 4}};

/// Puts the two audio switches and the splash's once-per-launch flag back at the end of its scope.
class KeptChoices {
public:
    explicit KeptChoices(ShopApp& app) : app_(app), sound_(app.SoundOn()), music_(app.MusicOn()) {}
    KeptChoices(const KeptChoices&) = delete;
    KeptChoices& operator=(const KeptChoices&) = delete;

    ~KeptChoices() {
        HalvernSplashView::ResetLaunch(splashShown_);
        if (!app_) return;
        if (app_->SoundOn() != sound_) app_->ToggleSound();
        if (app_->MusicOn() != music_) app_->ToggleMusic();
    }

private:
    Handle<ShopApp> app_;
    bool sound_;
    bool music_;
    bool splashShown_ = HalvernSplashView::HasShownThisLaunch();
};

Step VerifyAudioSettings(RuntimeSmoke& run) {
    const Handle<Audio::ShopMusic> music = run.App().Object().Get<Audio::ShopMusic>();
    const Handle<AudioSource> source = music ? music->Source() : nullptr;
    run.Require(source && source->Clip() && source->Clip()->Length() > 49 && source->Loops(),
                "The authored music source contains the licensed looping ambience.");
    run.Require(source != run.App().Object().Get<AudioSource>() && !music->IsAudible() && source->IsMuted(),
                "Music has its own source and verification keeps it muted independently of sound effects.");

    const auto before = Snapshot(run.State());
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

/// From the splash's first frame to the press that skips it.
Step WatchAndSkipSplash(RuntimeSmoke& run, Handle<HalvernSplashView> splash) {
    const Handle<UiGroup> group = splash->group;
    run.Require(group && group->blocksRaycasts && group->interactable && !run.App().Act("tap", 0, 1),
                "The visible launch splash blocks the underlying shop action.");
    run.App().EnterShop();
    run.Require(run.Hud().IsMainMenuOpen() && !run.App().IsTransitioning(),
                "A splash skip cannot also enter the shop in its initiating input frame.");

    co_await WaitForAnimation(run, 0.22);
    run.Require(splash->IsShowing() && group->alpha > 0.8f, "The short company mark becomes visible before dismissal.");
    run.Capture("v015-company-splash.png");

    SendPointerDown(splash->Object());
    run.Require(splash->IsShowing() && group->blocksRaycasts,
                "Pointer skip retains the blocker for the initiating frame.");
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
    run.Require(!splash->PlayOnce(count, true) && *completions == 1 && !HalvernSplashView::HasShownThisLaunch(),
                "Verification bypass completes immediately without consuming the cold-launch flag.");

    const auto before = Snapshot(run.State());
    run.Require(splash->PlayOnce(count, false) && run.App().IsSplashShowing(),
                "The authored splash can exercise its real display path inside the otherwise silent verification "
                "session.");
    co_await WatchAndSkipSplash(run, splash);
    run.Require(!splash->IsShowing() && !splash->group->blocksRaycasts && *completions == 2,
                "Pointer skip closes the splash once and releases its input blocker on the next frame.");
    run.Require(!splash->PlayOnce(count, false) && *completions == 3,
                "Revisiting the menu does not replay a consumed cold-launch splash.");
    RequireUnchanged(run, before, "Splash display, skip and replay prevention leave every saved shop field unchanged.");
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

void CheckScrollBranch(RuntimeSmoke& run, const Economy& catalogue) {
    std::array<bool, Economy::RecipeCount> available{};
    std::ranges::transform(catalogue.State().recipes, available.begin(), &Core::RecipeState::unlocked);
    run.Require(available[EmberScroll] && !available[FirstStaff],
                "The scroll branch opens before the independent staff branch.");

    PixelWorkshop renderer = NewRenderer(run);
    const auto scrollRoom = [&](int unlocked) {
        return Render(renderer, {.unlocked = unlocked, .room = 1, .unlockedRecipes = available});
    };
    const auto open = scrollRoom(1);
    run.Require(ChangedPixels(open, scrollRoom(17)) == 0,
                "Explicit branching availability, rather than a prefix count, controls the four scroll benches.");
    available[EmberScroll] = false;
    run.Require(ChangedPixels(open, scrollRoom(17)) > 100,
                "Ember Scroll's independent availability visibly changes its locked bench.");
}

/// A shop that has sold its way to every product of the first market.
Economy EarnCatalogue(RuntimeSmoke& run) {
    Economy catalogue = NewOpenEconomy();
    catalogue.State().gold = 1e12;
    catalogue.UpgradeCounter(49);
    catalogue.UpgradeRoomProcessor(0, 24);
    catalogue.UpgradeProducer(0, 24);
    for (const int recipe : UnlockOrder) {
        if (!catalogue.IsRecipeOffered(recipe)) continue;
        for (int tick = 0; tick < 300 && !catalogue.CanUnlockRecipe(recipe); ++tick) catalogue.Tick(60);
        run.Require(catalogue.UnlockRecipe(recipe),
                    fmt::format("Real catalogue progression unlocks {}.", Economy::Recipes[recipe].name));
        catalogue.UpgradeProducer(recipe, 24);
        catalogue.UpgradeRoomProcessor(Economy::RoomForRecipe(recipe), 24);
        if (recipe == EmberScroll) CheckScrollBranch(run, catalogue);
    }
    run.Require(catalogue.State().recipes.size() == 20 && catalogue.CountUnlocked() == catalogue.OfferedRecipeCount(),
                "The verification economy unlocks every offered Vazizezav product without assigning sales or unlock "
                "flags.");
    return catalogue;
}

Step VisitFamily(RuntimeSmoke& run, ProductFamily family) {
    const std::vector<int>& recipes = Economy::RecipesInRoom(family.craftRoom);
    run.Require(recipes.size() == 4,
                fmt::format("The {} family contains four independently producing products.", family.name));
    co_await SwitchRoom(run, family.viewRoom);
    for (const int recipe : recipes) {
        const int station = Runtime::ShopStations::ProducerStation(recipe);
        run.Require(run.Game().ProducerRate(recipe) > 0 &&
                        HasActiveButton(run, fmt::format("Station{}Button", station)) &&
                        PixelWorkshop::RoomForStation(station) == family.viewRoom,
                    Economy::Recipes[recipe].name + " has an active room station and a real positive production rate.");
    }
    co_await CaptureAndWait(run, fmt::format("v015-family-{}.png", family.name));
}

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
        run.App().PollMilestones();
        ClearNotices(run);
        for (const ProductFamily& family : Families) co_await VisitFamily(run, family);
    }
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "v0.15 verification restores the original isolated economy and audio choices.");
}

}  // namespace Quorvel::QA
