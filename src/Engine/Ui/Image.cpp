/*
 * Turns sprites and textures into quads on a draw list. An image that lacks a sprite or its
 * texture becomes a plain box; otherwise its area is settled first, and DrawSprite then adds one
 * quad, or nine when the sprite has a border. Positions stay in the placement's local space, while
 * texel rectangles are turned into fractions of the texture.
 */
#include "Engine/Ui/Image.h"

#include <algorithm>
#include <array>

#include "Engine/Ui/DrawList.h"

namespace Quorvel {
namespace {

/// The four lines that cut one axis into its two borders and its middle.
using Cuts = std::array<float, 4>;

// A start of 0, a length of 100 and borders of 10 and 20 give 0, 10, 80 and 100.
Cuts CutsOf(float start, float length, float lowBorder, float highBorder) {
    return {start, start + lowBorder, start + length - highBorder, start + length};
}

Rect Cell(const Cuts& columns, int column, const Cuts& rows, int row) {
    return Rect::FromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

/// Units to a border texel: the sprite's own measure, or less where the borders would overlap.
float BorderScale(const Sprite& sprite, const Rect& area) {
    // The smallest ratio wins and serves both axes, so corners keep their shape. At 1 texel per
    // unit, borders of 10 + 10 on a width of 12 give 12 / 20 = 0.6: each takes 6 units and the
    // middle vanishes. An axis without borders is left out, as it would divide by zero.
    const float across = sprite.border.left + sprite.border.right;
    const float up = sprite.border.bottom + sprite.border.top;
    float scale = 1 / sprite.texelsPerUnit;
    if (across > 0) scale = std::min(scale, area.width / across);
    if (up > 0) scale = std::min(scale, area.height / up);
    return scale;
}

// The tighter axis sets the size: a 2 by 1 shape in a 100 by 100 area is scaled by 50 to 100 by
// 50, which leaves 25 free below and above.
Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.Center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect ToUv(const Rect& texels, const Texture& texture) {
    const Vec2 size(texture.Width(), texture.Height());
    return {texels.x / size.x, texels.y / size.y, texels.width / size.x, texels.height / size.y};
}

void AddSlices(DrawList& list, const Placement& placement, Color color, const Sprite& sprite, const Rect& texels) {
    const Rect& area = placement.local;
    const Insets& border = sprite.border;
    const float scale = BorderScale(sprite, area);
    const Cuts columns = CutsOf(area.x, area.width, border.left * scale, border.right * scale);
    const Cuts rows = CutsOf(area.y, area.height, border.bottom * scale, border.top * scale);
    // The texel cuts take the borders unscaled: a border that shrinks on screen still shows its
    // whole part of the texture.
    const Cuts texelColumns = CutsOf(texels.x, texels.width, border.left, border.right);
    const Cuts texelRows = CutsOf(texels.y, texels.height, border.bottom, border.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.AddQuad(placement, Cell(columns, column, rows, row), color, sprite.texture,
                         ToUv(Cell(texelColumns, column, texelRows, row), *sprite.texture));
        }
    }
}

}  // namespace

void DrawSprite(DrawList& list, const Placement& placement, Color color, const Sprite& sprite) {
    const Vec2 corner = sprite.region.Min();
    const Vec2 size = sprite.region.Size();
    const Rect texels{corner.x, corner.y, size.x, size.y};
    // Both ways read the texture's size, so the sprite must have a texture; callers check that
    // first.
    if (sprite.border != Insets{}) return AddSlices(list, placement, color, sprite, texels);
    list.AddQuad(placement, placement.local, color, sprite.texture, ToUv(texels, *sprite.texture));
}

void Image::Draw(DrawList& list, const Placement& placement, Color color) const {
    if (placement.local.IsEmpty()) return;
    if (!sprite_ || !sprite_->texture) return list.AddQuad(placement, placement.local, color);

    const bool fitted = preserveAspect_ && sprite_->border == Insets{};
    const Rect area = fitted ? FitInside(placement.local, sprite_->region.Size()) : placement.local;
    DrawSprite(list, {area, placement.toScreen}, color, *sprite_);
}

void TextureImage::Draw(DrawList& list, const Placement& placement, Color color) const {
    if (texture_) list.AddQuad(placement, placement.local, color, texture_, uvRect_);
}

}  // namespace Quorvel
