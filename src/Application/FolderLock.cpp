#include "Application/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Base/Errors.h"
#include "Base/Log.h"

namespace Quorvel {
namespace {

std::string_view Describe(mode_t mode) {
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "not a plain file";
}

/// The lock file, if it is a plain file of the folder's own. A link is never followed, so nothing is made where it
/// leads, and a pipe is opened without waiting for a writer and then let go. `failure` tells why there is none.
int OpenLockFile(const Path& path, std::string& failure) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat status {};
    if (descriptor < 0) {
        failure = errno == ELOOP ? "it is a link" : std::strerror(errno);
    } else if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = fmt::format("it is {}", Describe(status.st_mode));
        close(descriptor);
    } else {
        return descriptor;
    }
    LogWarning(
        fmt::format("The lock file '{}' is not used, as {}; the folder alone is locked.", path.string(), failure));
    return -1;
}

}  // namespace

int FolderLock::TryLock(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

FolderLock::FolderLock(const Path& folder, Locker locker) {
    try {
        FileSystem::Disk().CreateFolder(folder);
    } catch (const IOException& error) {
        LogWarning(error.what());
        return;
    }
    const Path file = folder / FileName;
    std::string failure;
    // Closed on exec, or a browser opened from the game would keep the lock. A file in the folder needs no more than
    // saving does, whatever the folder's mode; the folder itself is what earlier versions of the game lock.
    descriptors_[0] = OpenLockFile(file, failure);
    descriptors_[1] = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptors_[1] < 0) failure = std::strerror(errno);
    bool locked = false;
    for (const int descriptor : descriptors_) {
        if (descriptor < 0) continue;
        const int error = locker(descriptor);
        if (error == 0) {
            locked = true;
        } else if (error == EWOULDBLOCK) {
            heldElsewhere_ = true;
        } else {
            failure = std::strerror(error);  // What the file system says of locks matters more than a failed open.
        }
    }
    if (locked || heldElsewhere_) return;
    LogWarning(fmt::format("The folder '{}' could not be locked: {}.", folder.string(), failure));
    warning_ = fmt::format(
        "Your save folder could not be locked: {}. A second copy of the game on it could write over this one.",
        failure);
}

FolderLock::~FolderLock() {
    for (const int descriptor : descriptors_) {
        if (descriptor >= 0) close(descriptor);
    }
}

}  // namespace Quorvel
