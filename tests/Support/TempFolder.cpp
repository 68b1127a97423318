/*
 * Names each folder with a new GUID, so tests running side by side keep apart.
 */
#include "Support/TempFolder.h"

#include "Base/Digest.h"

namespace Quorvel::Testing {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / ("quorvel-test-" + NewGuid())) {
    FileSystem::Disk().CreateFolder(path_);
}

TempFolder::~TempFolder() {
    // Throwing from a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Quorvel::Testing
