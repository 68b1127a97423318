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
    // Closed on exec, or a browser opened from the game would keep the lock. A file in the folder needs no more than
    // saving does, whatever the folder's mode; the folder itself is what earlier versions of the game lock.
    descriptors_ = {open((folder / FileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600),
                    open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (const int descriptor : descriptors_) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) heldElsewhere_ = true;
    }
}

FolderLock::~FolderLock() {
    for (const int descriptor : descriptors_) {
        if (descriptor >= 0) close(descriptor);
    }
}

}  // namespace Quorvel
