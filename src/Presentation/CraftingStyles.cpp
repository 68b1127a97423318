/*
 * Dresses a crafting room's table for its specialization and, if the rare recipe is on, adds a
 * showpiece on a pedestal. The specialization picks one set of props at fixed room coordinates;
 * the showpiece is independent of it and is painted last, in front. Motion is computed from the
 * frame's clock, so no animation state is kept between frames.
 */
#include "Presentation/CraftingStyles.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

// Left unscoped so that its names serve directly as case labels for the value the frame returns.
// The numbers, Standard 0 to Bulk 3, therefore have to agree with those the frame uses.
enum Specialization : int { Standard, Speed, Quality, Bulk };

/// A double chevron.
void SpeedRune(Canvas& canvas, int x, int y, Color32 color) {
    // Two strokes meet at each tip, so both chevrons point right. Their tips lie 8 apart and the
    // pair spans x - 7 to x + 6.
    for (const int tip : {x - 2, x + 6}) {
        canvas.Line(tip - 5, y - 4, tip, y, color);
        canvas.Line(tip, y, tip - 5, y + 4, color);
    }
}

void SpeedEngine(Canvas& canvas, const Frame& frame, int room) {
    // Housing and dial.
    canvas.Rect(172, 242, 33, 61, Deep);
    canvas.Rect(175, 245, 27, 53, Steel);
    canvas.Circle(188, 262, 16, Ink);
    canvas.Circle(188, 262, 12, Blue);
    canvas.Circle(188, 262, 6, Mint);
    // Feed pipe and maker's plate.
    canvas.Rect(200, 250, 36, 7, Deep);
    canvas.Rect(202, 252, 34, 3, Blue);
    canvas.Rect(181, 278, 15, 16, Ink);
    SpeedRune(canvas, 188, 286, Mint);
    // The column at the far end of the table.
    canvas.Rect(525, 243, 9, 56, Deep);
    canvas.Rect(527, 246, 5, 48, Blue);
    canvas.Rect(504, 290, 29, 8, Deep);
    canvas.Rect(506, 292, 25, 3, Mint);
    // What follows is the moving part; an idle engine keeps its housing, pipe and plate.
    if (!frame.Crafting(room)) return;
    // A light runs along the pipe.
    canvas.Rect(204 + Trunc(16 * frame.Seconds()) % 28, 252, 5, 3, Cream);
    SpeedRune(canvas, 541, 262 + SinOffset(3, 4 * frame.Seconds()), Blue);
}

void QualitySeal(Canvas& canvas, int x, int y, int radius) {
    canvas.Diamond(x, y, radius, WoodDark);
    canvas.Diamond(x, y, radius - 2, Gold);
    // The tick has a fixed size and does not scale with the radius, so a much smaller seal would
    // not contain it.
    canvas.Line(x - 3, y, x, y + 3, Cream);
    canvas.Line(x, y + 3, x + 4, y - 4, Cream);
}

void Magnifier(Canvas& canvas) {
    // Foot, stand and arm.
    canvas.Rect(177, 293, 38, 8, WoodDark);
    canvas.Rect(180, 294, 32, 3, Gold);
    canvas.Rect(184, 265, 6, 29, Gold);
    canvas.Rect(185, 266, 2, 25, Cream);
    // Two parallel lines, one pixel apart, make the arm thicker. The lens is painted afterwards
    // and hides their upper end.
    canvas.Line(188, 266, 204, 250, Gold);
    canvas.Line(189, 267, 205, 251, Gold);
    // The lens and its glint.
    canvas.Circle(208, 247, 15, Deep);
    canvas.Circle(208, 247, 12, Gold);
    canvas.Circle(208, 247, 8, Blue);
    canvas.Rect(203, 241, 3, 7, Cream);
    canvas.P(207, 240, White);
}

void QualityInspection(Canvas& canvas) {
    Magnifier(canvas);
    // A framed certificate.
    canvas.Rect(511, 266, 35, 32, Deep);
    canvas.Rect(514, 269, 29, 25, Gold);
    canvas.Rect(517, 272, 23, 19, Cream);
    QualitySeal(canvas, 529, 281, 8);
    // Gold trim along the table.
    canvas.Rect(231, 300, 258, 3, Gold);
    canvas.Rect(233, 300, 254, 1, LightGold);
}

void PackingCrate(Canvas& canvas, int x, int y, int w, int h) {
    canvas.Rect(x, y, w, h, Ink);
    canvas.Rect(x + 2, y + 2, w - 4, h - 4, Wood);
    // The slats keep 3 pixels from top and bottom, and the straps 5 from either side. For a crate
    // 35 by 25 that puts the slats at y + 3 and y + 19 and the straps at x + 5 and x + 27. The
    // straps come second and cross over the slats.
    for (const int slat : {y + 3, y + h - 6}) canvas.Rect(x + 2, slat, w - 4, 3, WoodLight);
    for (const int strap : {x + 5, x + w - 8}) canvas.Rect(strap, y + 2, 3, h - 4, Cream);
}

