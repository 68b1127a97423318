#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "Base/Color.h"
#include "Base/Geometry.h"
#include "Base/Texture.h"
#include "Engine/Ui/TextLayout.h"

namespace Quorvel {

class SceneOwner;
struct Placement;

/// A parallelogram of one colour, or of a texture multiplied by it.
struct DrawQuad {
    /// Screen pixels from the bottom-left: where the bottom-left, top-left, top-right and
    /// bottom-right of `uv` go. A mirrored or turned quad has them elsewhere.
    std::array<Vec2, 4> corners{};
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureRevision = 0;
    Rect uv{};  ///< Fractions of the texture from its bottom-left corner.
    Color color{};

    bool operator==(const DrawQuad&) const = default;
};

/// A glyph's pen goes to the screen point `origin + pen.x * right + pen.y * down`.
struct DrawText {
    std::shared_ptr<const TextLayout> layout;
    Vec2 origin{};
    Vec2 right{};
    Vec2 down{};
    Color color{};

    bool operator==(const DrawText&) const = default;
};

/// One frame's picture, from back to front, with colours from 0 to 1 and straight alpha.
/// Two lists are equal only when they show the same, so an unchanged frame need not be drawn.
struct DrawList {
    Vec2 screenSize{};
    Color background{0, 0, 0, 1};
    std::vector<std::variant<DrawQuad, DrawText>> items;

    /// Appends `area` of the placed rectangle's local space; an empty area adds nothing.
    void AddQuad(const Placement& placement, const Rect& area, Color color,
                 const std::shared_ptr<Texture>& texture = {}, const Rect& uv = {0, 0, 1, 1});

    bool operator==(const DrawList&) const = default;
};

/// Fills `list` with the scene as it is now, reusing its memory.
void BuildDrawList(const SceneOwner& scene, DrawList& list);

}  // namespace Quorvel
