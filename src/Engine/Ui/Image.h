#pragma once

#include <memory>

#include "Engine/Ui/Graphic.h"

namespace Quorvel {

/// Appends a sprite stretched over a placement's bounds, as an `Image` would.
void DrawSprite(DrawList& list, const Placement& placement, Color color, const Sprite& sprite);

/// A sprite, or without one a plain box of colour. A sprite with a border is nine-sliced, and the
/// border shrinks evenly where the rectangle is too small for it.
class Image final : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    /// Fits an unsliced sprite into the middle of the rectangle instead of stretching it.
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    void Draw(DrawList& list, const Placement& placement, Color color) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    bool preserveAspect_ = false;

    QUORVEL_AUTHORED(Image, Graphic, sprite_, preserveAspect_)
};

/// A texture stretched over the rectangle, such as one that code paints. Without one it draws nothing.
class TextureImage final : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The part shown, in fractions of the texture from its bottom-left corner.
    void SetUvRect(const Rect& uvRect) { uvRect_ = uvRect; }

    void Draw(DrawList& list, const Placement& placement, Color color) const override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};

    QUORVEL_AUTHORED(TextureImage, Graphic, texture_, uvRect_)
};

}  // namespace Quorvel