// Each good is anchored differently, so the offsets bring them to a common spot on the shelf; a
// scroll 20 wide, for example, starts at x - 10 to be centred.
void SmallProduct(Canvas& canvas, int room, int x, int y) {
    switch (room) {
        case Potions: Bottle(canvas, x - 1, y - 8, Pink); break;
        case Scrolls: ScrollSheet(canvas, x - 10, y - 5, 20, 7); break;
        case Staffs:
            canvas.Line(x - 9, y, x + 7, y - 8, Gold);
            canvas.Crystal(x + 7, y - 8, 4, Lilac);
            break;
        case Charms: Charm(canvas, x, y - 3, 6, Gold); break;
        default: canvas.Crystal(x, y - 4, 7, Blue); break;
    }
}

void BulkStorage(Canvas& canvas, const Frame& frame, int room) {
    PackingCrate(canvas, 175, 286, 35, 25);
    PackingCrate(canvas, 181, 263, 28, 22);
    // A shelf unit, with one of the waiting goods on each shelf.
    canvas.Rect(512, 242, 39, 70, Deep);
    canvas.Rect(515, 245, 33, 61, WoodDark);
    for (const int side : {515, 545}) canvas.Rect(side, 245, 4, 62, WoodLight);
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = 256 + 20 * shelf;
        canvas.Rect(518, y + 5, 27, 4, WoodLight);
        // Shelves fill from the top: with two goods waiting, the lowest one stays bare. More than
        // three waiting goods look the same as three.
        if (shelf < frame.RoomReady(room)) SmallProduct(canvas, room, 531, y);
    }
    // Comes last because it overlaps the foot of the shelf unit, whose bottom rows it hides.
    PackingCrate(canvas, 505, 308, 45, 17);
}

void RareShowpiece(Canvas& canvas, int room, int x, int y) {
    switch (room) {
        case Potions:
            Bottle(canvas, x - 2, y - 17, Lilac, 2);
            canvas.Crystal(x, y - 18, 5, Mint);
            canvas.Line(x - 11, y - 1, x - 19, y - 7, LightGold);
            canvas.Line(x + 10, y - 1, x + 18, y - 7, LightGold);
            break;
        case Scrolls:
            ScrollSheet(canvas, x - 21, y - 12, 42, 22);
            QualitySeal(canvas, x, y - 1, 8);
            for (const int roller : {x - 14, x + 11}) canvas.Rect(roller, y - 8, 3, 14, Lilac);
            break;
        case Staffs:
            canvas.Rect(x - 2, y - 25, 5, 35, Gold);
            canvas.Rect(x - 1, y - 23, 1, 32, Cream);
            canvas.Crystal(x, y - 23, 12, Lilac);
            for (const int shard : {x - 8, x + 8}) canvas.Crystal(shard, y - 17, 6, Mint);
            canvas.Rect(x - 5, y + 2, 11, 3, Purple);
            break;
        case Charms:
            Charm(canvas, x, y - 2, 18, LightGold);
            canvas.Crystal(x, y - 3, 11, Mint);
            for (const int bead : {x - 13, x + 13}) canvas.Circle(bead, y - 11, 3, Lilac);
            break;
        default:
            // The large crystal has to come first, as the three smaller ones are set into its
            // face.
            canvas.Crystal(x, y - 6, 23, Lilac);
            canvas.Crystal(x - 7, y - 7, 11, Pink);
            canvas.Crystal(x + 7, y - 6, 11, Mint);
            canvas.Crystal(x, y - 13, 9, Cream);
            break;
    }
}

void DrawRareProduct(Canvas& canvas, const Frame& frame, int room, int x, int y) {
    // The pedestal.
    canvas.Ellipse(x, y + 13, 28, 8, Deep);
    canvas.Ellipse(x, y + 11, 25, 6, Gold);
    canvas.Ellipse(x, y + 10, 21, 4, Purple);
    // Five sparks, which circle only while the room crafts.
    const double turn = frame.Crafting(room) ? 1.4 * frame.Seconds() : 0;
    for (int spark = 0; spark < 5; ++spark) {
        // Spaces the sparks a fifth of a turn apart. The offsets use 30 across and 19 down, which
        // flattens the circle into an ellipse like the pedestal's.
        const double angle = turn + Tau * spark / 5;
        canvas.Spark(x + CosOffset(30, angle), y - 3 + SinOffset(19, angle), Alternate(spark, LightGold, Lilac));
    }
    RareShowpiece(canvas, room, x, y);
}

}  // namespace

void DrawCraftingStyle(Canvas& canvas, const Frame& frame, int room) {
    switch (frame.Specialization(room)) {
        case Speed: SpeedEngine(canvas, frame, room); break;
        case Quality: QualityInspection(canvas); break;
        case Bulk: BulkStorage(canvas, frame, room); break;
        default: break;
    }
    // Relies on the numbering of the rooms: those below Charms put the showpiece at 274, Charms
    // and anything after it 29 pixels higher.
    if (frame.RareEnabled(room)) DrawRareProduct(canvas, frame, room, 360, room < Charms ? 274 : 245);
}

}  // namespace Quorvel::Presentation
