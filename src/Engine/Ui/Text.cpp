#include "Engine/Ui/Text.h"

#include "Engine/Scene/Engine.h"
#include "Engine/Ui/DrawList.h"

namespace Quorvel {

const std::shared_ptr<const TextLayout>& Text::LayoutFor(Vec2 box) const {
    if (laidOut_.layout && laidOut_.box == box && laidOut_.text == text_ && laidOut_.style == style_)
        return laidOut_.layout;
    TextStyle style = style_;
    if (!style.font) style.font = GetEngine().Assets().DefaultFont();
    laidOut_ = {text_, style_, box, std::make_shared<const TextLayout>(LayOutText(text_, style, box))};
    return laidOut_.layout;
}

void Text::Draw(DrawList& list, const Placement& placement, Color color) const {
    const Rect& box = placement.local;
    if (const auto& layout = LayoutFor(box.Size()); !layout->glyphs.empty()) {
        const Vec2 right(placement.toScreen[0]);
        const Vec2 up(placement.toScreen[1]);
        list.items.emplace_back(DrawText{layout, placement.ToScreen({box.x, box.YMax()}), right, -up, color});
    }
    if (caret_)
        list.AddQuad(placement, {box.x + caret_->x, box.YMax() - caret_->YMax(), caret_->width, caret_->height}, color);
}

}  // namespace Quorvel
