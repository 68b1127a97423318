#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Ui/Image.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/LabelledButton.h"

namespace Quorvel::UI {

/// A place in a parent, in layout units from its top-left corner, y downwards.
using Area = Quorvel::Rect;

/// The layout root, in its own units.
inline constexpr Area WholeLayout{0, 0, 1600, 1000};

enum class Typeface { Body, Display };

/// One pass over a screen's elements. While authoring, each call creates its element; in the game, the same call
/// finds it, or throws. Places, colours, sizes and texts are only the first layout: the game undoes them after the
/// pass, and keeps the listeners, hit flags and active states. Both passes must make the same calls.
class ScreenBinder {
public:
    static constexpr int DefaultButtonSize = 16;

    ScreenBinder(HudHost& hud, UiHierarchyBindings& table) : ScreenBinder(hud) { table_ = &table; }
    /// Without a table it only creates, for a view that keeps its own references.
    explicit ScreenBinder(HudHost& hud);

    bool IsAuthoring() const;

    UiRect& Rect(UiRect& parent, std::string_view name, Area area);
    /// A plain colour that takes no hits.
    UiRect& Box(UiRect& parent, std::string_view name, Area area, Color colour);
    /// A box that takes hits, so that nothing behind it does.
    UiRect& Shield(UiRect& parent, std::string_view name, Area area, Color colour);
    /// A box with a light and a dark pair of edges.
    UiRect& Frame(UiRect& parent, std::string_view name, Area area, Color colour);
    /// The same in the title screen's colours.
    UiRect& MenuFrame(UiRect& parent, std::string_view name, Area area, Color fill);
    /// A frame that keeps the clicks on it from whatever lies behind.
    UiRect& ModalPanel(UiRect& parent, std::string_view name, Area area);
    /// A place for a texture that code paints. It takes no hits.
    TextureImage& Picture(UiRect& parent, std::string_view name, Area area);
    Text& Label(UiRect& parent, std::string_view name, std::string_view text, Area area, int size, Color colour,
                Typeface typeface = Typeface::Body, TextAlign alignment = TextAlign::UpperLeft);
    /// `action` is skipped while the session is busy, and followed by a refresh.
    LabelledButton Button(UiRect& parent, std::string_view name, std::string_view title, Area area, Color colour,
                          std::function<void()> action, int size = DefaultButtonSize);

private:
    HudHost& hud_;
    UiHierarchyBindings* table_ = nullptr;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Font> displayFont_;
};

}  // namespace Quorvel::UI
