#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Base/FileSystem.h"

namespace Quorvel::Testing {

/// A named pipe with no writer. Whoever opens it to read would wait for good, so after two seconds a writer comes
/// and goes to let them go, and the pipe notes that somebody waited.
class NamedPipe {
public:
    explicit NamedPipe(Path path) : path_(std::move(path)) {
        mkfifo(path_.c_str(), 0600);
        releaser_ = std::jthread([this](const std::stop_token& stop) {
            const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (std::chrono::steady_clock::now() < patience) continue;
                // Opens a pipe only while a reader has it open. Once the pipe is moved, another file may take its name.
                if (const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
                    struct stat status {};
                    if (fstat(writer, &status) == 0 && S_ISFIFO(status.st_mode)) somebodyWaited_ = true;
                    close(writer);
                }
            }
        });
    }

    bool SomebodyWaited() const { return somebodyWaited_; }

private:
    Path path_;
    std::atomic<bool> somebodyWaited_ = false;
    std::jthread releaser_;
};

}  // namespace Quorvel::Testing
