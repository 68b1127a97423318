/*
 * Builds the flow page in a classic and a restyled look: a line of advice, one row for each room,
 * one more row for sales, and a note at the foot. Both functions loop up to and including
 * RoomCount, so they must agree on that extra row and on the row names.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {

void ClassicFlowPage(const ClassicLook& look, Element page) {
    look.Label(page, "Flow advice", {0, 0, 584, 56}, 18, Palette.paper);
    for (int index = 0; index <= Core::Catalogue::RoomCount; ++index) {
        Color accent = Palette.gold;
        if (index < 2) accent = index == 0 ? Palette.mint : Palette.lilac;
        // Rows step by 73, a height of 67 and a gap of 6. Six rows end at 62 + 5 * 73 + 67 = 494,
        // above the note at 512; a seventh would cover it.
        const Element row = look.Frame(page, fmt::format("Flow row {}", index),
                                       {0, 62 + 73 * static_cast<float>(index), 584, 67}, Palette.raised);
        look.Label(row, "Department", {16, 8, 400, 24}, 17, accent, Typeface::Display);
        look.Label(row, "Rate", {16, 36, 416, 24}, 13, Palette.paper);
        look.Button(row, fmt::format("FlowStation{}Button", index), {440, 12, 132, 43}, Palette.panel, 12);
    }
    look.Label(page, "Flow estimate note", {0, 512, 584, 24}, 15, Palette.muted);
}

void LayOutFlowPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Flow);
    const Element banner = Well(page.Add("Advice banner").At(0, 0, DefaultPage.width, 80));
    Icon(banner.Add("Trend").Pin(Anchor::Left, 24, 0, 48, 48), "trending-up", Palette.gold);
    Paragraph(page["Flow advice"].MoveInto(banner).Fill(100, 8, 8, 8))
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);

    // The row after the last room. It has no product of its own, so it shows gold and
    // ProductPicture is not called with an index past the rooms.
    constexpr int SalesRow = Core::Catalogue::RoomCount;
    const Grid rows{{0, 96, DefaultPage.width, 616}, 1, SalesRow + 1};
    for (int index = 0; index <= SalesRow; ++index) {
        const Element row = Card(page[fmt::format("Flow row {}", index)].At(rows[index]));
        Emblem(row, 12, 12, 72, index == SalesRow ? "gold" : ProductPicture(index));
        const Element department = row["Department"].At(100, 14, 320, 36);
        // Read before Heading restyles the text and put back afterwards, so that the row keeps the
        // accent it was given.
        const Color accent = department.As<Text>().GetColor();
        Heading(department).Colour(accent);
        Body(row["Rate"].At(100, 58, 484, 26)).FontSize(16);
        SecondaryButton(row[fmt::format("FlowStation{}Button", index)].At(428, 12, 152, 40)).FontSize(16);
    }
    Caption(page["Flow estimate note"].At(0, 724, DefaultPage.width, 32)).Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
