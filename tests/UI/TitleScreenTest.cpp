/*
 * Drives the title screen, its splash and the character creator through a simulated game, then
 * checks what a player would see and what the save keeps. A test sets up a TestGame with a save,
 * scene and screen, acts on it by clicks, keys or direct state changes, lets frames or seconds
 * pass, and looks objects up by name. Views follow the state on a later frame, so a direct change
 * to state needs a Run, Wait or Settle before its text is read. Notices and fades are timed on the
 * game's own clock, so the lengths of the waits matter as much as their order.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "Base/Errors.h"
#include "Base/Utf8.h"
#include "Support/TestGame.h"
#include "UI/MainMenu/HalvernSplashView.h"
#include "UI/MainMenu/MainMenuView.h"

namespace Quorvel::UI {
namespace {

using Testing::TestGame;

constexpr Runtime::ShopSceneKind Title = Runtime::ShopSceneKind::MainMenu;

// The longest welcome there is: a repaired save that was a link, a file the game had not opened found at its name at
// the first save, and a folder that could not be locked; each sentence as the save store and the lock put it, with
// the longest names such files have.
constexpr std::string_view LongestWelcome =
    "Parts of your save were damaged and reset; the original is kept, and the whole save before it is "
    "shop-save-v7.json.bak.intact-20261230103909. Your save was a link to shop-save-v7 (Aster's conflicted copy "
    "2026-12-30).json elsewhere; the game now saves in its own folder, and that file stays as it was. A save file "
    "that the game had not opened took the place of yours; it is kept as shop-save-v7.json.unseen-20261230103909, "
    "and your shop is saved as before. Your save folder could not be locked: Function not implemented. A second "
    "copy of the game on it could write over this one.";

/// Where a text's lines paint on the screen.
Rect PaintedArea(const Text& text) {
    // The layout gives its rectangle in the text's own coordinates. Its corners go through the
    // object's place and are boxed again, so the result can be compared with the safe area and
    // with other objects' screen bounds.
    return BoundsOf(text.Object().Place().Corners(text.PaintedArea()));
}

// Needs a splash view under the HUD, since the found pointer is used at once. The view is there
// even in a game started without showing the splash, which is how the fade test gets hold of it.
HalvernSplashView& SplashOf(const TestGame& game) {
    return *game.Hud().Object().Find<HalvernSplashView>();
}

TEST(TitleMenu, GreetsByHowFarTheShopHasCome) {
    // Without a save the shop is new, so the button offers the tour and the welcome has no "back"
    // in it.
    TestGame game({.save = std::nullopt, .scene = Title});
    EXPECT_EQ(game.TextOf("MainMenuPlayButton"), "TAKE THE OPENING TOUR  >");
    EXPECT_EQ(game.TextOf("Welcome message"), "Welcome, Aster.");
    game.App().StartTutorial();
    game.Run();
    EXPECT_EQ(game.TextOf("MainMenuPlayButton"), "CONTINUE YOUR TOUR  >");

    // The state is replaced in place under the open menu. The next frame must pick up the new
    // button, greeting and progress, with 12,345 gold shortened to 12.3K.
    game.Game().State() = Testing::OpenShop();
    game.Game().State().gold = 12'345;
    game.Run();
    EXPECT_EQ(game.TextOf("MainMenuPlayButton"), "CONTINUE YOUR SHOP  >");
    EXPECT_EQ(game.TextOf("Welcome message"), "Welcome back, Aster.");
    EXPECT_EQ(game.TextOf("Shop progress"),
              "Vazizezav Market  ·  1 / 20 products\n12.3K gold  ·  Your shop is still working.");
}

// Each case lets the game write a good save, quits so that nothing writes over the damage, spoils
// the file on disk and launches again. The notice must name the outcome, fit its line, and later
// give way to the ordinary status.
TEST(TitleMenu, TellsOfARecoveredRepairedOrUnreadableSave) {
    enum class Damage { TornWithBackup, TornWithoutBackup, KeyMisspelt };
    const std::pair<Damage, std::string> cases[] = {
        {Damage::TornWithBackup, "Your shop was recovered from its backup save."},
        {Damage::TornWithoutBackup,
         "Your save could not be read. A fresh shop has opened; unreadable files are preserved."},
        {Damage::KeyMisspelt,
         "Parts of your save were damaged and reset; the original is kept, and the whole save "
         "before it is shop-save-v7.json.bak.intact-20250101000001."},
    };
    for (const auto& [damage, message] : cases) {
        TestGame game({.scene = Title});
        const Path save = game.App().SavePath();
        game.Quit();
        std::string text = FileSystem::Disk().Read(save);
        if (damage == Damage::KeyMisspelt) {
            // The quoted key is six characters and so is its replacement, so the file stays
            // well-formed JSON with one key missing. That leads to a repair rather than to a save
            // that cannot be read.
            text.replace(text.find("\"gems\""), 6, "\"gemz\"");
        } else {
            text = "{ torn";
        }
        FileSystem::Disk().Write(save, text);
        // With an empty backup there is no second copy to recover from, so the same torn save now
        // ends in a fresh shop.
        if (damage == Damage::TornWithoutBackup) FileSystem::Disk().Write(WithSuffix(save, ".bak"), "");
        game.Relaunch();

        EXPECT_EQ(game.TextOf("Menu save status"), message);
        EXPECT_FALSE(game.Find("Menu save status").Get<Text>()->Layout().truncated);
        game.Wait(16);
        EXPECT_EQ(game.TextOf("Menu save status"), game.App().SaveStatus());
    }
}

TEST(TitleMenu, ShowsANoticeWholeAndClearOfTheCardsAtEverySize) {
    const std::pair<const char*, ScreenMetrics> screens[] = {
        {"1600x1000", {}}, {"1366x768", {1366, 768}}, {"1024x768", {1024, 768}}, {"phone", Testing::PhoneScreen}};
    // A short notice keeps its line beside the promise; a long one may take the whole foot.
    const std::pair<std::string_view, bool> notices[] = {{"Your shop was recovered from its backup save.", true},
                                                         {LongestWelcome, false}};
    for (const auto& [screenName, screen] : screens) {
        TestGame game({.scene = Title, .screen = screen});
        // Texts are gathered from the menu's own tree, so other parts of the HUD do not count as
        // carriers or as neighbours.
        const UiRect& menu = game.Hud().MenuView()->Object();
        // Binding puts the authored texts back after the first refresh; the status line must not stay blank.
        EXPECT_EQ(game.TextOf("Menu save status"), game.App().SaveStatus()) << screenName;
        for (const auto& [notice, besidePromise] : notices) {
            const std::string where = fmt::format("{}, {} characters", screenName, notice.size());
            // The second notice is sent while the first still has its 16 seconds to run, so it
            // must replace the first and not wait behind it.
            game.Hud().Notify(std::string(notice), 16);
            game.Run();
            // Sorts the visible, non-empty texts into those that hold exactly this notice and the
            // rest. One carrier is required: none would mean the notice was cut or split, two that
            // it was shown twice.
            std::vector<const Text*> carriers, others;
            for (const Text* text : menu.FindAll<Text>(Search::ActiveOnly)) {
                if (!text->GetText().empty()) (text->GetText() == notice ? carriers : others).push_back(text);
            }
            ASSERT_EQ(carriers.size(), 1u) << where;
            const Text& shown = *carriers.front();
            const TextLayout& lines = shown.Layout();
            EXPECT_FALSE(lines.truncated) << where;
            // Counts characters, not bytes, as the layout does. Together with the truncation check
            // it proves that the whole notice was laid out.
            EXPECT_EQ(lines.visibleCharacters, Utf8::Length(notice)) << where;
            EXPECT_LE(lines.extent.x, shown.Object().Size().x + 0.01f) << where;
            // A long notice may be set smaller to fit, but not below 13.
            EXPECT_GE(lines.fontSize, 13) << where;

            const Rect painted = PaintedArea(shown);
            const Rect safe = screen.SafeAreaOrScreen();
            EXPECT_TRUE(painted.x >= safe.x && painted.y >= safe.y && painted.XMax() <= safe.XMax() &&
                        painted.YMax() <= safe.YMax())
                << where;
            for (const char* card : {"MainMenuManagersButton", "MainMenuBoutiqueButton", "MainMenuHelpButton"}) {
                EXPECT_FALSE(painted.Overlaps(game.Find(card).ScreenBounds())) << where << " over " << card;
            }
            for (const Text* other : others) {
                EXPECT_FALSE(painted.Overlaps(PaintedArea(*other))) << where << " over " << other->Object().Name();
            }
            // The short notice shares the foot with the promise, while the long one hides the
            // promise to take its room.
            EXPECT_EQ(game.Shows("Menu progress promise"), besidePromise) << where;
            if (besidePromise) {
                EXPECT_EQ(shown.Object().Name(), "Menu save status") << where;
            }
        }
        // When the notice ends, the status has its line again.
        game.Wait(16);
        EXPECT_EQ(game.TextOf("Menu save status"), game.App().SaveStatus()) << screenName;
        EXPECT_TRUE(game.Shows("Menu progress promise")) << screenName;
    }
}

TEST(TitleMenu, ShowsANoticeTooLongForTheFootInWholeSentencesByTurns) {
    std::vector<std::string> sentences;
    std::string notice;
    // Twelve long sentences are more than the phone's foot can hold at once, and the number in
    // each lets the test tell them apart.
    for (int n = 1; n <= 12; ++n) {
        sentences.push_back(
            fmt::format("Sentence {} of a notice that says far more than any save has ever needed to "
                        "say, so that it fills the foot of the title.",
                        n));
        notice += (notice.empty() ? "" : " ") + sentences.back();
    }
    TestGame game({.scene = Title, .screen = Testing::PhoneScreen});
    game.Hud().Notify(notice, 60);
    game.Run();
    std::set<std::string> seen;
    // Looks once a second through the notice's 60 seconds, so a turn has to stay up long enough to
    // be caught and all the turns have to fit in that time.
    for (int second = 0; second < 60; ++second) {
        const Text& shown = *game.Find("Menu long save status").Get<Text>();
        ASSERT_FALSE(shown.Layout().truncated) << second;
        const std::string part = shown.GetText();
        // A run of whole sentences, from one sentence's start to another's end.
        const std::size_t at = notice.find(part);
        // Being found in the notice makes the part one unbroken run. "Sentence " with its capital
        // and the full stop occur just at the ends of sentences, so the next check rules out a cut
        // in the middle.
        ASSERT_NE(at, std::string::npos) << part;
        EXPECT_TRUE(part.starts_with("Sentence ") && part.ends_with(".")) << part;
        for (const std::string& sentence : sentences) {
            // The number is followed by " of", so "Sentence 1 of" is not mistaken for a match
            // inside "Sentence 11 of".
            if (part.find(sentence) != std::string::npos) seen.insert(sentence);
        }
        game.Wait(1);
    }
    EXPECT_EQ(seen.size(), sentences.size());
}

TEST(TitleMenu, EveryButtonLeadsToItsPlace) {
    TestGame game({.scene = Title, .screen = Testing::PhoneScreen});
    const std::pair<const char*, Page> pages[] = {
        {"MainMenuSettingsButton", Page::Settings}, {"MainMenuAudioButton", Page::Settings},
        {"MainMenuSavesButton", Page::Cloud},       {"MainMenuManagersButton", Page::Managers},
        {"MainMenuBoutiqueButton", Page::Boutique}, {"MainMenuHelpButton", Page::Journal}};
    for (const auto& [button, page] : pages) {
        game.Click(button);
        EXPECT_TRUE(game.Hud().IsPageOpen(page)) << button;
        // Closes the page again, so that the next click lands on the menu.
        game.Press(Key::Escape);
    }
    game.Click("MainMenuNewShopButton");
    // A new shop is not begun by the click itself; it first asks, and Escape turns it down.
    EXPECT_TRUE(game.Hud().IsConfirmationOpen());
    game.Press(Key::Escape);

    // A disposed view must let go of its buttons and its picture: the click that follows opens no
    // map, and the library image has no texture left.
    game.Hud().MenuView()->DisposeView();
    game.Click("MainMenuWorldMapButton");
    EXPECT_FALSE(game.Hud().IsWorldMapOpen());
    EXPECT_EQ(game.Hud().MenuView()->LibraryImage()->GetTexture(), nullptr);
}

// Goes through the creator and the shop and back to the title. Objects left in the scene show in
// the count, and pictures kept alive by a forgotten owner show in the weak pointers.
TEST(TitleMenu, TwentyRoundTripsLeaveNothingBehind) {
    TestGame game({.scene = Title});
    const auto countObjects = [&game] {
        std::size_t count = 0;
        for (const auto& root : game.Scene().Roots()) count += root->FindAll<SceneObject>().size();
        return count;
    };
    const std::size_t objects = countObjects();
    for (int trip = 0; trip < 20; ++trip) {
        game.Click("MainMenuMasterButton");
        // Weak pointers watch the textures without owning them; a shared pointer here would itself
        // keep them alive and fail the check at the end of the trip.
        std::vector<std::weak_ptr<Texture>> painted;
        const auto remember = [&](const char* name) {
            painted.emplace_back(game.Find(name).Get<TextureImage>()->GetTexture());
            // The texture must be alive now, or its being gone after the trip would prove nothing.
            ASSERT_FALSE(painted.back().expired()) << name;
        };
        for (const char* name : {"Living scriptorium", "Shop manager live preview", "Choice portrait"}) remember(name);
        game.Press(Key::Escape);
        game.Click("MainMenuPlayButton");
        remember("Shop floor");
        game.Hud().ShowMainMenu();
        game.Settle();

        ASSERT_TRUE(game.Hud().IsMainMenuOpen());
        ASSERT_FALSE(game.App().IsSplashShowing());
        ASSERT_EQ(countObjects(), objects);
        for (const auto& texture : painted) ASSERT_TRUE(texture.expired());
    }
}

TEST(Splash, FadesInHoldsFadesOutAndEndsOnce) {
    TestGame game({.scene = Title});
    HalvernSplashView& splash = SplashOf(game);
    int finished = 0;
    const auto count = [&finished] { ++finished; };
    // The record of having shown the splash belongs to the launch, not to the view, so it is
    // cleared before the test counts on a first showing.
    HalvernSplashView::ResetLaunch();
    // Passing true skips the splash: the callback still runs, which is the first count, but the
    // launch is not marked as having shown it.
    EXPECT_FALSE(splash.PlayOnce(count, true));
    EXPECT_FALSE(HalvernSplashView::HasShownThisLaunch());

    ASSERT_TRUE(splash.PlayOnce(count, false));
    // A second start while the splash runs is refused by an exception, and its callback is not
    // counted.
    EXPECT_THROW(splash.PlayOnce(count, false), InvalidOperationException);
    const double start = game.Scene().Time();
    // Half way in at 0.08 s, full from 0.2 to 0.98 s, half way out at 1.1 s. Frames pass these
    // moments by a little, hence the tolerance of 0.1.
    for (const auto& [seconds, alpha] : {std::pair{0.08, 0.5}, {0.2, 1}, {0.98, 1}, {1.1, 0.5}}) {
        while (game.Scene().Time() - start < seconds) game.Run();
        EXPECT_NEAR(splash.group->alpha, alpha, 0.1) << seconds;
    }
    EXPECT_EQ(finished, 1);
    // Carries the time to about 1.22 s, past the end of the fade. The count goes from 1 to 2
    // there, and to 3 when a later call is turned away but still calls back.
    game.Wait(0.12);
    EXPECT_FALSE(splash.IsShowing());
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(splash.PlayOnce(count, false));
    EXPECT_EQ(finished, 3);
}

TEST(Splash, OutlastsASlowFrame) {
    TestGame game({.scene = Title, .showSplash = true});
    // The jump is longer than the whole splash, about 1.2 s in the test above. Fades that followed
    // the clock blindly would be over after this one frame.
    game.Machine().clock.Advance(2);
    game.Run(2);
    EXPECT_TRUE(game.App().IsSplashShowing());
}

TEST(Splash, TheInputThatSkipsItNeverReachesTheMenu) {
    for (const bool byKey : {true, false}) {
        TestGame game({.scene = Title, .screen = Testing::PhoneScreen, .showSplash = true});
        // The press lands right over the Play button under the splash, and Enter would act on the
        // same button through its focus. Had either got through, the menu would no longer be open.
        const Vec2 play = game.Find("MainMenuPlayButton").ScreenCenter();
        ASSERT_TRUE(game.App().IsSplashShowing());
        if (byKey) {
            game.Press(Key::Enter);
        } else {
            Testing::UsePointer(game.Scene(), PointerInput::Action::Down, play);
            // Pressing down does not yet end the splash; it goes once the pointer is released.
            EXPECT_TRUE(game.App().IsSplashShowing());
            game.Run();
            Testing::UsePointer(game.Scene(), PointerInput::Action::Up, play);
            game.Settle();
        }
        EXPECT_FALSE(game.App().IsSplashShowing());
        EXPECT_TRUE(game.Hud().IsMainMenuOpen());
        EXPECT_EQ(game.Focused(), "MainMenuPlayButton");
    }
}

TEST(CharacterCreator, OnlySaveKeepsTheDraft) {
    TestGame game({.scene = Title});
    const Core::ArcaneMasterState before = game.Game().State().arcaneMaster;
    // The order of the clicks matters: robes and hats are picked after opening tab 1, familiars
    // after opening tab 2.
    const auto dress = [&game] {
        for (const char* button : {"MainMenuMasterButton", "MasterSkin2Button", "MasterHair7Button",
                                   "MasterHairStyle8Button", "CreatorTab1Button", "MasterRobe3Button",
                                   "MasterHat4Button", "CreatorTab2Button", "MasterFamiliar1Button"}) {
            game.Click(button);
        }
    };
    dress();
    game.Click("CreatorCancelButton");
    EXPECT_EQ(game.Game().State().arcaneMaster, before);
    EXPECT_EQ(game.Focused(), "MainMenuPlayButton");

    dress();
    game.Click("MasterNameInput");
    // The size is in bytes, which is never fewer than the characters, so the field is sure to end
    // up empty. An empty name then bars saving.
    for (std::size_t letter = 0; letter < before.name.size(); ++letter) game.Press(Key::Backspace);
    EXPECT_FALSE(game.IsUsable("SaveMasterButton"));
    // The name is cut to 20 characters, dropping "xyz". Those 20 take 26 bytes in UTF-8, so a
    // limit counted in bytes would cut it sooner.
    game.Type("Éloïse Müller Søreñöxyz");
    game.Click("SaveMasterButton");
    EXPECT_FALSE(game.Hud().IsCharacterCreatorOpen());
    game.Relaunch();
    // Read back from disk after the relaunch. The numbers follow the buttons in the order skin 2,
    // hair 7, robe 3, hat 4, familiar 1, with hairstyle 8 last.
    EXPECT_EQ(game.Game().State().arcaneMaster,
              (Core::ArcaneMasterState{"Éloïse Müller Søreñö", "Shop Manager", 2, 7, 3, 4, 1, 8}));
}

TEST(CharacterCreator, AFailedSaveKeepsTheDraftForAnotherTry) {
    TestGame game({.scene = Title});
    game.Click("MainMenuMasterButton");
    game.Click("MasterHairStyle3Button");
    // A folder where the save is first written makes saving fail.
    const auto obstacle = WithSuffix(game.App().SavePath(), ".tmp");
    std::filesystem::create_directories(obstacle / "in the way");
    game.Click("SaveMasterButton");
    EXPECT_TRUE(game.TextOf("Creator status").starts_with("Couldn't save your manager."));
    // A save that fails must leave the running game's manager alone too, not just the file.
    EXPECT_NE(game.Game().GetMasterOption(Core::MasterPart::HairStyle), 3);

    std::filesystem::remove_all(obstacle);
    // Hairstyle 3 is not picked again, so this save can succeed with it only if the creator kept
    // the draft.
    game.Click("SaveMasterButton");
    EXPECT_EQ(game.Game().GetMasterOption(Core::MasterPart::HairStyle), 3);
    EXPECT_EQ(game.Focused(), "MainMenuPlayButton");
}

TEST(CharacterCreator, AHatShowsOnThePetsButNotOnTheHairstyles) {
    TestGame game({.scene = Title});
    game.Click("MainMenuMasterButton");
    // Copies the pixels out, so that the earlier picture can still be compared after the button is
    // repainted. It also reads buttons on tabs that are not open, as with the pet before any tab
    // is clicked.
    const auto thumbnail = [&game](const char* button) {
        const auto pixels = game.Hud().Object().Find<UiRect>(button)->Find<TextureImage>()->GetTexture()->Pixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const auto hairstyle = thumbnail("MasterHairStyle3Button");
    const auto pet = thumbnail("MasterFamiliar2Button");
    game.Click("CreatorTab1Button");
    game.Click("MasterHat2Button");
    EXPECT_TRUE(thumbnail("MasterHairStyle3Button") == hairstyle);
    EXPECT_FALSE(thumbnail("MasterFamiliar2Button") == pet);
}

}  // namespace
}  // namespace Quorvel::UI
