// The built game in a window, started as a returning player starts it. While the window opens, the title's scene and
// pictures are read on one thread, and the shop and its time away on another.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <list>
#include <random>
#include <thread>

#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/GameProcess.h"
#include "Support/Shops.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

using std::chrono::milliseconds;
using Stopwatch = std::chrono::steady_clock;

constexpr double EightHours = 8 * 3600;

/// Whether the game logs a line with that text before it ends, within two minutes, which a slow build may need.
bool LogsBeforeItEnds(GameProcess& game, const Path& log, std::string_view text) {
    FileSystem& disk = FileSystem::Disk();
    const auto deadline = Stopwatch::now() + std::chrono::minutes(2);
    while (Stopwatch::now() < deadline) {
        if (disk.Kind(log) != PathKind::Missing && disk.Read(log).find(text) != std::string::npos) return true;
        if (game.WaitUpTo(milliseconds(50))) return false;
    }
    return false;
}

/// A player's folder holding a late shop last saved eight hours ago.
struct ReturningPlayer {
    ReturningPlayer() {
        FileSystem& disk = FileSystem::Disk();
        late.lastSavedUtcTicks = SystemUtcNow() - static_cast<UtcTicks>(EightHours) * TicksPerSecond;
        disk.CreateFolder(save.parent_path());
        disk.Write(save, Core::ToIndentedJson(late));
    }

    GameProcess Start() const { return GameProcess(home.Get(), log, {}, GameDisplay::Window); }
    std::string Log() const { return FileSystem::Disk().Read(log); }

    const TempFolder home;
    const Path save = home / "quorvel/shop-save-v7.json";
    const Path log = home / "log.txt";
    Core::SaveState late = CappedShop();
};

TEST(StartUp, ALateShopLeftEightHoursAgoOpensOnTheTitleAndQuitsCleanly) {
    const ReturningPlayer player;
    GameProcess game = player.Start();
    ASSERT_TRUE(LogsBeforeItEnds(game, player.log, "Scenes/MainMenu is on screen")) << player.Log();
    const UtcTicks beforeQuitting = SystemUtcNow();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitUpTo(std::chrono::minutes(1)), 0) << player.Log();

    const Core::SaveState saved = ReadSave(FileSystem::Disk(), player.save);
    EXPECT_EQ(saved.offlineSummary.value().simulatedSeconds, EightHours);
    EXPECT_GE(saved.lastSavedUtcTicks, beforeQuitting);
}

// A quit can come while the window opens, the title is read or the time away is credited, and the signal may then
// land on any of the game's threads. Each start is quit at a random moment of its first 0.8 s, a few at a time. One
// quit so early that the game does not catch the signal yet ends it by the signal, before anything is written.
TEST(StartUp, AQuitAtAnyMomentOfTheStartEndsTheGameAndKeepsTheShopAndItsTimeAway) {
    constexpr int Starts = 20;
    constexpr int AtOnce = 5;
    const unsigned seed = std::random_device()();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(200, 800);

    int uncaught = 0, credited = 0;
    struct Start {
        ReturningPlayer player;
        std::string written = FileSystem::Disk().Read(player.save);
        std::optional<GameProcess> game;
        Stopwatch::time_point quitAt;
    };
    for (int begun = 0; begun < Starts; begun += AtOnce) {
        std::list<Start> starts(std::min(AtOnce, Starts - begun));
        for (Start& start : starts) {
            start.quitAt = Stopwatch::now() + milliseconds(moment(random));
            start.game.emplace(start.player.home.Get(), start.player.log, std::vector<const char*>{},
                               GameDisplay::Window);
        }
        std::vector<Start*> byMoment;
        for (Start& start : starts) byMoment.push_back(&start);
        std::ranges::sort(byMoment, {}, &Start::quitAt);
        for (Start* start : byMoment) {
            std::this_thread::sleep_until(start->quitAt);
            start->game->Signal(SIGTERM);
        }
        for (Start& start : starts) {
            const std::optional<int> ended = start.game->WaitUpTo(std::chrono::minutes(1));
            const std::string saved = FileSystem::Disk().Read(start.player.save);
            if (ended == -1 && start.game->DeathSignal() == SIGTERM) {
                EXPECT_EQ(saved, start.written);
                ++uncaught;
                continue;
            }
            EXPECT_EQ(ended, 0) << start.player.Log();
            // Either the shop was left as it was, to be credited at the next start, or it was credited once.
            if (saved == start.written) continue;
            const Core::SaveState shop = ReadSave(FileSystem::Disk(), start.player.save);
            EXPECT_EQ(shop.counter.level, start.player.late.counter.level);
            EXPECT_EQ(shop.offlineSummary.value().simulatedSeconds, EightHours) << start.player.Log();
            ++credited;
        }
    }
    std::printf("Of %d quits, %d came before the game caught the signal and %d after it had saved the time away.\n",
                Starts, uncaught, credited);
}

}  // namespace
}  // namespace Quorvel::Testing
