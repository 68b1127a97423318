/*
 * Checks the helpers that turn numbers, characters, times and bytes into text. Most tests compare
 * with fixed results; the one for trimming compares Utf8::Trim with a slow but simple reference on
 * random input, broken bytes included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Base/Digest.h"
#include "Base/NumberFormat.h"
#include "Base/Time.h"
#include "Base/Utf8.h"

namespace Quorvel {
namespace {

TEST(NumberFormat, RoundsHalvesUpInDecimal) {
    // The nearest double to 1.005 lies just below it, so rounding the binary value would give
    // 1.00; the test wants the decimal digits rounded. A half moves away from zero, as -2.5 to -3
    // shows, and -0.004 must not leave a minus sign before its zero.
    const struct {
        double value;
        int decimals;
        const char* upTo;
        const char* fixed;
    } cases[] = {
        {0, 2, "0", "0.00"},
        {12.25, 1, "12.3", "12.3"},
        {1.005, 2, "1.01", "1.01"},
        {999.95, 1, "1000", "1000.0"},
        {0.005, 2, "0.01", "0.01"},
        {-0.004, 2, "0", "0.00"},
        {-2.5, 0, "-3", "-3"},
        {1e-300, 1, "0", "0.0"},
        {1e16, 1, "10000000000000000", "10000000000000000.0"},
    };
    for (const auto& [value, decimals, upTo, fixed] : cases) {
        EXPECT_EQ(FormatUpTo(value, decimals, NumberCulture::Invariant()), upTo);
        EXPECT_EQ(FormatFixed(value, decimals, NumberCulture::Invariant()), fixed);
    }
}

TEST(NumberFormat, FollowsTheCulture) {
    // The decimal separator comes first, then the one for groups, which FormatUpTo leaves out.
    const NumberCulture german{",", "."};
    EXPECT_EQ(FormatGrouped(-1234567, german), "-1.234.567");
    EXPECT_EQ(FormatGrouped(999, german), "999");
    EXPECT_EQ(FormatUpTo(1234.5, 2, german), "1234,5");
}

TEST(Utf8, CountsCharactersAndDropsBrokenBytes) {
    EXPECT_EQ(Utf8::Length("Zoë✦\xFF"), 4);
    EXPECT_EQ(Utf8::Prefix("Zoë✦", 3), "Zoë");
    EXPECT_EQ(Utf8::ToUpper("Zoë"), "ZOË");
    EXPECT_EQ(Utf8::Trim("\u00A0\t a b\n"), "a b");
    EXPECT_TRUE(Utf8::IsLetterOrDigit(U'語'));
    EXPECT_FALSE(Utf8::IsLetterOrDigit(U'✦'));
}

/// Looks only at the ends of the text, and trims what reading every character from the front would.
TEST(Utf8, TrimsTheEndsAsReadingFromTheFrontWould) {
    // The length of the character at the front: of the shortest valid one there, or one byte.
    const auto firstLength = [](std::string_view text) {
        // Encoding the character again must give the same bytes, which rules out a prefix with
        // dropped ones. For é one byte yields nothing, so two are tried.
        for (std::size_t size = 1; size <= std::min<std::size_t>(4, text.size()); ++size) {
            const std::u32string character = Utf8::Decode(text.substr(0, size));
            if (character.size() == 1 && Utf8::Encode(character) == text.substr(0, size)) return size;
        }
        return std::size_t{1};
    };
    const auto fromTheFront = [&](std::string_view text) {
        // These start crossed over, so a text of nothing but white space ends with begin past end
        // and gives an empty string.
        std::size_t begin = text.size();
        std::size_t end = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = firstLength(text.substr(at));
            const std::u32string character = Utf8::Decode(text.substr(at, length));
            // A broken byte decodes to nothing but counts as content, so trimming stops at it.
            if (character.empty() || !Utf8::IsWhiteSpace(character[0])) {
                begin = std::min(begin, at);
                end = at + length;
            }
            at += length;
        }
        return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
    };
    // The lone bytes can join up by chance: \xC2 followed by \xA0 is a no-break space, which must
    // then be trimmed.
    const std::string_view pieces[] = {" ", "\t",   "\n",   "a",    "{",    "\u00A0", "\u3000",  "\u2028",
                                       "é", "\xC2", "\xE2", "\x80", "\xA0", "\xFF",   "\xE2\x80"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text;
        for (int piece = static_cast<int>(random() % 7); piece > 0; --piece)
            text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(Utf8::Trim(text), fromTheFront(text)) << testing::PrintToString(text);
    }
}

TEST(Time, FormatsEveryValidMomentAndNoOther) {
    // 61 seconds after the epoch is one minute and one second past midnight.
    EXPECT_EQ(FormatUtcTime(UnixEpochTicks + 61 * TicksPerSecond, "%Y%m%d%H%M%S"), "19700101000101");
    EXPECT_EQ(FormatUtcTime(MaxUtcTicks, "%d %b %Y, %H:%M"), "31 Dec 9999, 23:59");
    EXPECT_FALSE(FormatLocalTime(-1, "%H"));
    EXPECT_FALSE(FormatLocalTime(MaxUtcTicks + 1, "%H"));
}

TEST(Digest, MatchesTheStandardAndMakesFreshIdentifiers) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(IsGuid(NewGuid()));
    EXPECT_NE(NewGuid(), NewGuid());
    // The letter g is not a hexadecimal digit.
    EXPECT_FALSE(IsGuid(std::string(32, 'g')));
}

}  // namespace
}  // namespace Quorvel
