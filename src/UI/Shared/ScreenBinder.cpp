/*
 * Makes or finds the elements of a screen by parent and name, then equips them with components,
 * text and click handlers. All of it passes through the two Rect methods, which create an element
 * when there is no table and otherwise ask the table to resolve it. The overloads without an area
 * leave place, colour and font alone; those with one set them too. Names serve as keys in the
 * table, so both forms of a control must use the same ones, down to its edges and label.
 */
#include "UI/Shared/ScreenBinder.h"

#include "Engine/Scene/Engine.h"
#include "UI/Shared/ShopPopupLayout.h"
#include "UI/Shared/UiHierarchyBindings.h"

namespace Quorvel::UI {
namespace {

constexpr Color FrameShade = Color::Hex(0x101825);
constexpr Color MenuFrameShade = Color::Hex(0x171221);

constexpr ControlColors ButtonTints{.normal = Color::White(),
                                    .highlighted = {1.13f, 1.13f, 1.13f, 1},
                                    .pressed = {0.72f, 0.72f, 0.72f, 1},
                                    .selected = Color::White(),
                                    .disabled = {0.55f, 0.58f, 0.62f, 0.75f},
                                    .fadeSeconds = 0.06f};

/// The four two-unit strips inside a frame.
struct Edges {
    // Coordinates are relative to the frame, so its own x and y are not used. The side strips lie
    // between the top and bottom ones and do not overlap them: a 100 × 50 frame gets sides 46 high
    // starting at 2, and a bottom strip at 48.
    explicit Edges(Area frame)
        : top{0, 0, frame.width, 2},
          left{0, 2, 2, frame.height - 4},
          bottom{0, frame.height - 2, frame.width, 2},
          right{frame.width - 2, 2, 2, frame.height - 4} {}

