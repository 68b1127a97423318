#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Showcase.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {

void LayOutFlowPage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Flow);
    const Element banner = Well(page.Add("Advice banner").At(0, 0, DefaultPage.width, 80));
    Icon(banner.Add("Trend").Pin(Anchor::Left, 24, 0, 48, 48), "trending-up", Palette.gold);
    Paragraph(page["Flow advice"].MoveInto(banner).Fill(100, 8, 8, 8))
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleLeft);

    constexpr int SalesRow = Core::Catalogue::RoomCount;
    const Grid rows{{0, 96, DefaultPage.width, 616}, 1, SalesRow + 1};
    for (int index = 0; index <= SalesRow; ++index) {
        const Element row = Card(page[fmt::format("Flow row {}", index)].At(rows[index]));
        Emblem(row, 12, 12, 72, index == SalesRow ? "gold" : ProductPicture(index));
        const Element department = row["Department"].At(100, 14, 320, 36);
        const Color accent = department.As<Text>().GetColor();
        Heading(department).Colour(accent);
        Body(row["Rate"].At(100, 58, 484, 26)).FontSize(16);
        SecondaryButton(row[fmt::format("FlowStation{}Button", index)].At(428, 12, 152, 40)).FontSize(16);
    }
    Caption(page["Flow estimate note"].At(0, 724, DefaultPage.width, 32)).Align(TextAlign::MiddleCenter);
}

}  // namespace Quorvel::Authoring
