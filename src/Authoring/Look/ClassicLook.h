#pragma once

#include <memory>
#include <string_view>

#include "Authoring/Look/Element.h"
#include "Authoring/Look/Theme.h"

namespace Quorvel {
class Font;
class Resources;
}  // namespace Quorvel

namespace Quorvel::Authoring {

/// The whole of "Shop layout", in its own units.
inline constexpr Rect WholeLayout{0, 0, LayoutWidth, LayoutHeight};

enum class Typeface { Body, Display };

/// The classic look of a screen, which the glass layout starts from too. Each call finds the element of that name
/// that the binders made under `parent`, places it from the parent's top-left corner, y downwards, and styles it.
class ClassicLook {
public:
    static constexpr int ButtonTextSize = 16;

    explicit ClassicLook(Resources& assets);

    Element Rect(Element parent, std::string_view name, const Quorvel::Rect& area) const;
    /// A plain colour; a shield or a picture is placed the same way.
    Element Box(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour) const;
    /// Lights its top and left edges and shades the other two.
    Element Frame(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour) const;
    /// The same in the title screen's colours.
    Element MenuFrame(Element parent, std::string_view name, const Quorvel::Rect& area, Color fill) const;
    /// A frame in the panel colour.
    Element ModalPanel(Element parent, std::string_view name, const Quorvel::Rect& area) const;
    Element Label(Element parent, std::string_view name, const Quorvel::Rect& area, int size, Color colour,
                  Typeface typeface = Typeface::Body, TextAlign alignment = TextAlign::UpperLeft) const;
    /// Tints that follow the pointer, and a label in ink on a bright face and in paper on a dark one.
    Element Button(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour,
                   int size = ButtonTextSize) const;

    /// The names of a frame's four edges, lit at the top and left.
    struct EdgeStyle {
        std::string_view top, left, bottom, right;
        Color light, shade;
    };

private:
    Element Framed(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour,
                   const EdgeStyle& style) const;

    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> displayFont_;
};

}  // namespace Quorvel::Authoring
