#pragma once

#include <string>

#include "QA/Harness/RuntimeSmoke.h"

namespace Quorvel::QA {

/// The session's reader takes the first candidate that it can read, and keeps a copy of each that it cannot.
/// Takes the texts of a schema 2 and a schema 3 save, each with the state it migrates to.
void CheckSaveFallback(RuntimeSmoke& run, const std::string& legacyJson, const Core::SaveState& migrated,
                       const std::string& roomJson, const Core::SaveState& migratedRooms);

}  // namespace Quorvel::QA
