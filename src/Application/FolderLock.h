#pragma once

#include <array>
#include <string_view>

#include "Base/FileSystem.h"

namespace Quorvel {

/// Claims the data folder for this process, so that two copies of the game never overwrite each other's shop.
/// The system drops the claim however the process ends.
class FolderLock {
public:
    /// The file in the folder that the claim is held on. It stays when the game ends, and means nothing by itself.
    static constexpr std::string_view FileName = "quorvel.lock";

    /// Creates the folder if need be. Where it cannot be made or locked, the game goes on unguarded.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another copy had the folder first.
    bool IsHeldElsewhere() const { return heldElsewhere_; }

private:
    std::array<int, 2> descriptors_{-1, -1};
    bool heldElsewhere_ = false;
};

}  // namespace Quorvel
