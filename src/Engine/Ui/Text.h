#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/TextLayout.h"

namespace Quorvel {

/// A sprite behind a text, just large enough for its lines. It fades with the text.
struct TextBacking {
    std::shared_ptr<Sprite> sprite;
    Color color{};
    Vec2 padding{};  ///< On each side of the lines.
};
BOOST_DESCRIBE_STRUCT(TextBacking, (), (sprite, color, padding))

/// A text in its rectangle. It is laid out again only when it is needed and has really changed,
/// so it is fine to write it every frame.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text) {
        if (text != text_) text_ = text;
    }

    /// Open to change: `label.Style().alignment = TextAlign::MiddleCenter;`
    TextStyle& Style() { return style_; }
    const TextStyle& Style() const { return style_; }
    int FontSize() const { return style_.size; }
    void SetFontSize(int size) { style_.size = size; }

    void SetBacking(TextBacking backing) { backing_ = std::move(backing); }

    /// The glyphs as they would be drawn now.
    const TextLayout& Layout() const { return *LayoutFor(Object().Size()); }
    /// Where it would paint now, in its rectangle's space: its lines with their backing, which may reach past the
    /// rectangle. Empty without a glyph.
    Rect PaintedArea() const;
    /// Shows a bar of the text's colour, given as glyphs are: from the top-left corner, y downwards.
    void SetCaret(std::optional<Rect> bar) { caret_ = bar; }

    void Draw(DrawList& list, const Placement& placement, Color color) const override;

private:
    struct LaidOut {
        std::string text;
        TextStyle style;
        Vec2 box{};
        std::shared_ptr<const TextLayout> layout;
    };

    const std::shared_ptr<const TextLayout>& LayoutFor(Vec2 box) const;

    std::string text_;
    TextStyle style_;
    std::optional<TextBacking> backing_;
    std::optional<Rect> caret_;
    mutable LaidOut laidOut_;

    QUORVEL_AUTHORED(Text, Graphic, text_, style_, backing_)
};

}  // namespace Quorvel
