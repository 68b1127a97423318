#include "Engine/Ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "Base/Utf8.h"

namespace Quorvel {
namespace {

constexpr float Slack = 0.01f;  // Keeps a text that was measured for its box from missing it by a rounding error.

/// The characters from `begin` up to `end`.
struct Line {
    int begin = 0;
    int end = 0;
    bool splitsWord = false;
};

/// A text, measured once for every size at which it may be set.
class Paragraphs {
public:
    Paragraphs(std::string_view text, const TextStyle& style)
        : characters_(Utf8::Decode(text)), pens_(PenPositions(characters_, *style.font, style.bold)) {}

    char32_t Character(int index) const { return characters_[index]; }
    float Width(int begin, int end) const { return pens_[end] - pens_[begin]; }

    /// Spaces at the end of a line take no room.
    float Width(Line line) const {
        while (line.end > line.begin && characters_[line.end - 1] == ' ') --line.end;
        return Width(line.begin, line.end);
    }

    std::vector<Line> BreakLines(float maxWidth) const {
        std::vector<Line> lines;
        if (characters_.empty()) return lines;
        const int count = static_cast<int>(characters_.size());
        int begin = 0;
        int wordStart = 0;
        for (int i = 0; i < count; ++i) {
            if (characters_[i] == '\n') {
                lines.push_back({begin, i});
                begin = i + 1;
            } else if (characters_[i] != ' ') {
                if (StartsWord(i)) wordStart = i;
                while (i > begin && Width(begin, i + 1) > maxWidth) {
                    const bool splitsWord = wordStart <= begin;
                    lines.push_back({begin, splitsWord ? i : wordStart, splitsWord});
                    begin = lines.back().end;
                }
            }
        }
        lines.push_back({begin, count});
        return lines;
    }

private:
    bool StartsWord(int index) const {
        if (index > 0 && characters_[index - 1] == ' ') return !InFigure(index);
        return index > 1 && characters_[index - 1] == '-' && Utf8::IsLetterOrDigit(characters_[index - 2]);
    }

    /// A figure and its limit, as in "426,829 / 250", go on one line: the slash and the limit after it, each with its
    /// spaces before it, carry on the word before them.
    bool InFigure(int index) const {
        if (characters_[index] == '/') return IsFigureSlash(index);
        if (!IsDigit(characters_[index])) return false;
        const int slash = SkipSpacesBack(index - 1);
        return slash >= 0 && characters_[slash] == '/' && IsFigureSlash(slash);
    }

    /// A slash set apart by spaces, between digits.
    bool IsFigureSlash(int slash) const {
        const int count = static_cast<int>(characters_.size());
        if (slash < 1 || slash + 1 >= count || characters_[slash + 1] != ' ' || characters_[slash - 1] != ' ')
            return false;
        int after = slash + 1;
        while (after < count && characters_[after] == ' ') ++after;
        const int before = SkipSpacesBack(slash - 1);
        return after < count && IsDigit(characters_[after]) && before >= 0 && IsDigit(characters_[before]);
    }

    /// The last character before `index`, counting it, that is not a space; -1 for none.
    int SkipSpacesBack(int index) const {
        while (index >= 0 && characters_[index] == ' ') --index;
        return index;
    }

    static bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

    std::u32string characters_;
    std::vector<float> pens_;
};

/// The lines of a text at one size.
struct Setting {
    Setting(const Paragraphs& text, const TextStyle& style, Vec2 box, int fontSize)
        : size(static_cast<float>(fontSize)),
          lineHeight(style.font->LineHeight() * size),
          pitch(lineHeight * style.lineSpacing),
          lines(text.BreakLines(style.wrap ? (box.x + Slack) / size : std::numeric_limits<float>::infinity())) {
        if (style.wrap && style.balance) Balance(text, (box.x + Slack) / size);
    }

    float Height() const { return lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * pitch + lineHeight; }

    /// The blank leading of the last line may hang out of the box; its letters may not.
    void DropLinesBelow(float height) {
        const float leading = std::max(0.0f, lineHeight - size);
        while (!lines.empty() && Height() - leading > height + Slack) lines.pop_back();
    }

    /// Narrows the measure for as long as the text keeps its number of lines, and splits no more words.
    void Balance(const Paragraphs& text, float maxWidth) {
        const auto splits = [](const std::vector<Line>& set) { return std::ranges::count_if(set, &Line::splitsWord); };
        if (lines.size() < 2) return;
        float narrow = 0;
        float wide = maxWidth;
        for (int step = 0; step < 12; ++step) {
            const float middle = (narrow + wide) / 2;
            std::vector<Line> tried = text.BreakLines(middle);
            if (tried.size() == lines.size() && splits(tried) <= splits(lines)) {
                wide = middle;
                lines = std::move(tried);
            } else {
                narrow = middle;
            }
        }
    }

    float size;
    float lineHeight;
    float pitch;
    std::vector<Line> lines;
};

int BestFitSize(const Paragraphs& text, const TextStyle& style, Vec2 box) {
    const int smallest = std::max(style.minSize, 1);
    for (int size = style.maxSize; size > smallest; --size) {
        const Setting setting(text, style, box, size);
        const auto fits = [&](Line line) {
            return !line.splitsWord && text.Width(line) * setting.size <= box.x + Slack;
        };
        if (setting.Height() <= box.y + Slack && std::ranges::all_of(setting.lines, fits)) return size;
    }
    return smallest;
}

void PlaceGlyphs(const Paragraphs& text, const Setting& setting, TextAlign alignment, Vec2 box, TextLayout& layout) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const Vec2 anchor = Vec2(column, row) * 0.5f;

    float baseline = (box.y - setting.Height()) * anchor.y + layout.font->Ascent() * setting.size;
    for (const Line& line : setting.lines) {
        const float width = text.Width(line) * setting.size;
        const float left = (box.x - width) * anchor.x;
        for (int i = line.begin; i < line.end; ++i) {
            const char32_t character = text.Character(i);
            if (Utf8::IsWhiteSpace(character) || Utf8::IsControl(character)) continue;
            layout.glyphs.push_back({character, {left + text.Width(line.begin, i) * setting.size, baseline}});
        }
        layout.visibleCharacters += line.end - line.begin;
        layout.extent.x = std::max(layout.extent.x, width);
        baseline += setting.pitch;
    }
    layout.extent.y = setting.Height();
}

}  // namespace

std::vector<float> PenPositions(std::u32string_view characters, const Font& font, bool bold) {
    std::vector<float> pens{0};
    pens.reserve(characters.size() + 1);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        float advance = Utf8::IsControl(characters[i]) ? 0 : font.Advance(characters[i], bold);
        if (i + 1 < characters.size()) advance += font.Kerning(characters[i], characters[i + 1], bold);
        pens.push_back(pens.back() + advance);
    }
    return pens;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!style.font) return {};
    const Paragraphs paragraphs(text, style);
    TextLayout layout{style.font, style.bestFit ? BestFitSize(paragraphs, style, box) : std::max(style.size, 1),
                      style.bold};

    Setting setting(paragraphs, style, box, layout.fontSize);
    const auto allLines = std::ssize(setting.lines);
    if (style.truncate) setting.DropLinesBelow(box.y);
    layout.lineCount = static_cast<int>(setting.lines.size());
    layout.truncated = layout.lineCount < allLines;
    PlaceGlyphs(paragraphs, setting, style.alignment, box, layout);
    return layout;
}

}  // namespace Quorvel
