#pragma once

#include <string>
#include <vector>

#include "Base/Task.h"

/// Proves the cloud client over stores in memory. The session's own client, files and screens are never touched.
namespace Quorvel::QA::CloudSaveVerification {

/// Gives the names of its ten groups of checks, or fails with the first thing that is wrong.
Task<std::vector<std::string>> Run();

/// Uploads a save to an empty store and gives what comes back.
Task<std::string> RoundTripPayload(std::string payload, std::string label = "Five independent shops");

}  // namespace Quorvel::QA::CloudSaveVerification