    Area top, left, bottom, right;
};

// Wraps each button's action so that a click does nothing while the HUD is gone, has no session or
// is busy, and is followed by a refresh when it does run.
std::function<void()> GuardedClick(const Handle<HudHost>& hud, std::function<void()> action) {
    return [hud, action = std::move(action)] {
        // The order matters: IsSessionBusy goes through App(), which throws without a session.
        if (!hud || !hud->HasSession() || hud->IsSessionBusy()) return;
        action();
        // Tested again because the action itself may have removed the HUD.
        if (hud) hud->Refresh();
    };
}

}  // namespace

ScreenBinder::ScreenBinder(HudHost& hud)
    : hud_(hud),
      font_(hud.GetEngine().Assets().DefaultFont()),
      displayFont_(hud.GetEngine().Assets().LoadFont("Fonts/PixelifySans-Bold")) {}

bool ScreenBinder::IsAuthoring() const {
    // Without a table each element is newly created, which counts as authoring.
    return !table_ || table_->IsAuthoring();
}

UiRect& ScreenBinder::Rect(UiRect& parent, std::string_view name) {
    if (!table_) return UiRect::Create(parent, std::string(name));
    return table_->Resolve(parent, name);
}

UiRect& ScreenBinder::Box(UiRect& parent, std::string_view name) {
    UiRect& box = Rect(parent, name);
    // Boxes let clicks through by default, so decoration cannot block a control; Shield and
    // ModalPanel switch this back on.
    UiHierarchyBindings::Component<Image>(box).SetRaycastTarget(false);
    return box;
}

UiRect& ScreenBinder::Shield(UiRect& parent, std::string_view name) {
    UiRect& box = Box(parent, name);
    box.GetGraphic()->SetRaycastTarget(true);
    return box;
}

UiRect& ScreenBinder::Frame(UiRect& parent, std::string_view name) {
    UiRect& frame = Box(parent, name);
    // These names must match those in the overload that takes an area, or the table would be asked
    // for edges under other names.
    for (const char* edge : {"Top edge", "Left edge", "Bottom edge", "Right edge"}) Box(frame, edge);
    return frame;
}

UiRect& ScreenBinder::MenuFrame(UiRect& parent, std::string_view name) {
    UiRect& frame = Box(parent, name);
    for (const char* edge : {"Top border", "Left border", "Right border", "Bottom border"}) Box(frame, edge);
    return frame;
}

UiRect& ScreenBinder::ModalPanel(UiRect& parent, std::string_view name) {
    UiRect& panel = Frame(parent, name);
    panel.GetGraphic()->SetRaycastTarget(true);
    UiHierarchyBindings::Component<ShopPopupSurface>(panel);
    return panel;
}

TextureImage& ScreenBinder::Picture(UiRect& parent, std::string_view name) {
    auto& picture = UiHierarchyBindings::Component<TextureImage>(Rect(parent, name));
    picture.SetRaycastTarget(false);
    return picture;
}

Text& ScreenBinder::Label(UiRect& parent, std::string_view name, std::string_view text) {
    Text& label = UiHierarchyBindings::Component<Text>(Rect(parent, name));
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

LabelledButton ScreenBinder::Button(UiRect& parent, std::string_view name, std::string_view title,
                                    std::function<void()> action) {
    // The face has to be a shield, since a plain box would not receive the click.
    UiRect& face = Shield(parent, name);
    // Qualified because inside this class the bare name Button means the method.
    auto& button = UiHierarchyBindings::Component<Quorvel::Button>(face);
    // A target graphic that is already set is kept; the face is only the default.
    if (!button.TargetGraphic()) button.SetTargetGraphic(face.GetGraphic());
    button.SetListener(GuardedClick(hud_, std::move(action)));
    return {&button, &Label(face, "Label", title)};
}

UiRect& ScreenBinder::Rect(UiRect& parent, std::string_view name, Area area) {
    if (!table_) return parent.AddRect(std::string(name), area.x, area.y, area.width, area.height);
    return table_->Resolve(parent, name, area.x, area.y, area.width, area.height);
}

UiRect& ScreenBinder::Box(UiRect& parent, std::string_view name, Area area, Color colour) {
    UiRect& box = Rect(parent, name, area);
    Image& image = UiHierarchyBindings::Component<Image>(box);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return box;
}

UiRect& ScreenBinder::Shield(UiRect& parent, std::string_view name, Area area, Color colour) {
    UiRect& box = Box(parent, name, area, colour);
    box.GetGraphic()->SetRaycastTarget(true);
    return box;
}

UiRect& ScreenBinder::Frame(UiRect& parent, std::string_view name, Area area, Color colour) {
    UiRect& frame = Box(parent, name, area, colour);
    // Light strips at the top and left with dark ones at the bottom and right make the frame look
    // raised.
    const Edges edges(area);
    Box(frame, "Top edge", edges.top, hud_.Palette().edge);
    Box(frame, "Left edge", edges.left, hud_.Palette().edge);
    Box(frame, "Bottom edge", edges.bottom, FrameShade);
    Box(frame, "Right edge", edges.right, FrameShade);
    return frame;
}

UiRect& ScreenBinder::MenuFrame(UiRect& parent, std::string_view name, Area area, Color fill) {
    UiRect& frame = Box(parent, name, area, fill);
    const Edges edges(area);
    Box(frame, "Top border", edges.top, hud_.Palette().menuEdge);
    Box(frame, "Left border", edges.left, hud_.Palette().menuEdge);
    Box(frame, "Right border", edges.right, MenuFrameShade);
    Box(frame, "Bottom border", edges.bottom, MenuFrameShade);
    return frame;
}

UiRect& ScreenBinder::ModalPanel(UiRect& parent, std::string_view name, Area area) {
    UiRect& panel = Frame(parent, name, area, hud_.Palette().panel);
    panel.GetGraphic()->SetRaycastTarget(true);
    UiHierarchyBindings::Component<ShopPopupSurface>(panel);
    return panel;
}

TextureImage& ScreenBinder::Picture(UiRect& parent, std::string_view name, Area area) {
    auto& picture = UiHierarchyBindings::Component<TextureImage>(Rect(parent, name, area));
    picture.SetRaycastTarget(false);
    return picture;
}

Text& ScreenBinder::Label(UiRect& parent, std::string_view name, std::string_view text, Area area, int size,
                          Color colour, Typeface typeface, TextAlign alignment) {
    Text& label = UiHierarchyBindings::Component<Text>(Rect(parent, name, area));
    const bool display = typeface == Typeface::Display;
    // If the display font did not load, display text falls back to the default font in bold. The
    // whole style is assigned, so fields not named here return to their defaults.
    label.Style() = {.font = display && displayFont_ ? displayFont_ : font_,
                     .size = size,
                     .bold = display && !displayFont_,
                     .alignment = alignment};
    label.SetText(text);
    label.SetColor(colour);
    label.SetRaycastTarget(false);
    return label;
}

LabelledButton ScreenBinder::Button(UiRect& parent, std::string_view name, std::string_view title, Area area,
                                    Color colour, std::function<void()> action, int size) {
    UiRect& face = Shield(parent, name, area, colour);
    auto& button = UiHierarchyBindings::Component<Quorvel::Button>(face);
    if (!button.TargetGraphic()) button.SetTargetGraphic(face.GetGraphic());
    button.SetColors(ButtonTints);
    button.SetListener(GuardedClick(hud_, std::move(action)));

    const ShopUiPalette& palette = hud_.Palette();
    // Decided by equality with three palette colours, not by brightness: any other fill, however
    // light, gets paper lettering.
    const bool bright = colour == palette.mint || colour == palette.gold || colour == palette.lilac;
    // Leaves 5 units free on each side: a button 250 wide has a label 240 wide starting at 5.
    Text& label = Label(face, "Label", title, {5, 0, area.width - 10, area.height}, size,
                        bright ? palette.ink : palette.paper, Typeface::Display, TextAlign::MiddleCenter);
    return {&button, &label};
}

}  // namespace Quorvel::UI
