#pragma once

#include <span>

#include "Base/Color.h"
#include "Base/ScopeExit.h"
#include "Presentation/Raster.h"
#include "Presentation/Recoloring.h"

namespace Quorvel {
class Texture;
}

namespace Quorvel::Presentation {

/// What a room is painted on: 720 by 420 pixels, counted from the top-left. Every stroke is moved by the
/// draw offset, recoloured as it is written (unless it says otherwise) and clipped. Nothing blends.
class Canvas {
public:
    static constexpr int Width = 720;
    static constexpr int Height = 420;
    static constexpr int TileSize = 16;

    /// Borrows `pixels` (rows bottom-up) and the tile `atlas`, which may be null.
    explicit Canvas(std::span<Color32> pixels, const Texture* atlas = nullptr, Recoloring colors = {});

    /// The bare pixels, without offset or recolouring.
    const Raster& Pixels() const { return raster_; }
    int Theme() const { return colors_.Theme(); }
    int Location() const { return colors_.Location(); }
    bool HasAtlas() const { return atlas_ != nullptr; }
    int OffsetX() const { return drawOffsetX_; }
    int OffsetY() const { return drawOffsetY_; }

    /// Runs `draw` with every stroke moved by (dx, dy). Shifts nest.
    template <class Draw>
    void Shift(int dx, int dy, Draw draw) {
        Move(dx, dy);
        const ScopeExit moveBack([&] { Move(-dx, -dy); });
        draw();
    }

    void P(int x, int y, Color32 color);
    void Rect(int x, int y, int w, int h, Color32 color);
    void UntintedRect(int x, int y, int w, int h, Color32 color);
    void Line(int x0, int y0, int x1, int y1, Color32 color);
    void Circle(int x, int y, int r, Color32 color);
    void Ellipse(int x, int y, int rx, int ry, Color32 color);
    void Diamond(int x, int y, int r, Color32 color);
    /// A diamond lit from the left, with a glint.
    void Crystal(int x, int y, int r, Color32 color);
    void LeafShape(int x, int y, int w, int h, Color32 color);
    /// A five-pixel cross with a bright centre.
    void Spark(int x, int y, Color32 color);
    /// Points right, or else down.
    void Arrow(int x, int y, bool right, Color32 color);
    /// Four corner brackets.
    void Selection(int x, int y, int w, int h, Color32 color);
    /// Copies an atlas tile in its own colours. A tile that the atlas lacks draws nothing.
    void BlitTile(int tile, int x, int y, int scale, bool flipHorizontal = false);

private:
    void Move(int dx, int dy);
    auto Brush(Color32 color);

    Raster raster_;
    const Texture* atlas_;
    Recoloring colors_;
    int drawOffsetX_ = 0;
    int drawOffsetY_ = 0;
};

}  // namespace Quorvel::Presentation
