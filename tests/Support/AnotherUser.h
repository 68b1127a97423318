#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "Base/FileSystem.h"

namespace Quorvel::Testing {

/// What `AsAnotherUser` returns when no other user could be taken on.
inline constexpr int NoOtherUser = 77;

#define SKIP_WITHOUT_ANOTHER_USER(result) \
    if ((result) == NoOtherUser) GTEST_SKIP() << "No user whom the modes of files bind could be taken on."

/// Runs `trial` in a process of its own as a user bound by the modes of files, who owns `folder` and all in it. Root
/// reads and writes whatever a mode says, so a root test hands the folder to the user "nobody" and becomes it. Returns
/// what `trial` returns, -1 if it died, or `NoOtherUser`.
inline int AsAnotherUser(const Path& folder, const std::function<int()>& trial) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0) {
            constexpr uid_t Nobody = 65534;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) _exit(NoOtherUser);
            }
            if (chown(folder.c_str(), Nobody, Nobody) != 0 || setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 ||
                setuid(Nobody) != 0) {
                _exit(NoOtherUser);
            }
        }
        _exit(trial());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return NoOtherUser;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Quorvel::Testing
