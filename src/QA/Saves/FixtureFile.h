#pragma once

#include <string>

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// A save file in the run's output folder that remembers how it was written.
class FixtureFile {
public:
    /// Writes the file, over any of that name.
    FixtureFile(const RuntimeSmoke& run, const Path& name, std::string text);

    const Path& File() const { return file_; }
    const std::string& Json() const { return text_; }

    /// What the session's reader makes of it, before any migration.
    Core::SaveState Read() const;
    Core::Economy Load() const { return Core::Economy(Read()); }
    /// The reader refuses it as invalid data, and for no other reason.
    bool IsRejected() const;
    /// It still has its bytes and its modification time.
    bool IsUnchanged() const;

private:
    Path file_;
    std::string text_;
    std::filesystem::file_time_type writtenAt_;
};

/// The state once an economy has migrated and repaired it.
Core::SaveState Normalized(Core::SaveState state);

}  // namespace Quorvel::QA
