#pragma once

#include <array>
#include <glm/mat3x3.hpp>
#include <optional>
#include <string>
#include <typeinfo>

#include "Base/Geometry.h"
#include "Engine/Scene/Assets.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvel {

class Graphic;
class UiCanvas;
class UiGroup;

/// Where a rectangle has ended up: its bounds in its own space, and that space's way to the screen.
struct Placement {
    Rect local{};
    glm::mat3 toScreen{1};

    Vec2 ToScreen(Vec2 point) const { return Vec2(toScreen * glm::vec3(point, 1)); }
    /// Nothing when the rectangle is scaled flat.
    std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    /// The screen points of a local area's bottom-left, top-left, top-right and bottom-right corners.
    std::array<Vec2, 4> Corners(const Rect& area) const;
    /// Edges included. `padding` shrinks the rectangle, or widens it where negative.
    bool Contains(Vec2 screenPoint, const Insets& padding) const;
};

/// The smallest rectangle around four points.
Rect BoundsOf(const std::array<Vec2, 4>& corners);

/// The authored geometry of a rectangle, in its parent's units with y upwards.
struct RectGeometry {
    /// Fractions of the parent, from its bottom-left corner. Set apart, they stretch the rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The fraction of the rectangle that is its origin, and that it scales and turns about.
    Vec2 pivot{0.5f, 0.5f};
    /// From the anchors to the pivot.
    Vec2 position{0, 0};
    /// Added to the span of the anchors; simply the size while they coincide.
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    bool operator==(const RectGeometry&) const = default;
};
BOOST_DESCRIBE_STRUCT(RectGeometry, (), (anchorMin, anchorMax, pivot, position, sizeDelta, scale, rotation))

/// A scene object with a rectangle; every object of a screen is one. Its local space has its origin
/// at the pivot and y upwards; screen points are pixels from the bottom-left corner.
/// Every query is worked out when asked, so there is no layout pass to force.
class UiRect final : public SceneObject {
public:
    /// A new root, which fills the screen once it has a `UiCanvas`.
    static UiRect& CreateRoot(SceneOwner& scene, std::string name);
    /// A new last child of `parent`, 100 units square at its centre.
    static UiRect& Create(SceneObject& parent, std::string name);
    /// A new last child, placed as by `PlaceTopLeft`.
    UiRect& AddRect(std::string name, float x, float y, float width, float height);

    /// The object as a rectangle; null when it is none or is missing.
    static UiRect* From(SceneObject* object) {
        return object && typeid(*object) == typeid(UiRect) ? static_cast<UiRect*>(object) : nullptr;
    }
    UiRect* ParentRect() const { return From(Parent()); }

    const RectGeometry& Geometry() const { return geometry_; }
    void SetGeometry(const RectGeometry& geometry) { geometry_ = geometry; }
    Vec2 AnchorMin() const { return geometry_.anchorMin; }
    Vec2 AnchorMax() const { return geometry_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return geometry_.pivot; }
    void SetPivot(Vec2 pivot) { geometry_.pivot = pivot; }
    Vec2 AnchoredPosition() const { return geometry_.position; }
    void SetAnchoredPosition(Vec2 position) { geometry_.position = position; }
    Vec2 SizeDelta() const { return geometry_.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { geometry_.sizeDelta = sizeDelta; }
    Vec2 Scale() const { return geometry_.scale; }
    /// A negative scale mirrors about the pivot.
    void SetScale(Vec2 scale) { geometry_.scale = scale; }
    void SetScale(float scale) { geometry_.scale = {scale, scale}; }
    float Rotation() const { return geometry_.rotation; }
    void SetRotation(float degrees) { geometry_.rotation = degrees; }

    /// Hangs from the parent's top-left corner, `x` to the right and `y` downwards.
    void PlaceTopLeft(float x, float y, float width, float height);
    /// Anchors and pivot at the centres, `offset` (y upwards) away from the parent's.
    void PlaceCentered(Vec2 size, Vec2 offset = {0, 0});
    /// Follows the parent's edges, `inset` units inside them (outside when negative).
    void Stretch(float inset = 0);

    /// The actual size in local units, stretching included.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    /// The bounds in local space.
    Rect LocalRect() const;
    void SetLocalPosition(Vec2 position);

    Placement Place() const;
    /// The same for a caller that already knows where the parent is.
    Placement PlaceIn(const Placement& parent) const;
    Vec2 LocalToScreen(Vec2 point) const { return Place().ToScreen(point); }
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const { return Place().ToLocal(screenPoint); }
    /// From where the bottom-left corner lands to where the top-right one does.
    std::optional<Rect> ScreenRectToLocal(const Rect& screenRect) const {
        const Placement placement = Place();
        const auto min = placement.ToLocal(screenRect.Min());
        const auto max = placement.ToLocal(screenRect.Max());
        if (!min || !max) return std::nullopt;
        return Rect::FromEdges(min->x, min->y, max->x, max->y);
    }
    /// The pivot on the screen.
    Vec2 ScreenPosition() const { return LocalToScreen({0, 0}); }
    void SetScreenPosition(Vec2 screenPoint);
    Vec2 ScreenCenter() const;
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> ScreenCorners() const;
    /// The smallest screen rectangle around the corners.
    Rect ScreenBounds() const { return BoundsOf(ScreenCorners()); }
    /// The smallest rectangle around the corners in the local space of `other`.
    Rect BoundsIn(const UiRect& other) const;
    /// As `Placement::Contains`.
    bool ContainsScreenPoint(Vec2 screenPoint, const Insets& padding = {}) const {
        return Place().Contains(screenPoint, padding);
    }

    /// Shortcuts to the object's components, or null; they cost less than `Get`.
    Graphic* GetGraphic() const { return graphic_; }
    UiGroup* GetGroup() const { return group_; }

private:
    friend class Graphic;
    friend class UiCanvas;
    friend class UiGroup;

    void OnComponentAdded(Component& component) override;
    bool CoversScreen() const { return canvas_ && !ParentRect(); }
    /// Pixels to a unit while it covers the screen: the scaler's factor, or 1 without one.
    float ScaleFactor() const;
    Rect ParentBounds() const;
    void Pin(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);

    RectGeometry geometry_;
    Graphic* graphic_ = nullptr;
    UiGroup* group_ = nullptr;
    UiCanvas* canvas_ = nullptr;

    QUORVEL_AUTHORED(UiRect, SceneObject, geometry_)
};

/// A component that lives on a `UiRect`; adding it to any other object throws.
class UiComponent : public Component {
public:
    UiRect& Object() const { return static_cast<UiRect&>(Component::Object()); }

protected:
    bool Fits(const SceneObject& object) const override { return object.Get<UiRect>() != nullptr; }

private:
    friend class UiRect;
    /// Called as it is added, for a kind that its rectangle keeps a shortcut to.
    virtual void Link(UiRect& /*rect*/) {}

    QUORVEL_AUTHORED(UiComponent, Component)
};

/// Beside a canvas, sets how many pixels its unit takes.
class UiScaler final : public UiComponent {
public:
    float scaleFactor = 1;

    QUORVEL_AUTHORED(UiScaler, UiComponent, scaleFactor)
};

}  // namespace Quorvel
