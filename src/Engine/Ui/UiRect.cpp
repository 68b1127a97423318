/*
 * Turns authored anchors, pivot, position and size into placements on the screen. `Place` climbs
 * to the root, and on the way back down `PlaceIn` multiplies each rectangle's own transform onto
 * its parent's. Corners, bounds and hit tests are then read from the resulting `Placement`. No
 * placement is stored, so the setters only write `geometry_` and the next query sees the change.
 */
#include "Engine/Ui/UiRect.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Scene/SceneOwner.h"

namespace Quorvel {
namespace {

constexpr Vec2 Middle{0.5f, 0.5f};
constexpr Vec2 TopLeft{0, 1};

Rect RectFrom(Vec2 min, Vec2 size) {
    return {min.x, min.y, size.x, size.y};
}

/// The point of the parent that the position is measured from.
Vec2 AnchorPoint(const RectGeometry& geometry, const Rect& parent) {
    // With the anchors apart, the pivot picks the point between them: in a parent from -100 to
    // 100, anchors 0.25 and 0.75 with a pivot of 0 give -100 + 200 * 0.25 = -50.
    return parent.Min() +
           parent.Size() * (geometry.anchorMin + (geometry.anchorMax - geometry.anchorMin) * geometry.pivot);
}

Vec2 AnchorSpan(const RectGeometry& geometry, const Rect& parent) {
    return (geometry.anchorMax - geometry.anchorMin) * parent.Size();
}

glm::mat3 Transform(Vec2 origin, Vec2 scale, float degrees) {
    const Vec2 right =
        degrees == 0 ? Vec2(1, 0) : Vec2(glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees)));
    const Vec2 up(-right.y, right.x);
    // By columns, as glm stores matrices: the scaled x axis, the scaled y axis, then the origin.
    return {glm::vec3(right * scale.x, 0), glm::vec3(up * scale.y, 0), glm::vec3(origin, 1)};
}

}  // namespace

std::optional<Vec2> Placement::ToLocal(Vec2 screenPoint) const {
    const glm::mat2 axes(toScreen);
    // There is no inverse once this rectangle or one above it has a scale of 0 on an axis.
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(toScreen[2]));
}

std::array<Vec2, 4> Placement::Corners(const Rect& area) const {
    return {ToScreen(area.Min()), ToScreen({area.x, area.YMax()}), ToScreen(area.Max()),
            ToScreen({area.XMax(), area.y})};
}

bool Placement::Contains(Vec2 screenPoint, const Insets& padding) const {
    // Testing in local space keeps this right for turned and mirrored rectangles; one scaled flat
    // contains nothing.
    const std::optional<Vec2> point = ToLocal(screenPoint);
    return point && point->x >= local.x + padding.left && point->x <= local.XMax() - padding.right &&
           point->y >= local.y + padding.bottom && point->y <= local.YMax() - padding.top;
}

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
    // Turned or mirrored corners arrive in no fixed order, so all four are compared.
    const Vec2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return RectFrom(min, max - min);
}

UiRect& UiRect::CreateRoot(SceneOwner& scene, std::string name) {
    return static_cast<UiRect&>(scene.CreateObject(std::make_unique<UiRect>(), std::move(name)));
}

UiRect& UiRect::Create(SceneObject& parent, std::string name) {
    return static_cast<UiRect&>(parent.AddChild(std::make_unique<UiRect>(), std::move(name)));
}

UiRect& UiRect::AddRect(std::string name, float x, float y, float width, float height) {
    UiRect& child = Create(*this, std::move(name));
    child.PlaceTopLeft(x, y, width, height);
    return child;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    geometry_.anchorMin = min;
    geometry_.anchorMax = max;
}

void UiRect::Pin(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    SetAnchor(anchor);
    geometry_.pivot = pivot;
    geometry_.position = position;
    geometry_.sizeDelta = size;
}

void UiRect::PlaceTopLeft(float x, float y, float width, float height) {
    Pin(TopLeft, TopLeft, {x, -y}, {width, height});
}

