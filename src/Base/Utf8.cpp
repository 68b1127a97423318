#include "Base/Utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace Quorvel::Utf8 {
namespace {

constexpr char32_t Invalid = 0x110000;

/// Takes one character off the front of `text`, or one byte when that is not valid UTF-8.
char32_t TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto size =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? static_cast<char32_t>(character) : Invalid;
}

utf8proc_category_t Category(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        if (const char32_t character = TakeFirst(text); character != Invalid) characters += character;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + size);
    }
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Prefix(std::string_view text, int count) {
    return Encode(Decode(text).substr(0, std::max(count, 0)));
}

bool IsLetterOrDigit(char32_t character) {
    const auto category = Category(character);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsControl(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_CC;
}

bool IsWhiteSpace(char32_t character) {
    if ((character >= U'\t' && character <= U'\r') || character == 0x85) return true;
    const auto category = Category(character);
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string Trim(std::string_view text) {
    // Only the white space at either end is looked at, so a long text costs no more than a short one.
    for (std::string_view rest = text; !text.empty() && IsWhiteSpace(TakeFirst(rest)); rest = text) text = rest;
    while (!text.empty()) {
        // The last character begins at the last byte that does not continue one, at most three bytes back. Bytes that
        // make no valid character are not white space, as read from the front they would not be either.
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        std::string_view last = text.substr(start);
        if (!IsWhiteSpace(TakeFirst(last)) || !last.empty()) break;
        text.remove_suffix(text.size() - start);
    }
    return std::string(text);
}

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!IsWhiteSpace(TakeFirst(text))) return false;
    }
    return true;
}

}  // namespace Quorvel::Utf8
