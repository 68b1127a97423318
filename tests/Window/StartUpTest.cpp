// The built game in a window, started as a returning player starts it. While the window opens, the title's scene and
// pictures are read on one thread, and the shop and its time away on another.

#include <gtest/gtest.h>

#include <chrono>

#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/GameProcess.h"
#include "Support/Shops.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

constexpr double EightHours = 8 * 3600;

/// Whether the game logs a line with that text before it ends, within two minutes, which a slow build may need.
bool LogsBeforeItEnds(GameProcess& game, const Path& log, std::string_view text) {
    FileSystem& disk = FileSystem::Disk();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (disk.Kind(log) != PathKind::Missing && disk.Read(log).find(text) != std::string::npos) return true;
        if (game.WaitUpTo(std::chrono::milliseconds(50))) return false;
    }
    return false;
}

TEST(StartUp, ALateShopLeftEightHoursAgoOpensOnTheTitleAndQuitsCleanly) {
    FileSystem& disk = FileSystem::Disk();
    const TempFolder home;
    const Path save = home / "quorvel/shop-save-v7.json";
    const Path log = home / "log.txt";
    disk.CreateFolder(save.parent_path());
    Core::SaveState late = CappedShop();
    late.lastSavedUtcTicks = SystemUtcNow() - static_cast<UtcTicks>(EightHours) * TicksPerSecond;
    disk.Write(save, Core::ToIndentedJson(late));

    GameProcess game(home.Get(), log, {}, GameDisplay::Window);
    ASSERT_TRUE(LogsBeforeItEnds(game, log, "Scenes/MainMenu is on screen")) << disk.Read(log);
    const UtcTicks beforeQuitting = SystemUtcNow();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitUpTo(std::chrono::minutes(1)), 0) << disk.Read(log);

    const Core::SaveState saved = ReadSave(disk, save);
    EXPECT_EQ(saved.offlineSummary.value().simulatedSeconds, EightHours);
    EXPECT_GE(saved.lastSavedUtcTicks, beforeQuitting);
}

}  // namespace
}  // namespace Quorvel::Testing
