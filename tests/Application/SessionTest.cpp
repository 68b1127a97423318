/*
 * Follows one session through scene changes, refused commands, broken scenes, time away, foreign
 * saves and the opening tour. Each test starts the game through the fixture, acts on the session
 * and lets frames run, since a scene load needs some to finish. Results are read from the current
 * screen, which is a new object after each successful load and so starts with empty records, or
 * from the save on disk, which also shows what was stored once the engine is gone.
 */
#include <cerrno>

#include "Application/FolderLock.h"
#include "Application/SessionFixture.h"
#include "Application/ShopBootstrap.h"
#include "Core/SaveJson.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Session = SessionFixture;
using Runtime::ShopBootstrap;
using Runtime::ShopSceneFlow;
using Runtime::ShopSceneKind;

TEST_F(Session, OneSessionCarriesTheShopTheStationAndTheLastNoticeAcrossScenes) {
    // The unreadable save gives the session something to tell, which only the first screen should
    // hear.
    disk.Write(host.folder / "shop-save-v7.json", "torn");
    Launch(ShopSceneFlow::BootstrapScenePath);
    const Handle<ShopApp> session = App();
    const auto game = App().SharedGame();
    EXPECT_EQ(App().CurrentScene(), ShopSceneKind::MainMenu);
    EXPECT_THAT(Screen().welcome, StartsWith("Your save could not be read."));
    EXPECT_TRUE(Screen().noticesStarted);

    // Station 99 does not exist; the screen in the shop gets 25 instead.
    App().EnterShopAtStation(99);
    App().ShowMainMenu();  // Refused: a load is running.
    EXPECT_TRUE(App().IsTransitioning());
    Settle();
    EXPECT_EQ(engine->SceneName(), "Gameplay");
    EXPECT_EQ(Screen().station, 25);
    EXPECT_EQ(Screen().welcome, "");
    // The shop is already showing, so no load starts.
    App().EnterShop();
    EXPECT_FALSE(App().IsTransitioning());

    Screen().station = 4;
    App().ShowMainMenu();
    Settle();
    // With no screen attached, notices have nowhere to go. Only the latest is kept, so "Kept"
    // replaces "Lost" and appears on the next screen.
    App().DetachView(App().Hud());
    App().Notify("Lost");
    App().Notify("Kept", 8);
    App().EnterShop();
    Settle();
    EXPECT_EQ(Screen().station, 4);
    EXPECT_THAT(Screen().notices, ElementsAre("Kept (8)"));
    // Still the object and the game from the start: scene changes replace the screen, not the
    // session.
    EXPECT_THAT(engine->FindAll<ShopApp>(), ElementsAre(session.Get()));
    EXPECT_EQ(App().SharedGame(), game);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(Session, ASecondSessionRemovesItselfAndADestroyedOneIsReplaced) {
    Author(ShopSceneKind::Bootstrap, [](SceneObject& root) {
        SceneObject& model = root.AddChild("Edited session");
        // The model itself is inactive, yet the session made from it runs and bears its name.
        model.SetActive(false);
        model.Add<ShopApp>();
        root.Get<ShopBootstrap>()->sessionTemplate = model;
    });
    Launch(ShopSceneFlow::BootstrapScenePath);
    EXPECT_EQ(App().Name(), "Edited session");
    const Handle<ShopApp> second = engine->CreateObject("Second").Add<ShopApp>();
    Settle();
    // The handle turns false once its object is destroyed, so this shows that the second session
    // is gone.
    EXPECT_FALSE(second);

    App().Object().Destroy();
    Settle();
    EXPECT_EQ(ShopApp::Instance(), nullptr);
    // This scene has no bootstrap and no template, so the replacement session bears the default
    // name.
    engine->LoadScene(ShopSceneFlow::GameplayScenePath);
    Settle();
    EXPECT_EQ(App().Name(), "Game Session");
    EXPECT_EQ(App().CurrentScene(), ShopSceneKind::Gameplay);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(Session, TheSplashHoldsBackCommandsScenesAndTheBackKey) {
    Author(ShopSceneKind::MainMenu, [](SceneObject& root) { root.Get<FakeScreen>()->hasSplash = true; });
    Play(ShopWith(0));
    // Play starts in the shop, whose screen has no splash; the splash appears only on reaching the
    // menu.
    App().ShowMainMenu();
    Settle();
    EXPECT_FALSE(App().Act(Verbs::GemPreview));
    App().EnterShop();
    EXPECT_FALSE(App().IsTransitioning());
    PressKey(*engine, Key::Escape);
    EXPECT_EQ(Screen().backs, 0);

    Screen().FinishSplash();
    // The end of the splash refreshes the screen once, and the same key and command now get
    // through.
    EXPECT_EQ(Screen().refreshes, 1);
    PressKey(*engine, Key::Escape);
    EXPECT_EQ(Screen().backs, 1);
    EXPECT_TRUE(App().Act(Verbs::GemPreview));
}

TEST_F(Session, ASceneThatCannotLoadIsReportedOnTheOldOne) {
    Launch();
    // The damaged text is found only while loading, hence the frames. The missing one below is
    // refused at once, so no transition starts. Both notices reach the same screen, because the
    // old scene stays.
    host.assets.texts["Scenes/MainMenu"] = "{ damaged";
    App().ShowMainMenu();
    Settle();
    host.assets.texts.erase("Scenes/MainMenu");
    App().ShowMainMenu();
    EXPECT_FALSE(App().IsTransitioning());
    EXPECT_THAT(Screen().notices,
                ElementsAre("Couldn't open this view. Your shop is still saved locally. (10)",
                            "This view is missing from the build. Run the project's scene preparation first. (10)"));
    EXPECT_THAT(host.errors,
                ElementsAre(StartsWith("Shop scene loading failed: "), "Cannot load shop scene: Scenes/MainMenu"));
}

TEST_F(Session, WithoutAScreenTheShopStillRunsAndSaves) {
    Author(ShopSceneKind::MainMenu, [](SceneObject& root) { root.Get<FakeScreen>()->failsToBind = true; });
    Play(ShopWith(0));
    App().ShowMainMenu();
    Settle();
    // The failed screen is not kept as the session's view, and the transition still ends, so later
    // scene changes are not blocked.
    EXPECT_EQ(App().Hud(), nullptr);
    EXPECT_FALSE(App().IsTransitioning());
    EXPECT_THAT(host.errors,
                ElementsAre(testing::HasSubstr("The screen is broken."),
                            "A ShopSceneEntry with HUD and camera references is required in Scenes/MainMenu"));

    State().gems = 1;
    // A frame is a sixtieth of a second and the shop is saved about every ten seconds. After 540
    // frames the file still has 0 gems; 60 more bring the save with 1.
    RunFrames(*engine, 9 * 60);
    EXPECT_EQ(Stored().gems, 0);
    RunFrames(*engine, 60);
    EXPECT_EQ(Stored().gems, 1);

    App().EnterShop();
    Settle();
    // The menu had no screen to show this on, so it waited for the next one.
    EXPECT_THAT(Screen().notices, ElementsAre("This scene is missing its shop view connection. (10)"));
}

TEST_F(Session, TimeAsleepIsCreditedAndSavedByTheNextFramePauseOrQuit) {
    // The lambdas refer to the fixture's engine, which Play replaces in each round. The last one
    // destroys it, so quitting alone has to credit and store the hour.
    const std::function<void()> wakings[] = {[&] { engine->RunFrame(); }, [&] { engine->SetPaused(true); },
                                             [&] { engine.reset(); }};
    for (const auto& wake : wakings) {
        Play(ShopWith(0));
        host.clock.SetUtcNow(engine->UtcNow() + 3600 * TicksPerSecond);
        wake();
        EXPECT_NEAR(Stored().offlineSummary.value().simulatedSeconds, 3600, 0.1);
    }
}

TEST_F(Session, PlaysAShopReadAheadOfItOnlyIfItIsOfItsOwnFolder) {
    const TempFolder elsewhere;
    for (const bool own : {true, false}) {
        // The last round's session quits here, before this round's files are written, so its save
        // cannot replace them.
        engine.reset();
        const UtcTicks hourAgo = SomeMoment - 3600 * TicksPerSecond;
        Core::SaveState away = ShopWith(7);
        away.lastSavedUtcTicks = hourAgo;
        SaveStore(disk, own ? host.folder.Get() : elsewhere.Get()).Write(away);
        auto opened = std::async(std::launch::async, LiveShop::Open,
                                 SaveStore(disk, own ? host.folder.Get() : elsewhere.Get()), SomeMoment);
        // The reading must be over before 9 gems are written below. Then 7 can only come from the
        // shop read ahead, and 9 only from the disk.
        opened.wait();
        SaveStore(disk, host.folder.Get()).Write(ShopWith(9));

        engine.emplace(host.Get());
        ShopApp::BeginPlaySession(disk);
        // Offered once the play session has begun and before a scene opens, since opening the
        // scene starts the shop.
        ShopApp::OfferOpenedShop(std::move(opened));
        engine->OpenScene(ShopSceneFlow::GameplayScenePath);
        Settle();
        EXPECT_EQ(State().gems, own ? 7 : 9);
        EXPECT_EQ(Stored().gems, own ? 7 : 9);
        // Only the shop read ahead was last saved an hour ago, so only it has time away to report.
        EXPECT_EQ(State().offlineSummary.has_value(), own);
    }
}

TEST_F(Session, TheFirstScreenTellsOfAnUnlockedFolderAndALaterOneOfASaveInPlaceOfItsOwn) {
    const Path save = host.folder / "shop-save-v7.json";
    disk.Write(save, Core::ToIndentedJson(ShopWith(1)));
    engine.emplace(host.Get());
    ShopApp::BeginPlaySession(disk);
    // The lock call is replaced by one that fails with ENOLCK, so the folder stays unlocked and
    // the lock has a warning to give.
    const FolderLock lock(host.folder.Get(), [](int) { return ENOLCK; });
    ShopApp::TellAtStart(lock.Warning());
    engine->OpenScene(ShopSceneFlow::GameplayScenePath);
    Settle();
    EXPECT_THAT(Screen().welcome, StartsWith("Your save folder could not be locked: No locks available."));
    EXPECT_EQ(State().gems, 1);

    disk.Write(save, Core::ToIndentedJson(ShopWith(2)));
    // Ten seconds of frames reach the next regular save, which finds the foreign file. The clock
    // began at 01:46:40, so the name it is kept under ends in 014650.
    RunFrames(*engine, 10 * 60);
    EXPECT_THAT(Screen().notices, ElementsAre("A save file that the game had not opened took the place of yours; it is "
                                              "kept as shop-save-v7.json.unseen-20010909014650, and your shop is saved "
                                              "as before. (16)"));
    // The shop in play, with 1 gem, is back under the usual name.
    EXPECT_EQ(Stored().gems, 1);
}

TEST_F(Session, OnlyTheExactFlagIsolatesIt) {
    host.launch.arguments = {"--shop-smoke"};
    Launch();
    App().ToggleSound();
    App().ToggleMusic();
    // Eleven seconds pass the regular save, and the reset below adds the one on quitting. The
    // folder must stay empty through both, preferences included.
    RunFrames(*engine, 11 * 60);
    EXPECT_FALSE(App().AdvanceOfflineForVerification(60));
    engine.reset();
    EXPECT_TRUE(std::filesystem::is_empty(host.folder.Get()));
    EXPECT_THAT(host.sound.voices, IsEmpty());

    // This flag begins with the isolating one, so matching a prefix would isolate it too. The
    // exception shows an ordinary session, where the verification call is forbidden.
    host.launch.arguments = {"--shop-smoke-headless"};
    Launch();
    EXPECT_THROW(App().AdvanceOfflineForVerification(60), InvalidOperationException);
}

TEST_F(Session, TheTourPointsAtItsStationsAndOpensTheShopOnce) {
    Play(Core::SaveState());
    EXPECT_FALSE(App().Act(Verbs::GemPreview));
    App().StartTutorial();
    std::vector<int> stations{Screen().station};
    for (int step = 2; step <= 5; ++step) {
        App().AdvanceTutorial();
        stations.push_back(Screen().station);
    }
    // Steps 1 to 5 in order. Each step closes the popup once, which gives the 5 below.
    EXPECT_THAT(stations, ElementsAre(0, 6, 6, 7, 4));
    EXPECT_EQ(Screen().popupsClosed, 5);
    EXPECT_THAT(Screen().notices, ElementsAre("Finish the opening tour to start your shop. (5)"));

    Launch();
    // The new screen opens at the station of step 5, so the tour resumes where it was left.
    EXPECT_EQ(Screen().station, 4);
    App().AdvanceTutorial();
    // An hour passes before the shop opens. Finishing the tour must not count it as time away.
    host.clock.SetUtcNow(engine->UtcNow() + 3600 * TicksPerSecond);
    App().FinishTutorial();
    EXPECT_TRUE(Stored().shopOpened);
    Settle();
    EXPECT_FALSE(App().PendingOfflineSummary());

    App().ReplayTutorial();
    App().StartTutorial();
    for (int step = 2; step <= 6; ++step) App().AdvanceTutorial();
    App().FinishTutorial();
    // The replay finishes the tour a second time on the same screen, but the opening is announced
    // once.
    EXPECT_THAT(Screen().notices, ElementsAre(StartsWith("Your shop is open!")));
}

}  // namespace
}  // namespace Quorvel::Testing
