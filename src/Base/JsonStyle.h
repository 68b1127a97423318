#pragma once

namespace Quorvel {

/// Compact has no white space at all; Indented uses four spaces.
enum class JsonStyle { Compact, Indented };

}  // namespace Quorvel
