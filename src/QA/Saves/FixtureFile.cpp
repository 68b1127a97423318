/*
 * Writes a save to disk and remembers its bytes and write time, so that a load can be shown to
 * leave its source alone.
 */
#include "QA/Saves/FixtureFile.h"

#include "Application/SaveReader.h"
#include "Base/Errors.h"
#include "Core/SaveJson.h"

namespace Quorvel::QA {

// The file is written before the text is moved from, and its time is taken last.
FixtureFile::FixtureFile(const RuntimeSmoke& run, const Path& name, std::string text)
    : file_(run.WriteOutput(name, text)), text_(std::move(text)), writtenAt_(last_write_time(file_)) {}

Core::SaveState FixtureFile::Read() const {
    return ReadSave(FileSystem::Disk(), file_);
}

// Only this exact exception type counts, not one derived from it.
bool FixtureFile::IsRejected() const {
    try {
        Read();
        return false;
    } catch (const std::exception& error) {
        return typeid(error) == typeid(InvalidDataException);
    }
}

bool FixtureFile::IsUnchanged() const {
    return FileSystem::Disk().Read(file_) == text_ && last_write_time(file_) == writtenAt_;
}

Core::SaveState Normalized(Core::SaveState state) {
    return Core::Economy(std::move(state)).State();
}

}  // namespace Quorvel::QA
