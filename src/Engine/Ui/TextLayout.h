#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "Base/Geometry.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel {

/// Row by row, so that `value % 3` is the column and `value / 3` the row.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Everything about a text's look but its colour. Texts are always plain: there is no markup.
struct TextStyle {
    std::shared_ptr<Font> font;  ///< A `Text` without one uses the body font.
    int size = 14;
    bool bold = false;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;      ///< Break lines at the box's width instead of running past it.
    bool balance = false;  ///< Of wrapped lines, make them as even as they can be, so that none is left with a word.
    bool truncate = true;  ///< Drop the lines that do not fit the box's height.
    bool bestFit = false;  ///< Use the largest size from `minSize` to `maxSize` at which all fits.
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextStyle, (),
                      (font, size, bold, alignment, wrap, balance, truncate, bestFit, minSize, maxSize, lineSpacing))

struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen{};  ///< Its origin on the baseline, in units from the box's top-left corner, y downwards.
};

/// A text set into a box. It is in layout units, so it holds at every screen scale.
struct TextLayout {
    std::shared_ptr<Font> font;
    int fontSize = 0;  ///< The size used, which best fit may have chosen.
    bool bold = false;
    std::vector<PlacedGlyph> glyphs;  ///< Those that leave ink: no white space, no dropped lines.
    int visibleCharacters = 0;        ///< The characters of the lines kept, white space included.
    int lineCount = 0;                ///< The lines kept.
    Vec2 extent{};                    ///< The width of the longest line and the height of all kept.
    bool truncated = false;

    int VertexCount() const { return 4 * static_cast<int>(glyphs.size()); }
};

/// Where the pen stands before each character of one unbroken line, and after the last, at a size of 1.
std::vector<float> PenPositions(std::u32string_view characters, const Font& font, bool bold);

/// Sets UTF-8 `text` into a box of that size. A style without a font gives an empty layout.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace Quorvel
