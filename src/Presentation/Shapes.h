#pragma once

#include <cstdlib>

/// Which pixels make up each basic shape. Every function reports its shape as horizontal runs,
/// `run(x, y, length)`, so each kind of canvas decides for itself how a run is coloured and placed.
namespace Quorvel::Presentation::Shapes {

/// Both ends are included.
template <class Run>
void Line(int x, int y, int endX, int endY, Run run) {
    const int dx = std::abs(endX - x);
    const int dy = std::abs(endY - y);
    const int stepX = endX > x ? 1 : -1;
    const int stepY = endY > y ? 1 : -1;
    int error = dx - dy;
    run(x, y, 1);
    while (x != endX || y != endY) {
        const int doubled = 2 * error;
        if (doubled >= -dy) {
            error -= dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
        run(x, y, 1);
    }
}

/// A shape that is symmetric about both axes and narrows away from its centre row.
template <class Inside, class Run>
void Oval(int x, int y, int rx, int ry, Inside inside, Run run) {
    int reach = rx;
    for (int dy = 0; dy <= ry; ++dy) {
        while (reach > 0 && !inside(reach, dy)) --reach;
        run(x - reach, y + dy, 2 * reach + 1);
        if (dy > 0) run(x - reach, y - dy, 2 * reach + 1);
    }
}

/// Radius 0 is one pixel.
template <class Run>
void Circle(int x, int y, int r, Run run) {
    Oval(
        x, y, r, r, [r](int dx, int dy) { return dx * dx + dy * dy <= r * r; }, run);
}

/// A radius of 0 is nothing.
template <class Run>
void Ellipse(int x, int y, int rx, int ry, Run run) {
    if (rx <= 0 || ry <= 0) return;
    // The squares stay integers until they are divided: squaring the quotients moves pixels on the rim.
    const auto inside = [rx, ry](int dx, int dy) {
        return static_cast<double>(dy * dy) / (ry * ry) + static_cast<double>(dx * dx) / (rx * rx) <= 1;
    };
    Oval(x, y, rx, ry, inside, run);
}

/// Radius 0 is one pixel.
template <class Run>
void Diamond(int x, int y, int r, Run run) {
    Oval(
        x, y, r, r, [r](int dx, int dy) { return dx + dy <= r; }, run);
}

}  // namespace Quorvel::Presentation::Shapes
