/*
 * Lays out a text on demand and paints it in three layers: backing, glyphs, caret. Drawing and
 * measuring share the one layout cached in laidOut_, which is replaced when the text, style or box
 * differs. Layouts count y downwards from the top-left corner while the rectangle counts it
 * upwards, so Draw converts between them.
 */
#include "Engine/Ui/Text.h"

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/DrawList.h"
#include "Engine/Ui/Image.h"

namespace Quorvel {
namespace {

/// Where lines of that extent stand in their box, padded, and never narrower than high.
Rect BackingArea(const Rect& box, TextAlign alignment, Vec2 extent, Vec2 padding) {
    // Alignments are numbered row by row from the top left, three to a row. Number 5 is column 2,
    // row 1, which puts all the spare width on the left and half the spare height below.
    const int cell = static_cast<int>(alignment);
    const Vec2 corner = box.Min() + (box.Size() - extent) * Vec2(cell % 3, 2 - cell / 3) * 0.5f;
    padding.x = std::max(padding.x, (extent.y - extent.x) / 2 + padding.y);
    return Rect{corner.x, corner.y, extent.x, extent.y}.Inset(-padding.x, -padding.y);
}

}  // namespace

const std::shared_ptr<const TextLayout>& Text::LayoutFor(Vec2 box) const {
    // The key holds the style as it was set, before the default font is filled in, so a text
    // without a font of its own can match too.
    if (laidOut_.layout && laidOut_.box == box && laidOut_.text == text_ && laidOut_.style == style_)
        return laidOut_.layout;
    TextStyle style = style_;
    if (!style.font) style.font = Scene().Assets().DefaultFont();
    laidOut_ = {text_, style_, box, std::make_shared<const TextLayout>(LayOutText(text_, style, box))};
    return laidOut_.layout;
}

Rect Text::PaintedArea() const {
    const Rect box = Object().LocalRect();
    const auto& layout = LayoutFor(box.Size());
    if (layout->glyphs.empty()) return {};
    const bool backed = backing_ && backing_->sprite;
    return BackingArea(box, style_.alignment, layout->extent, backed ? backing_->padding : Vec2(0));
}

void Text::Draw(DrawList& list, const Placement& placement, Color color) const {
    const Rect& box = placement.local;
    if (const auto& layout = LayoutFor(box.Size()); !layout->glyphs.empty()) {
        if (backing_ && backing_->sprite) {
            const Rect area = BackingArea(box, style_.alignment, layout->extent, backing_->padding);
            const Color faded = backing_->color.WithAlpha(backing_->color.a * color.a);
            DrawSprite(list, {area, placement.toScreen}, faded, *backing_->sprite);
        }
        const Vec2 right(placement.toScreen[0]);
        const Vec2 up(placement.toScreen[1]);
        list.items.emplace_back(DrawText{layout, placement.ToScreen({box.x, box.YMax()}), right, -up, color});
    }
    // Stands outside the glyph check, so that an empty text can show a caret.
    if (caret_)
        list.AddQuad(placement, {box.x + caret_->x, box.YMax() - caret_->YMax(), caret_->width, caret_->height}, color);
}

}  // namespace Quorvel
