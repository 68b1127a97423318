/*
 * Draws props from simple shapes, each placed from an anchor that the caller passes in. For the
 * vat, cart, box and spool x is the middle line, while the books are placed by their left edge.
 * Nothing is stored between calls: the vat's bubbles are worked out afresh from the frame's time,
 * and the other props depend on their arguments alone.
 */
#include "Presentation/Tools.h"

#include "Presentation/Canvas.h"
#include "Presentation/Frame.h"
#include "Presentation/Goods.h"
#include "Presentation/Palette.h"
#include "Presentation/PixelMath.h"

namespace Quorvel::Presentation {
namespace {

/// Bubbles rise from row `surface` and burst near the top of their climb.
void Bubbles(Canvas& canvas, const Frame& frame, int left, int surface, Color32 liquid, bool working) {
    const int count = working ? 5 : 1;
    const float speed = working ? 11.0f : 4.0f;
    for (int i = 0; i < count; ++i) {
        // Offsets of 8 spread the bubbles over a cycle of 28 rows. While working at time 2 the
        // base is 22, so the five rises are 22, 2, 10, 18 and 26; the first and last are past 21
        // and show as single pixels.
        const int rise = Trunc(speed * frame.time + static_cast<float>(8 * i)) % 28;
        const int x = left + 7 * i;
        const int y = surface - rise;
        if (rise <= 21) {
            canvas.Rect(x, y, 3, 3, liquid);
            canvas.P(x, y, Cream);
        } else {
            canvas.P(x, y, liquid);
        }
    }
}

}  // namespace

void Vat(Canvas& canvas, const Frame& frame, int x, int bottom, Color32 liquid, bool working) {
    // The body, lit from the left.
    canvas.Rect(x - 25, bottom - 37, 50, 35, Ink);
    canvas.Rect(x - 22, bottom - 36, 44, 32, Steel);
    canvas.Rect(x - 20, bottom - 34, 7, 27, SteelLight);
    canvas.Rect(x + 15, bottom - 33, 5, 26, Deep);
    canvas.Rect(x - 20, bottom - 7, 41, 5, Deep);
    for (const int foot : {x - 17, x + 12}) canvas.Rect(foot, bottom - 3, 6, 6, Ink);
    // Rim and brew.
    canvas.Ellipse(x, bottom - 37, 27, 9, Deep);
    // Each ellipse is smaller and one row higher than the one before, which leaves the earlier
    // ones showing as the rim.
    canvas.Ellipse(x, bottom - 38, 24, 7, SteelLight);
    canvas.Ellipse(x, bottom - 39, 20, 5, Darken(liquid, 28));
    canvas.Ellipse(x, bottom - 40, 17, 4, liquid);
    canvas.Line(x - 11, bottom - 41, x + 2, bottom - 41, Lighten(liquid, 38));
    // Sight glass and tap.
    canvas.Rect(x - 3, bottom - 29, 7, 14, Deep);
    canvas.Rect(x - 1, bottom - 27, 3, 9, liquid);
    canvas.Rect(x + 18, bottom - 18, 12, 4, Deep);
    canvas.Rect(x + 27, bottom - 18, 4, 9, SteelLight);
    // Lamp and burner.
    canvas.Rect(x - 23, bottom - 16, 4, 4, Gold);
    canvas.Rect(x - 17, bottom - 2, 35, 3, working ? Gold : WoodDark);
    Bubbles(canvas, frame, x - 14, bottom - 45, liquid, working);
}

void Cart(Canvas& canvas, int x, int bottom, bool loaded) {
    // The bed.
    canvas.Rect(x - 13, bottom - 7, 27, 4, Wood);
    canvas.Rect(x - 13, bottom - 8, 27, 2, WoodLight);
    for (const int wheel : {x - 8, x + 9}) canvas.Circle(wheel, bottom - 1, 3, Deep);
    // The handle.
    canvas.Rect(x + 12, bottom - 24, 3, 17, Steel);
    canvas.Rect(x + 12, bottom - 25, 8, 3, SteelLight);
    if (!loaded) return;
    Bottle(canvas, x - 6, bottom - 19, Pink);
    Bottle(canvas, x + 3, bottom - 19, Teal);
}

void OpenBook(Canvas& canvas, int x, int y, int w, int h, Color32 paper) {
    const int spine = x + w / 2;
    canvas.Rect(x, y, w, h, WoodDark);
    canvas.Rect(x + 2, y + 2, w - 4, h - 4, paper);
    canvas.Rect(spine - 1, y + 2, 3, h - 3, WoodLight);
    // Ragged lines of text on both pages, and a ribbon.
    for (int i = 0; i < 5; ++i) {
        // Five lines are ruled whatever the height, the last at y + 32. Their widths come from
        // half the book less a margin: with w = 60 the left page alternates 14 and 10, the right
        // 14 and 9. A width below 44 leaves no room for some of the lines.
        const int line = y + 8 + 6 * i;
        canvas.Rect(x + 8, line, w / 2 - 4 * (i % 2) - 16, 1, Purple);
        canvas.Rect(spine + 8, line, w / 2 - 5 * (i % 2) - 16, 1, Teal);
    }
    canvas.Rect(spine + 2, y + h - 9, 3, 15, Rose);
}

void BookStack(Canvas& canvas, int x, int bottom, int w, int count) {
    // Each book lies five rows above the one below, and odd ones are shifted two pixels left so
    // that the pile looks uneven. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        const int left = x - 2 * (i % 2);
        const int top = bottom - 4 - 5 * i;
        canvas.Rect(left, top, w, 5, Alternate(i, Rose, Teal));
        canvas.Rect(left + 2, top + 1, w - 4, 2, Cream);
    }
}

