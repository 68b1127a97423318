#pragma once

#include <optional>
#include <string>

#include "Base/FileSystem.h"

namespace Quorvel {

/// What a save notes beside its draft before it swaps the draft into place, so that a start after a stop in between
/// can tell which of the two the draft's name holds: digests of the bytes, so that a note is small and written whole
/// in one step.
struct SwapNote {
    std::string draft;                ///< Of the draft.
    std::optional<std::string> seen;  ///< Of the save it expects to displace; none when it knows of none.
    bool damaged = false;             ///< That save could not be read, and its bytes are kept aside.
};

std::string TextOf(const SwapNote& note);
/// None when there is no note, or only the start of one, which a stop cut short before the swap.
std::optional<SwapNote> ReadSwapNote(FileSystem& files, const Path& path);

}  // namespace Quorvel
