/*
 * Pins the exact wording and layout of the messages that SameText, SameFiles and SomeFileHolds
 * give on failure, so a change to either must be made here too. One test runs a table of text
 * pairs through SameText, the other compares small maps from file names to texts. Expected lines
 * stand after a minus sign and actual lines after a plus sign, and both tests also check that
 * equal input succeeds.
 */
#include "Support/TextDifference.h"

#include <gtest/gtest.h>

#include <string>

namespace Quorvel::Testing {
namespace {

TEST(TextDifference, ShowsTheLinesThatOneTextHasAndTheOtherHasNot) {
    // Six letters and six line breaks make 12 bytes; the empty piece after the last break counts
    // as a line, hence 7 lines in the messages.
    const std::string text = "a\nb\nc\nd\ne\nf\n";
    // The two long texts differ only in character 301, so the message must cut the front and show
    // the last 25 equal characters before the digit.
    const std::string longLine(300, 'x');
    const struct {
        std::string actual;
        std::string expected;
        std::string failure;
    } cases[]{
        {"a\nB\nc\nd\ne\nF\n", text,
         "The text differs in 4 lines: expected 7 lines (12 bytes), got 7 lines (12 bytes)\n"
         "  -     2 | b\n"
         "  +     2 | B\n"
         "  -     6 | f\n"
         "  +     6 | F\n"},
        {"a\nb\nx\nc\nd\ne\nf\n", text,
         "The text differs in 1 lines: expected 7 lines (12 bytes), got 8 lines (14 bytes)\n"
         "  +     3 | x\n"},
        {"a\nc\nd\ne\nf\n", text,
         "The text differs in 1 lines: expected 7 lines (12 bytes), got 6 lines (10 bytes)\n"
         "  -     2 | b\n"},
        {std::string("{\0\xFF", 3), "{}",
         "The text differs in 2 lines: expected 1 lines (2 bytes), got 1 lines (3 bytes)\n"
         "  -     1 | {}\n"
         "  +     1 | {\\x00\\xFF\n"},
        {longLine + "2", longLine + "1",
         "The text differs in 2 lines: expected 1 lines (301 bytes), got 1 lines (301 bytes)\n"
         "  -     1 | …" +
             std::string(25, 'x') + "1\n" + "  +     1 | …" + std::string(25, 'x') + "2\n"},
        {"", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14",
         "The text differs in 16 lines: expected 15 lines (34 bytes), got 1 lines (0 bytes)\n"
         "  -     1 | 0\n  -     2 | 1\n  -     3 | 2\n  -     4 | 3\n  -     5 | 4\n  -     6 | 5\n"
         "  -     7 | 6\n  -     8 | 7\n  -     9 | 8\n  -    10 | 9\n  -    11 | 10\n  -    12 | 11\n"
         "  … and 4 more\n"},
    };
    for (const auto& [actual, expected, failure] : cases) {
        // The result is kept rather than passed straight to EXPECT_TRUE, so that a mismatch can be
        // read instead of failing the test.
        const testing::AssertionResult same = SameText(actual, expected);
        EXPECT_FALSE(same);
        EXPECT_EQ(same.message(), failure);
    }
    EXPECT_TRUE(SameText(text, text));
}

TEST(TextDifference, NamesEachFileThatIsMissingExtraOrChanged) {
    const FileTexts expected{{"a", "y"}, {"b", "2"}};
    const testing::AssertionResult same = SameFiles({{"a", "x"}, {"c", "1"}}, expected);
    EXPECT_FALSE(same);
    EXPECT_STREQ(same.message(),
                 "a differs in 2 lines: expected 1 lines (1 bytes), got 1 lines (1 bytes)\n"
                 "  -     1 | y\n"
                 "  +     1 | x\n"
                 "b is missing\n"
                 "c is there as well, 1 bytes\n");
    EXPECT_TRUE(SameFiles(expected, expected));

    // A miss sets the sought text against each file in turn as the expected side, which is why z
    // has the minus sign below.
    EXPECT_TRUE(SomeFileHolds(expected, "2"));
    const testing::AssertionResult held = SomeFileHolds(expected, "z");
    EXPECT_FALSE(held);
    EXPECT_STREQ(
        held.message(),
        "No file holds those 1 bytes:\n"
        "a differs in 2 lines: expected 1 lines (1 bytes), got 1 lines (1 bytes)\n  -     1 | z\n  +     1 | y\n"
        "b differs in 2 lines: expected 1 lines (1 bytes), got 1 lines (1 bytes)\n  -     1 | z\n  +     1 | 2\n");
    EXPECT_STREQ(SomeFileHolds({}, "z").message(), "No file holds those 1 bytes: there is none");
}

}  // namespace
}  // namespace Quorvel::Testing
