#pragma once

#include "Base/FileSystem.h"

namespace Quorvel {

/// Claims the data folder for this process, so that two copies of the game never overwrite each other's shop.
/// The system drops the claim however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Where it cannot be made or locked, the game goes on unguarded.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another copy had the folder first.
    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace Quorvel
