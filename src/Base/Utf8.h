#pragma once

#include <string>
#include <string_view>

// Text is UTF-8 throughout. A "character" is a code point, and bytes that are not valid UTF-8 are dropped.

namespace Quorvel::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// The first `count` characters.
std::string Prefix(std::string_view text, int count);

bool IsLetterOrDigit(char32_t character);
bool IsControl(char32_t character);
/// Separators, and the control characters that lay text out (tab, the line ends, form feed).
bool IsWhiteSpace(char32_t character);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The text without white space at either end. Other bytes stay as they are, valid or not.
std::string Trim(std::string_view text);
/// True for an empty text, or one of white space only.
bool IsBlank(std::string_view text);

}  // namespace Quorvel::Utf8
