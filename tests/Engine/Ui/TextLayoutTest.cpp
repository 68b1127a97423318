/*
 * Lays out short texts with a font of equal squares, so expected breaks and positions can be
 * worked out by counting characters. LayOut fixes the font and the size, and Lines flattens the
 * glyphs into a string with bars between lines. Spaces yield no glyph and are therefore missing
 * from the expected strings.
 */
#include "Engine/Ui/TextLayout.h"

#include <gtest/gtest.h>

#include "Base/Utf8.h"

namespace Quorvel {
namespace {

// At the size of 10 a character is 10 wide, the ascent is 10 and a line takes 12, so a box 50 wide
// holds five characters.
struct SquareFont final : Font {
    float Ascent() const override { return 1; }
    float LineHeight() const override { return 1.2f; }
    float Advance(char32_t /*character*/, bool /*bold*/) const override { return 1; }
};

// Overwrites the font and size of the given style; the other settings pass through.
TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {}) {
    style.font = std::make_shared<SquareFont>();
    style.size = 10;
    return LayOutText(text, style, box);
}

/// The glyphs, with a bar wherever they move down a line.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
        lines += layout.glyphs[i].character;
    }
    return Utf8::Encode(lines);
}

TEST(TextLayout, BreaksAtSpacesAndHyphensAndInsideWordsOnlyWhenItMust) {
    // "ab cd" fills the five places exactly, and spaces may hang over the edge. A word of eight
    // first gets a line of its own and is cut only then. A hyphen allows a break after it inside a
    // word, but not between a minus and its number.
    const std::pair<const char*, const char*> cases[] = {{"ab cd ef", "abcd|ef"},
                                                         {"abcde   fg", "abcde|fg"},
                                                         {"a\nb c", "a|bc"},
                                                         {"a bcdefghi", "a|bcdef|ghi"},
                                                         {"ab-cde", "ab-|cde"},
                                                         {"abc -12", "abc|-12"},
                                                         {"é→◆✦× é", "é→◆✦×|é"},
                                                         {"<b>", "<b>"},
                                                         {"", ""}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOut(text, {50, 100})), lines);
    EXPECT_EQ(Lines(LayOut("ab cd ef", {50, 100}, {.wrap = false})), "abcdef");
    // Even with no width at all each line takes one character, so the layout comes to an end.
    EXPECT_EQ(Lines(LayOut("abc", {-5, 100})), "a|b|c");
}

TEST(TextLayout, KeepsAFigureWithItsSlashAndItsLimit) {
    // Ten characters fit here. "goods: 426" would fill a line, but that would part the figure from
    // its limit, so all of "426 / 25" moves down. The rule needs a number on both sides, and a
    // figure too long for any line is cut like a word.
    const std::pair<const char*, const char*> cases[] = {
        {"goods: 426 / 25", "goods:|426/25"},  {"abcdefg 1 / 2", "abcdefg|1/2"},
        {"abcdefgh 1  /  2", "abcdefgh|1/2"},  {"abc 12 / ab", "abc12/|ab"},
        {"abcdef ab / 12", "abcdefab|/12"},    {"abcdefghi 12/34", "abcdefghi|12/34"},
        {"1 / 23456789012", "1/234567|89012"}, {"/ 250 abcdefgh", "/250|abcdefgh"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOut(text, {100, 100})), lines) << text;
}

TEST(TextLayout, BalancedLinesLeaveNoWordAloneAndSplitNoMoreWords) {
    // Filling greedily would give lines of eight and four characters, "ab cd ef" and "gh i";
    // balanced they have five and seven. A full-width word, a forced break and a text that fits
    // one line leave nothing to even out.
    const std::pair<const char*, const char*> cases[] = {
        {"ab cd ef gh i", "abcd|efghi"}, {"abcdefgh ij", "abcdefgh|ij"}, {"ab\ncd ef", "ab|cdef"}, {"ab cd", "abcd"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(LayOut(text, {80, 100}, {.balance = true})), lines);
}

TEST(TextLayout, AlignsEachLineWithoutItsTrailingSpace) {
    const std::pair<TextAlign, Vec2> cases[] = {
        {TextAlign::UpperLeft, {0, 10}}, {TextAlign::MiddleCenter, {15, 48}}, {TextAlign::LowerRight, {30, 86}}};
    for (const auto& [alignment, pen] : cases)
        EXPECT_EQ(LayOut("ab cdef", {50, 100}, {.alignment = alignment}).glyphs[0].pen, pen);
}

TEST(TextLayout, DropsOnlyLinesWhoseLettersLeaveTheBox) {
    // The last line needs only its ascent, so n lines take 12 × (n - 1) + 10: that is 10, 22 and
    // 34.
    for (const auto& [height, lines] : {std::pair(9, 0), {10, 1}, {21, 1}, {22, 2}, {34, 3}}) {
        const TextLayout layout = LayOut("a\nb\nc", {50, height});
        EXPECT_EQ(layout.lineCount, lines) << height;
        EXPECT_EQ(layout.truncated, lines < 3) << height;
    }
    EXPECT_EQ(LayOut("a\nb\nc", {50, 1}, {.truncate = false}).lineCount, 3);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
    const TextStyle style{.bestFit = true, .minSize = 8, .maxSize = 30};
    EXPECT_EQ(LayOut("ab", {500, 500}, style).fontSize, 30);
    // Here the full line height has to fit: 24 / 1.2 = 20. In the next case the longest word sets
    // the limit, 80 / 5 = 16.
    EXPECT_EQ(LayOut("ab", {500, 24}, style).fontSize, 20);
    EXPECT_EQ(LayOut("abcde fg", {80, 500}, style).fontSize, 16);
    // Nothing fits this box, so the size stops at the minimum.
    EXPECT_EQ(LayOut("abcde fg", {5, 5}, style).fontSize, 8);
}

}  // namespace
}  // namespace Quorvel
