#pragma once

namespace Quorvel::Presentation {

class Canvas;
struct Frame;

// The six rooms. Each covers the whole canvas.

void DrawPotionLab(Canvas& canvas, const Frame& frame);
void DrawScriptorium(Canvas& canvas, const Frame& frame);
void DrawStaffWorkshop(Canvas& canvas, const Frame& frame);
void DrawShopfront(Canvas& canvas, const Frame& frame);
void DrawEnchantingRoom(Canvas& canvas, const Frame& frame);
void DrawCrystalWorkshop(Canvas& canvas, const Frame& frame);

}  // namespace Quorvel::Presentation
