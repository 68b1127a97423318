#pragma once

#include <string>

#include "QA/Harness/Difference.h"
#include "QA/Harness/RuntimeSmoke.h"

// A failed comparison leaves both states and their first difference in the output folder.

namespace Quorvel::QA {

/// A copy to compare with later, without the obsolete `processor` unless it is a schema 2 record.
Core::SaveState Snapshot(const Core::SaveState& state);
/// The economy that the state's JSON loads as.
Core::Economy Reloaded(const Core::SaveState& state);

void RequireSameState(RuntimeSmoke& run, const Core::SaveState& expected, const Core::SaveState& actual,
                      const std::string& sentence);
/// For an `actual` that was rebuilt from JSON.
void RequireSerializedState(RuntimeSmoke& run, const Core::SaveState& expected, const Core::SaveState& actual,
                            const std::string& sentence);
/// The session's state is exactly `before`.
void RequireUnchanged(RuntimeSmoke& run, const Core::SaveState& before, const std::string& sentence);
/// A new economy built from the session's save JSON holds the session's state.
void RequireJsonRestore(RuntimeSmoke& run, const std::string& sentence);

/// Compares, one check each, the twelve fields that belong to a location's own shop.
void V017RequireLocalShop(RuntimeSmoke& run, const Core::SaveState& expected, const Core::SaveState& actual,
                          const std::string& sentence);

}  // namespace Quorvel::QA
