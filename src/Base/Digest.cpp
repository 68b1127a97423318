/*
 * Makes lower-case hexadecimal text from hashes and random bytes with libsodium, and checks the
 * form of identifiers.
 */
#include "Base/Digest.h"

#include <sodium.h>

#include <array>

#include "Base/Errors.h"

namespace Quorvel {
namespace {

constexpr std::size_t GuidBytes = 16;

template <std::size_t Size>
std::string ToHex(const std::array<unsigned char, Size>& bytes) {
    // Two digits for each byte, plus the terminating zero that sodium_bin2hex writes: 16 bytes
    // need 33 characters.
    std::array<char, Size * 2 + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return ToHex(digest);
}

std::string NewGuid() {
    // Repeated calls are fine: sodium_init returns 1 once it has run, and only failure is
    // negative.
    if (sodium_init() < 0) throw InvalidOperationException("The system gives no random numbers.");
    std::array<unsigned char, GuidBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

bool IsGuid(std::string_view text) {
    return text.size() == GuidBytes * 2 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

}  // namespace Quorvel
