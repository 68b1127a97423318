/*
 * Creates or looks up a screen's elements by parent and name, then adds components and wires them.
 * Every element comes through Rect, which alone chooses between creating and resolving; the other
 * methods build on it and on each other, from Box to Shield to Button.
 */
#include "UI/Kit/ScreenBinder.h"

#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/Layout/ShopPopupLayout.h"

namespace Quorvel::UI {
namespace {

std::function<void()> GuardedClick(const Handle<HudHost>& hud, std::function<void()> action) {
    // The handle is copied into the listener and tested at each click, so a click after the HUD
    // has gone does nothing.
    return [hud, action = std::move(action)] {
        if (!hud || !hud->HasSession() || hud->IsSessionBusy()) return;
        // One refresh for the click, however many its action asks for.
        hud->RefreshAfter([&] {
            action();
            // The action may have removed the HUD, so the handle is tested again before the
            // refresh.
            if (hud) hud->Refresh();
        });
    };
}

}  // namespace

ScreenBinder::ScreenBinder(HudHost& hud) : hud_(hud) {}

bool ScreenBinder::IsAuthoring() const {
    // Without a table Rect creates every element, which counts as authoring.
    return !table_ || table_->IsAuthoring();
}

UiRect& ScreenBinder::Rect(UiRect& parent, std::string_view name) {
    if (!table_) return UiRect::Create(parent, std::string(name));
    return table_->Resolve(parent, name);
}

UiRect& ScreenBinder::Box(UiRect& parent, std::string_view name) {
    UiRect& box = Rect(parent, name);
    UiHierarchyBindings::Component<Image>(box).SetRaycastTarget(false);
    return box;
}

UiRect& ScreenBinder::Shield(UiRect& parent, std::string_view name) {
    UiRect& box = Box(parent, name);
    // Box has just turned hits off, so this has to come after it.
    box.GetGraphic()->SetRaycastTarget(true);
    return box;
}

UiRect& ScreenBinder::Frame(UiRect& parent, std::string_view name) {
    UiRect& frame = Box(parent, name);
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
    // Labels take no hits, so a click on a button's words reaches the face behind them.
    label.SetRaycastTarget(false);
    return label;
}

LabelledButton ScreenBinder::Button(UiRect& parent, std::string_view name, std::string_view title,
                                    std::function<void()> action) {
    UiRect& face = Shield(parent, name);
    // The full name is needed, since inside this class Button alone means the method.
    auto& button = UiHierarchyBindings::Component<Quorvel::Button>(face);
    // A target graphic that is already set is kept; the face is only the default.
    if (!button.TargetGraphic()) button.SetTargetGraphic(face.GetGraphic());
    button.SetListener(GuardedClick(hud_, std::move(action)));
    return {&button, &Label(face, "Label", title)};
}

}  // namespace Quorvel::UI
