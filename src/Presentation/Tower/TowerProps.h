#pragma once

#include "Base/Color.h"

// The furnishings and goods that recur around the tower.
namespace Quorvel::Presentation::Tower {

class TowerCanvas;

/// (x, y) is the top-left of the cork.
void Bottle(TowerCanvas& canvas, int x, int y, Color32 liquid, int scale = 1);
void Scroll(TowerCanvas& canvas, int x, int y, int w);
/// A wall shelf of bottles; `variant` shifts their colours.
void Shelf(TowerCanvas& canvas, int x, int y, int w, int variant);
void Bookshelf(TowerCanvas& canvas, int x, int y, int w, int h);
void Window(TowerCanvas& canvas, int x, int y, int w, int h);
/// Hangs from just above (x, y).
void Lantern(TowerCanvas& canvas, int x, int y);
void Barrel(TowerCanvas& canvas, int x, int bottom);
void Basket(TowerCanvas& canvas, int x, int bottom);

}  // namespace Quorvel::Presentation::Tower
