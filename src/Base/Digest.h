#pragma once

#include <string>
#include <string_view>

namespace Quorvel {

/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// A new random identifier: 32 lower-case hexadecimal digits.
std::string NewGuid();
/// True for exactly 32 hexadecimal digits of either case.
bool IsGuid(std::string_view text);

}  // namespace Quorvel