void UiRect::PlaceCentered(Vec2 size, Vec2 offset) {
    Pin(Middle, Middle, offset, size);
}

void UiRect::Stretch(float inset) {
    // This sets the anchors to the centre, so they must be spread afterwards. An inset of 5 stores
    // a `sizeDelta` of -10, which makes 190 of a parent 200 wide.
    PlaceCentered(Vec2(-2 * inset));
    SetAnchors({0, 0}, {1, 1});
}

Vec2 UiRect::Size() const {
    if (CoversScreen()) return Scene().Screen().Size() / ScaleFactor();
    // Anchors that coincide span nothing, so the climb to the parent can be skipped.
    if (geometry_.anchorMin == geometry_.anchorMax) return geometry_.sizeDelta;
    return AnchorSpan(geometry_, ParentBounds()) + geometry_.sizeDelta;
}

void UiRect::SetSize(Vec2 size) {
    // The reverse of `Size`: where the anchors span 200, asking for 150 stores -50.
    geometry_.sizeDelta = size - AnchorSpan(geometry_, ParentBounds());
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return RectFrom(-size * (CoversScreen() ? Middle : geometry_.pivot), size);
}

Rect UiRect::ParentBounds() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

void UiRect::SetLocalPosition(Vec2 position) {
    geometry_.position = position - AnchorPoint(geometry_, ParentBounds());
}

Placement UiRect::Place() const {
    if (const UiRect* parent = ParentRect()) return PlaceIn(parent->Place());
    if (!canvas_) return PlaceIn({});
    const Vec2 screen = Scene().Screen().Size();
    const float scale = ScaleFactor();
    // The local origin is the middle of the screen, whatever the geometry says. At 1920 pixels and
    // a scale of 2, local x runs from -480 to 480, and -480 * 2 + 960 lands on pixel 0.
    return {RectFrom(-Middle * screen / scale, screen / scale), Transform(Middle * screen, Vec2(scale), 0)};
}

Placement UiRect::PlaceIn(const Placement& parent) const {
    const Vec2 size = AnchorSpan(geometry_, parent.local) + geometry_.sizeDelta;
    const Vec2 origin = AnchorPoint(geometry_, parent.local) + geometry_.position;
    // The parent's matrix goes on the left, so a point passes through this rectangle's transform
    // first.
    return {RectFrom(-size * geometry_.pivot, size),
            parent.toScreen * Transform(origin, geometry_.scale, geometry_.rotation)};
}

void UiRect::SetScreenPosition(Vec2 screenPoint) {
    const UiRect* parent = ParentRect();
    // A parent scaled flat has no local point to offer, and the position then stays as it was.
    if (const auto point = parent ? parent->ScreenToLocal(screenPoint) : screenPoint) SetLocalPosition(*point);
}

Vec2 UiRect::ScreenCenter() const {
    const Placement placement = Place();
    return placement.ToScreen(placement.local.Center());
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    const Placement placement = Place();
    return placement.Corners(placement.local);
}

Rect UiRect::BoundsIn(const UiRect& other) const {
    const Placement space = other.Place();
    std::array<Vec2, 4> corners = ScreenCorners();
    // If `other` is scaled flat, all corners become its origin and the result has no size.
    for (Vec2& corner : corners) corner = space.ToLocal(corner).value_or(Vec2(0));
    return BoundsOf(corners);
}

float UiRect::ScaleFactor() const {
    const UiScaler* scaler = Get<UiScaler>();
    // A factor of 0 or less counts as 1, so callers can divide by the result.
    return scaler && scaler->scaleFactor > 0 ? scaler->scaleFactor : 1;
}

void UiRect::OnComponentAdded(Component& component) {
    // Components of other kinds pass by; the virtual `Link` lets each UI kind set its own
    // shortcut.
    if (auto* part = dynamic_cast<UiComponent*>(&component)) part->Link(*this);
}

}  // namespace Quorvel
