// A restless player on the real screens. `TestGame` throws for any error the game logs.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "Application/SaveReader.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/DrawList.h"
#include "Support/TestGame.h"

namespace Quorvel::Testing {
namespace {

// Makes one random move per call of `Act` and keeps no model of the game, so any move may follow
// any other. The caller decides what counts as a failure.
class RestlessPlayer {
public:
    RestlessPlayer(TestGame& game, unsigned seed) : game_(game), random_(seed) {}

    /// Waits for nothing, so input also lands on fading rooms, sliding drawers and loading scenes.
    void Act() {
        // Out of 100 moves, about 55 tap a control, 13 click anywhere, 4 send a lone pointer
        // action, 22 press a key, 2 type, 3 resize and 1 moves the clock.
        const int roll = Below(100);
        if (roll < 55) {
            TapAControl();
        } else if (roll < 68) {
            ClickAt(game_.Scene(), AnyPoint());
        } else if (roll < 72) {
            UsePointer(game_.Scene(), static_cast<PointerInput::Action>(Below(4)), AnyPoint());
        } else if (roll < 94) {
            // Keys are drawn by number up to and including `Key::Delete`, so a key added after it
            // would not be pressed.
            PressKey(game_.Scene(), static_cast<Key>(Below(static_cast<int>(Key::Delete) + 1)), Below(4) == 0);
        } else if (roll < 96) {
            // Accents, markup with format signs, a blank, wide characters and a byte that is not
            // valid UTF-8.
            const char* const words[] = {"Zoë", "<b>{}%s", " ", "語✦", "\xFF"};
            const InputEvent typed[] = {TypedText{words[Below(std::ssize(words))]}};
            game_.Scene().RunFrame(typed);
        } else if (roll < 99) {
            Resize();
        } else {
            game_.Machine().clock.Advance(Below(16));
        }
        // Zero frames is a possible draw, so two moves can meet the same frame.
        game_.Run(Below(3));
        // Nobody reads the list; building it runs the drawing code on whatever state the move
        // left.
        BuildDrawList(game_.Scene(), drawn_);
    }

private:
    // The limit must be above zero, as a remainder by zero is undefined.
    int Below(std::ptrdiff_t limit) { return static_cast<int>(random_() % limit); }

    Vec2 AnyPoint() {
        const ScreenMetrics& screen = game_.Scene().Screen();
        return {Below(screen.width), Below(screen.height)};
    }

    void TapAControl() {
        auto controls = game_.Scene().FindAll<Control>();
        // Those the keyboard can reach are the frontmost layer's; tapping others would only close it again.
        std::erase_if(controls,
                      [](const Control* c) { return !c->IsUsable() || c->GetNavigation() == Navigation::None; });
        if (!controls.empty()) ClickAt(game_.Scene(), controls[Below(std::ssize(controls))]->Object().ScreenCenter());
    }

    void Resize() {
        // The added 1 keeps both sides above zero, which `AnyPoint` needs for its draws.
        const ScreenMetrics screens[] = {{}, PhoneScreen, {1280, 720}, {1, 1}, {1 + Below(3000), 1 + Below(2000)}};
        game_.Machine().display.metrics = screens[Below(std::ssize(screens))];
    }

    TestGame& game_;
    std::mt19937 random_;
    DrawList drawn_;
};

void PlayAtRandom(GameOptions options, unsigned seed) {
    TestGame game(std::move(options));
    RestlessPlayer player(game, seed);
    std::set<int> pagesSeen;
    for (int move = 0; move < 5000; ++move) {
        // Ends the run at the first error and names the move, which the fixed seed helps to reach
        // again.
        ASSERT_NO_THROW(player.Act()) << "move " << move;
        // A move can leave the game without a HUD, so its presence is tested before each look.
        for (int page = 0; page < UI::PageCount && game.App().Hud(); ++page) {
            if (game.Hud().IsPageOpen(static_cast<UI::Page>(page))) pagesSeen.insert(page);
        }
    }
    EXPECT_GE(pagesSeen.size(), 9u) << "The player got stuck somewhere.";

    const Path file = game.App().SavePath();
    // Shared ownership keeps the played state readable after the game has quit, to compare with
    // the file.
    const auto played = game.App().SharedGame();
    game.Quit();
    EXPECT_EQ(Core::Economy(ReadSave(FileSystem::Disk(), file)).State().gold, played->State().gold);
    EXPECT_TRUE(game.Machine().errors.empty());
}

TEST(RandomInput, FromTheFirstLaunch) {
    PlayAtRandom({.save = std::nullopt, .scene = Runtime::ShopSceneKind::MainMenu, .showSplash = true}, 1);
}

// Ample money keeps purchases within reach, and the ten minutes away come before the first move.
TEST(RandomInput, InAYoungShopWithMoneyToSpend) {
    Core::SaveState rich = OpenShop();
    rich.gold = 1e12;
    rich.gems = rich.essence = 5000;
    PlayAtRandom({.save = rich, .secondsAway = 600}, 2);
}

TEST(RandomInput, InAFullShop) {
    PlayAtRandom({.save = CappedShop(), .screen = PhoneScreen}, 3);
}

TEST(RandomInput, InTheClassicLayout) {
    PlayAtRandom({.classic = true}, 4);
}

}  // namespace
}  // namespace Quorvel::Testing
