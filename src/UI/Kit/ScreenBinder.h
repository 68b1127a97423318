#pragma once

#include <functional>
#include <string_view>

#include "Engine/Ui/Image.h"
#include "UI/Kit/LabelledButton.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::UI {

/// The layout root, in its own units, which the HUD scales to fit the display.
inline constexpr Quorvel::Rect WholeLayout{0, 0, 1600, 1000};

/// One pass over a screen's elements. While authoring, each call creates its element; in the game, the same call
/// finds it, or throws. A call names the element, gives it its components, and wires it: listeners, hit flags and the
/// references its screen keeps. Places, sizes, colours and fonts belong to the screen's authored layouts, which
/// `quorvel-author` applies after the pass. Both passes must make the same calls.
class ScreenBinder {
public:
    ScreenBinder(HudHost& hud, UiHierarchyBindings& table) : ScreenBinder(hud) { table_ = &table; }
    /// Without a table it only creates, for a view that keeps its own references.
    explicit ScreenBinder(HudHost& hud);

    bool IsAuthoring() const;

    UiRect& Rect(UiRect& parent, std::string_view name);
    /// A plain image that takes no hits.
    UiRect& Box(UiRect& parent, std::string_view name);
    /// An image that takes hits, so that nothing behind it does.
    UiRect& Shield(UiRect& parent, std::string_view name);
    /// A box with four edges inside it: "Top edge", "Left edge", "Bottom edge" and "Right edge".
    UiRect& Frame(UiRect& parent, std::string_view name);
    /// The same in the title screen's style, whose edges are "Top border", "Left border", "Right border" and
    /// "Bottom border".
    UiRect& MenuFrame(UiRect& parent, std::string_view name);
    /// A frame that keeps the clicks on it from whatever lies behind.
    UiRect& ModalPanel(UiRect& parent, std::string_view name);
    /// A place for a texture that code paints. It takes no hits.
    TextureImage& Picture(UiRect& parent, std::string_view name);
    /// `text` is what it says until a refresh writes it.
    Text& Label(UiRect& parent, std::string_view name, std::string_view text = {});
    /// A face with a child "Label" that says `title`. `action` is skipped while the session is busy, and followed by
    /// a refresh.
    LabelledButton Button(UiRect& parent, std::string_view name, std::string_view title, std::function<void()> action);

private:
    HudHost& hud_;
    UiHierarchyBindings* table_ = nullptr;
};

}  // namespace Quorvel::UI
