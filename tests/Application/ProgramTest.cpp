// The built game as a process of its own, on a data folder that the test owns.

#include <gmock/gmock.h>

#include <chrono>
#include <random>

#include "Application/SampleShops.h"
#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/GameProcess.h"
#include "Support/NamedPipe.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

class Program : public testing::Test {
protected:
    Program() { disk.CreateFolder(folder); }

    void Store(const Core::SaveState& state) { disk.Write(save, Core::ToIndentedJson(state)); }

    FileSystem& disk = FileSystem::Disk();
    // Declared before the paths below, since members are initialised in this order and each path
    // is built from it.
    TempFolder home;
    Path log = home / "log.txt";
    Path folder = home / "quorvel";
    Path save = folder / "shop-save-v7.json";
};

TEST_F(Program, CreditsTheTimeAwayAndSavesAgainWhenToldToQuit) {
    Core::SaveState state = ShopWith(5);
    state.lastSavedUtcTicks = SystemUtcNow() - 600 * TicksPerSecond;
    Store(state);
    // The watch starts before the game, or a quick first save could pass unseen. IN_MOVED_TO
    // reports a name that arrives by a rename, so the file is complete by then.
    const FolderWatch watch(folder, IN_MOVED_TO);
    GameProcess game(home.Get(), log);
    ASSERT_TRUE(watch.WaitFor(save));
    // Taken after the first save was seen. A stored time at or past this moment can therefore only
    // come from a second save, made on quitting.
    const UtcTicks beforeQuitting = SystemUtcNow();
    EXPECT_EQ(game.End(SIGTERM), 0);

    const Core::SaveState saved = ReadSave(disk, save);
    EXPECT_GE(saved.offlineSummary.value().simulatedSeconds, 600);
    EXPECT_GT(saved.gold, state.gold);
    EXPECT_GE(saved.lastSavedUtcTicks, beforeQuitting);
}

TEST_F(Program, PipesInPlaceOfItsFilesNeitherStopItNorKeepItFromQuitting) {
    // Opening a pipe to read normally blocks until someone opens it to write, so a game that
    // opened one of these like a plain file would hang.
    const NamedPipe savePipe(save);
    const NamedPipe preferencesPipe(folder / "preferences.json");
    const NamedPipe lockPipe(folder / "quorvel.lock");
    const FolderWatch watch(folder, IN_MOVED_TO);
    GameProcess game(home.Get(), log);
    ASSERT_TRUE(watch.WaitFor(save));
    game.Signal(SIGTERM);
    // The wait is bounded so that a hanging game fails the test instead of stopping it.
    EXPECT_EQ(game.WaitUpTo(std::chrono::seconds(10)), 0);
    EXPECT_FALSE(savePipe.SomebodyWaited() || preferencesPipe.SomebodyWaited() || lockPipe.SomebodyWaited());
}

TEST_F(Program, KilledWhileItSavesItLeavesAWholeShopAndAWholeBackup) {
    Store(ShopWith(5));
    const Path backup = WithSuffix(save, ".bak");
    // Both files exist from the first round, so the checks below hold however early the kill
    // comes. Later rounds start from what the last kill left.
    disk.Write(backup, disk.Read(save));
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // Every other kill aims at the short moment after the backup is made, when the save itself is replaced.
        const bool late = round % 2 == 1;
        // A kill may leave both names on one file, and a rename between those raises no event.
        if (late) disk.WriteAtomically(backup, disk.Read(backup));
        // Even rounds wait for the temporary file to be created, odd ones for the backup to be
        // renamed into place.
        const FolderWatch watch(folder, late ? IN_MOVED_TO : IN_CREATE);
        GameProcess game(home.Get(), log);
        ASSERT_TRUE(watch.WaitFor(late ? backup : WithSuffix(save, ".tmp")));
        // Up to 99 microseconds after the backup appears, or up to 3999 after the temporary file
        // does, so the kills spread over the steps of a save.
        const auto delay = std::chrono::microseconds(random() % (late ? 100 : 4000));
        const auto killAt = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < killAt) {
            // A sleep would overshoot.
        }
        game.End(SIGKILL);
        ASSERT_EQ(ReadSave(disk, save).gems, 5) << round;
        ASSERT_EQ(ReadSave(disk, backup).gems, 5) << round;
    }
}

TEST_F(Program, ASecondCopySaysSoAndLeavesTheSaveAlone) {
    const FolderWatch watch(folder, IN_MOVED_TO);
    // The first copy logs to a file of its own, which leaves the other log to the second copy
    // alone.
    GameProcess first(home.Get(), home / "first.txt");
    ASSERT_TRUE(watch.WaitFor(save));
    first.Freeze();  // So that any change from here on is the second copy's.
    const std::string before = disk.Read(save);

    EXPECT_EQ(GameProcess(home.Get(), log).Wait(), 1);
    // The whole log must match, and neither wildcard crosses a line end, so exactly one line is
    // allowed.
    EXPECT_THAT(disk.Read(log), testing::MatchesRegex("[^\n]*Quorvel is already running[^\n]*\n"));
    EXPECT_EQ(disk.Read(save), before);
}

TEST_F(Program, BadInputGetsOneSentenceAndAFailure) {
    const Path damaged = home / "damaged";
    disk.CreateFolder(damaged / "Scenes");
    disk.Write(damaged / "Scenes/Bootstrap.json", "{\"objects\": [");
    // Each entry pairs arguments with a part of the expected complaint. The screen sizes cover a
    // missing part, a zero width and a number beyond 32 bits; the safe area ends in a stray comma,
    // and "nan" is text that common number parsers accept.
    std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--batch", "--screen", "1600"}, "--screen takes WxH"},
        {{"--batch", "--screen", "0x1000"}, "--screen takes WxH"},
        {{"--batch", "--screen", "99999999999x1"}, "--screen takes WxH"},
        {{"--batch", "--screen"}, "--screen"},
        {{"--batch", "--safe-area", "0,0,10,10,"}, "--safe-area takes X,Y,W,H"},
        {{"--batch", "--dpi", "nan"}, "--dpi takes N"},
        {{"--batch", "--assets", "/no/such/folder"}, "/no/such/folder does not exist"},
        {{"--batch", "--assets", damaged.c_str()}, "Scenes/Bootstrap is damaged"},
    };
    // With a graphics card, a console without a desktop may still be a display.
    if (!std::filesystem::exists("/dev/dri")) cases.push_back({{}, "no display"});

    for (const auto& [arguments, complaint] : cases) {
        EXPECT_EQ(GameProcess(home.Get(), log, arguments).Wait(), 1) << complaint;
        EXPECT_THAT(disk.Read(log), testing::MatchesRegex("[^\n]*" + complaint + "[^\n]*\\.\n"));
    }
    // Not one of the failed starts got as far as writing a save.
    EXPECT_EQ(disk.Kind(save), PathKind::Missing);
}

}  // namespace
}  // namespace Quorvel::Testing
