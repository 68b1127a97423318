#pragma once

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

namespace Quorvel {

using Vec2 = glm::vec2;

/// A rectangle from its lowest corner; which way y runs is up to its user.
template <class Unit>
struct BasicRect {
    Unit x = 0, y = 0, width = 0, height = 0;

    static constexpr BasicRect FromEdges(Unit xMin, Unit yMin, Unit xMax, Unit yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Unit XMax() const { return x + width; }
    constexpr Unit YMax() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    Vec2 Min() const { return Vec2(x, y); }
    Vec2 Max() const { return Vec2(XMax(), YMax()); }
    Vec2 Size() const { return Vec2(width, height); }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    /// Shrunk on both sides of each axis, or grown where negative.
    constexpr BasicRect Inset(Unit dx, Unit dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }

    /// The low edges are inside, the high edges outside.
    constexpr bool Contains(Unit pointX, Unit pointY) const {
        return pointX >= x && pointX < XMax() && pointY >= y && pointY < YMax();
    }
    bool Contains(Vec2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    constexpr bool Overlaps(const BasicRect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    constexpr bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<float>;
using RectInt = BasicRect<int>;
BOOST_DESCRIBE_STRUCT(Rect, (), (x, y, width, height))

}  // namespace Quorvel

namespace glm {
BOOST_DESCRIBE_STRUCT(vec2, (), (x, y))
}  // namespace glm