void InkBottle(Canvas& canvas, int x, int y) {
    canvas.Rect(x - 4, y - 6, 9, 9, Ink);
    canvas.Rect(x - 3, y - 5, 7, 5, Purple);
    canvas.Rect(x - 2, y - 9, 5, 3, Gold);
    canvas.P(x - 2, y - 4, Lilac);
}

void Quill(Canvas& canvas, int x, int y, int sway) {
    // Sway moves the upper ends only, so the nib stays at (x, y) however far the feather leans.
    canvas.Line(x, y, x + sway + 11, y - 24, Cream);
    canvas.Line(x + 3, y - 7, x + sway + 15, y - 20, White);
    canvas.Line(x + 6, y - 14, x + sway + 9, y - 25, SteelLight);
}

void ToolBox(Canvas& canvas, int x, int bottom) {
    canvas.Rect(x - 14, bottom - 18, 29, 18, Ink);
    canvas.Rect(x - 12, bottom - 16, 25, 15, Wood);
    // Lid, handle, latch and strap.
    canvas.Rect(x - 14, bottom - 18, 29, 4, WoodLight);
    canvas.Rect(x - 5, bottom - 23, 11, 5, Deep);
    canvas.Rect(x - 2, bottom - 13, 5, 5, Gold);
    canvas.Rect(x - 10, bottom - 8, 21, 2, WoodDark);
}

void WireSpool(Canvas& canvas, int x, int bottom, Color32 wire) {
    canvas.Ellipse(x, bottom - 15, 14, 5, WoodLight);
    canvas.Rect(x - 12, bottom - 15, 25, 13, wire);
    for (int winding = bottom - 13; winding <= bottom - 4; winding += 3) {
        canvas.Rect(x - 12, winding, 25, 1, Darken(wire, 25));
    }
    // The foot, and the hole in the top.
    canvas.Ellipse(x, bottom - 2, 15, 5, WoodLight);
    // The wire has covered the lower half of the top flange, so the hole has to come after it.
    canvas.Ellipse(x, bottom - 15, 5, 2, WoodDark);
}

}  // namespace Quorvel::Presentation
