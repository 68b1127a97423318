#pragma once

#include "Base/FileSystem.h"

namespace Quorvel::Testing {

/// A new empty folder that is removed, with everything in it, at the end of its scope.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Get() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace Quorvel::Testing
