#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Base/FileSystem.h"

namespace Quorvel {

/// Claims the data folder for this process, so that two copies of the game never overwrite each other's shop.
/// The system drops the claim however the process ends.
class FolderLock {
public:
    /// The file in the folder that the claim is held on. It stays when the game ends, and means nothing by itself.
    static constexpr std::string_view FileName = "quorvel.lock";

    /// Tries to lock an open file without waiting: 0, or the system's error number.
    using Locker = int (*)(int descriptor);
    static int TryLock(int descriptor);

    /// Creates the folder if need be. Where it cannot be made or locked, the game goes on unguarded. Nothing is
    /// created but a plain file at `FileName`, and nothing is followed there: a link is left as it is, and a pipe or a
    /// device is opened without waiting and closed at once, so only a plain file is locked and no start waits on it.
    explicit FolderLock(const Path& folder, Locker locker = TryLock);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another copy had the folder first.
    bool IsHeldElsewhere() const { return heldElsewhere_; }
    /// For the player, when the folder is there but neither it nor its file could be locked; else empty.
    const std::string& Warning() const { return warning_; }

private:
    std::array<int, 2> descriptors_{-1, -1};
    bool heldElsewhere_ = false;
    std::string warning_;
};

}  // namespace Quorvel
