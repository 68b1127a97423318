// The built game as a process of its own, on a data folder that the test owns.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <random>

#include "Application/SampleShops.h"
#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

class GameProcess {
public:
    GameProcess(const Path& dataHome, const Path& log, std::vector<const char*> arguments = {"--batch"}) : id_(fork()) {
        if (id_ < 0) throw std::runtime_error("The game could not be started.");
        if (id_ > 0) return;
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(display);
        arguments.insert(arguments.begin(), "quorvel");
        arguments.push_back(nullptr);
        execv(QUORVEL_PROGRAM, const_cast<char**>(arguments.data()));
        _exit(127);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (id_ > 0) End(SIGKILL);
    }

    /// The exit code, or -1 for a death by signal.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Freeze() const { kill(id_, SIGSTOP); }
    int End(int signal) {
        kill(id_, signal);
        return Wait();
    }

private:
    pid_t id_;
};

/// Hears of changes in a folder from its construction on.
class FolderWatch {
public:
    FolderWatch(const Path& folder, std::uint32_t changes) { inotify_add_watch(descriptor_, folder.c_str(), changes); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(descriptor_); }

    /// False if nothing of the kind happens to the file for a minute.
    bool WaitFor(const Path& file) const {
        pollfd waiting{descriptor_, POLLIN, 0};
        std::array<char, 4096> events{};
        const std::string name = file.filename().string() + '\0';
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            if (poll(&waiting, 1, 1000) <= 0) continue;
            const auto size = read(descriptor_, events.data(), events.size());
            if (size > 0 && std::string_view(events.data(), size).find(name) != std::string_view::npos) return true;
        }
        return false;
    }

private:
    int descriptor_ = inotify_init1(IN_CLOEXEC);
};

class Program : public testing::Test {
protected:
    Program() { disk.CreateFolder(folder); }

    void Store(const Core::SaveState& state) { disk.Write(save, Core::ToIndentedJson(state)); }

    FileSystem& disk = FileSystem::Disk();
    TempFolder home;
    Path log = home / "log.txt";
    Path folder = home / "quorvel";
    Path save = folder / "shop-save-v7.json";
};

TEST_F(Program, CreditsTheTimeAwayAndSavesAgainWhenToldToQuit) {
    Core::SaveState state = ShopWith(5);
    state.lastSavedUtcTicks = SystemUtcNow() - 600 * TicksPerSecond;
    Store(state);
    const FolderWatch watch(folder, IN_MOVED_TO);
    GameProcess game(home.Get(), log);
    ASSERT_TRUE(watch.WaitFor(save));
    const UtcTicks beforeQuitting = SystemUtcNow();
    EXPECT_EQ(game.End(SIGTERM), 0);

    const Core::SaveState saved = ReadSave(disk, save);
    EXPECT_GE(saved.offlineSummary.value().simulatedSeconds, 600);
    EXPECT_GT(saved.gold, state.gold);
    EXPECT_GE(saved.lastSavedUtcTicks, beforeQuitting);
}

TEST_F(Program, KilledWhileItSavesItLeavesAWholeShopAndAWholeBackup) {
    Store(ShopWith(5));
    const Path backup = WithSuffix(save, ".bak");
    disk.Write(backup, disk.Read(save));
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        // Every other kill aims at the short moment after the backup is made, when the save itself is replaced.
        const bool late = round % 2 == 1;
        // A kill may leave both names on one file, and a rename between those raises no event.
        if (late) disk.WriteAtomically(backup, disk.Read(backup));
        const FolderWatch watch(folder, late ? IN_MOVED_TO : IN_CREATE);
        GameProcess game(home.Get(), log);
        ASSERT_TRUE(watch.WaitFor(late ? backup : WithSuffix(save, ".tmp")));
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
    GameProcess first(home.Get(), home / "first.txt");
    ASSERT_TRUE(watch.WaitFor(save));
    first.Freeze();  // So that any change from here on is the second copy's.
    const std::string before = disk.Read(save);

    EXPECT_EQ(GameProcess(home.Get(), log).Wait(), 1);
    EXPECT_THAT(disk.Read(log), testing::MatchesRegex("[^\n]*Quorvel is already running[^\n]*\n"));
    EXPECT_EQ(disk.Read(save), before);
}

TEST_F(Program, BadInputGetsOneSentenceAndAFailure) {
    const Path damaged = home / "damaged";
    disk.CreateFolder(damaged / "Scenes");
    disk.Write(damaged / "Scenes/Bootstrap.json", "{\"objects\": [");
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
    EXPECT_EQ(disk.Kind(save), PathKind::Missing);
}

}  // namespace
}  // namespace Quorvel::Testing
