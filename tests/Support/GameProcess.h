#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "Base/FileSystem.h"

namespace Quorvel::Testing {

/// Whether the game is shown: on no display, or in a window on the test's own, whose news also goes to the log.
enum class GameDisplay { None, Window };

/// The built game as a process of its own. Its standard error goes to `log`.
class GameProcess {
public:
    GameProcess(const Path& dataHome, const Path& log, std::vector<const char*> arguments = {"--batch"},
                GameDisplay display = GameDisplay::None)
        : id_(fork()) {
        if (id_ < 0) throw std::runtime_error("The game could not be started.");
        if (id_ > 0) return;
        const int logged = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(logged, STDERR_FILENO);
        if (display == GameDisplay::Window) dup2(logged, STDOUT_FILENO);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        if (display == GameDisplay::None)
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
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
        return Ended(status);
    }
    /// The same, or none if the game still runs after `patience`.
    std::optional<int> WaitUpTo(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(id_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        id_ = 0;
        return Ended(status);
    }
    /// The signal that the game died of, once a wait has given -1.
    int DeathSignal() const { return deathSignal_; }
    void Freeze() const { kill(id_, SIGSTOP); }
    void Signal(int signal) const { kill(id_, signal); }
    int End(int signal) {
        kill(id_, signal);
        return Wait();
    }

private:
    int Ended(int status) {
        deathSignal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t id_;
    int deathSignal_ = 0;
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

}  // namespace Quorvel::Testing
