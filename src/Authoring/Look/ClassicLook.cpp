/*
 * Places and styles objects that are already in the scene, each richer piece resting on a simpler
 * one: `Rect` finds and places, `Box` adds a colour, `Framed` adds four edge strips, and `Button`
 * adds tints and a label. Nothing is created here, so a missing element, edge strip or label
 * throws. Both fonts are fetched once in the constructor and shared by all labels.
 */
#include "Authoring/Look/ClassicLook.h"

#include <fmt/format.h>

#include "Base/Errors.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::Authoring {
namespace {

// The names must be those of the strips under the frame. Panels say "edge" and menus say "border",
// so the two styles cannot be swapped freely.
constexpr ClassicLook::EdgeStyle PanelEdges{"Top edge",   "Left edge",  "Bottom edge",
                                            "Right edge", Palette.edge, Color::Hex(0x101825)};
constexpr ClassicLook::EdgeStyle MenuEdges{"Top border",   "Left border",    "Bottom border",
                                           "Right border", Palette.menuEdge, Color::Hex(0x171221)};

constexpr ControlColors ButtonTints{.normal = Color::White(),
                                    .highlighted = {1.13f, 1.13f, 1.13f, 1},
                                    .pressed = {0.72f, 0.72f, 0.72f, 1},
                                    .selected = Color::White(),
                                    .disabled = {0.55f, 0.58f, 0.62f, 0.75f},
                                    .fadeSeconds = 0.06f};

/// The four two-unit strips inside a frame.
struct Edges {
    // Measured from the frame's own corner, so its x and y play no part. The sides start below the
    // top strip and stop above the bottom one, so that no corner is covered twice: a frame 50 high
    // has sides 46 high from y 2. A frame needs more than 4 units of height to have sides at all.
    explicit Edges(const Rect& frame)
        : top{0, 0, frame.width, 2},
          left{0, 2, 2, frame.height - 4},
          bottom{0, frame.height - 2, frame.width, 2},
          right{frame.width - 2, 2, 2, frame.height - 4} {}

    Rect top, left, bottom, right;
};

/// Only what the binders made: a layout may have added others of the same name since.
Element BoundChild(Element parent, std::string_view name) {
    // Looks at direct children only, whereas `Element`'s own lookup goes on to deeper descendants
    // and could pick a namesake there.
    SceneObject* child = parent.Object().Child(name);
    UiRect* rect = child ? child->Get<UiRect>() : nullptr;
    if (!rect) throw InvalidOperationException(fmt::format("There is no \"{}\" in {}.", name, parent.Object().Path()));
    return *rect;
}

}  // namespace

ClassicLook::ClassicLook(Resources& assets)
    : font_(assets.DefaultFont()), displayFont_(assets.LoadFont("Fonts/PixelifySans-Bold")) {}

Element ClassicLook::Rect(Element parent, std::string_view name, const Quorvel::Rect& area) const {
    return BoundChild(parent, name).At(area);
}

Element ClassicLook::Box(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour) const {
    return Rect(parent, name, area).Colour(colour);
}

Element ClassicLook::Frame(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour) const {
    return Framed(parent, name, area, colour, PanelEdges);
}

Element ClassicLook::MenuFrame(Element parent, std::string_view name, const Quorvel::Rect& area, Color fill) const {
    return Framed(parent, name, area, fill, MenuEdges);
}

Element ClassicLook::Framed(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour,
                            const EdgeStyle& style) const {
    // The strips are children of the frame, so they move with it.
    const Element frame = Box(parent, name, area, colour);
    const Edges edges(area);
    Box(frame, style.top, edges.top, style.light);
    Box(frame, style.left, edges.left, style.light);
    Box(frame, style.bottom, edges.bottom, style.shade);
    Box(frame, style.right, edges.right, style.shade);
    return frame;
}

Element ClassicLook::ModalPanel(Element parent, std::string_view name, const Quorvel::Rect& area) const {
    return Frame(parent, name, area, Palette.panel);
}

Element ClassicLook::Label(Element parent, std::string_view name, const Quorvel::Rect& area, int size, Color colour,
                           Typeface typeface, TextAlign alignment) const {
    const Element label = Rect(parent, name, area);
    Text& text = label.As<Text>();
    const bool display = typeface == Typeface::Display;
    // Replaces the whole style, so an earlier `FontSize` or `Align` on this label is lost. If
    // `displayFont_` is null, display text falls back to the default font in bold.
    text.Style() = {.font = display && displayFont_ ? displayFont_ : font_,
                    .size = size,
                    .bold = display && !displayFont_,
                    .alignment = alignment};
    text.SetColor(colour);
    return label;
}

Element ClassicLook::Button(Element parent, std::string_view name, const Quorvel::Rect& area, Color colour,
                            int size) const {
    const Element face = Box(parent, name, area, colour);
    // Qualified because `Button` alone names the member function inside this class.
    face.As<Quorvel::Button>().SetColors(ButtonTints);
    // An exact match with three palette colours, not a measure of brightness: any other face gets
    // paper, even a slightly altered mint.
    const bool bright = colour == Palette.mint || colour == Palette.gold || colour == Palette.lilac;
    // Leaves 5 units free on either side, so a button 160 wide has a label 150 wide.
    Label(face, "Label", {5, 0, area.width - 10, area.height}, size, bright ? Palette.ink : Palette.paper,
          Typeface::Display, TextAlign::MiddleCenter);
    return face;
}

}  // namespace Quorvel::Authoring
