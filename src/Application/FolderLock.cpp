#include "Application/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "Base/Errors.h"
#include "Base/Log.h"

namespace Quorvel {

FolderLock::FolderLock(const Path& folder) {
    try {
        FileSystem::Disk().CreateFolder(folder);
    } catch (const IOException& error) {
        LogWarning(error.what());
        return;
    }
    // Closed on exec, or a browser opened from the game would keep the lock.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    heldElsewhere_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace Quorvel
