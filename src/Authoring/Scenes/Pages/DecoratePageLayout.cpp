#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "UI/Pages/DecoratePage.h"

namespace Quorvel::Authoring {

namespace {

using UI::DecoratePage;

constexpr float Width = DefaultPage.width;
constexpr Rect Choices{0, 452, Width, 216};

/// A look's name over its standing.
Element Choice(Element button) {
    return Priced(SecondaryButton(button)).FontSize(15);
}

void LayOutPreview(Element page) {
    const Element frame = Well(page["Room preview frame"].At(0, 0, Width, 304));
    // The side walls are kept whole, at the cost of a strip of ceiling and one of floor.
    frame["Room decoration preview"].Fill(4).As<TextureImage>().SetUvRect({0, 0.08f, 1, 0.87f});
    Plate(Overline(page["Room preview heading"].At(24, 16, 400, 24).ToFront())).Colour(Palette.gold);
    Body(page["Room preview description"].At(0, 312, 360, 76)).FontSize(15);
    SecondaryButton(page["DecorateBundlesButton"].At(368, 312, 224, 48));
}

void LayOutThemes(Element panel) {
    const Grid cells{{0, 0, Width, 160}, 2, 2};
    for (int position = 0; const int theme : DecoratePage::ThemeOrder) {
        const Element button = Choice(panel[fmt::format("RoomTheme{}Button", theme)].At(cells[position++]));
        const Element swatch = button["Theme swatch"].At(12, 12, 48, 48);
        Paint(swatch, Shape::Tile, swatch.As<Image>().GetColor());
        Paint(swatch.Add("Rim"), Shape::Rim, Palette.paper.WithAlpha(0.6f));
        button.FontSize(16).Align(TextAlign::MiddleLeft)["Label"].Fill(72, 0, 8, 4);
    }
    Caption(panel["Room theme guidance"].At(0, 168, Width, 48)).Align(TextAlign::MiddleCenter);
}

void LayOutDecor(Element panel) {
    constexpr int PerPage = DecoratePage::DecorPerPage;
    for (int decor = 0; decor < Core::Catalogue::DecorCount; ++decor) {
        // The second page has a row fewer, and fills the same room.
        const Grid cells{{0, 0, Width, 168}, 2, decor < PerPage ? 3 : 2, 6};
        Choice(panel[fmt::format("RoomDecor{}Button", decor)].At(cells[decor % PerPage]));
    }
    BackArrow(SecondaryButton(panel["DecorPreviousButton"].At(0, 176, 56, 40)), "Previous features");
    Caption(panel["Decor page"].At(56, 176, 64, 36)).Align(TextAlign::MiddleCenter);
    ForwardArrow(SecondaryButton(panel["DecorNextButton"].At(120, 176, 56, 40)), "More features");
    Overline(panel["Order decoration reward progress"].At(192, 176, 400, 36))
        .FontSize(15)
        .Colour(Palette.gold)
        .Align(TextAlign::MiddleRight);
}

}  // namespace

void LayOutDecoratePage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Decorate);
    LayOutPreview(page);
    const Grid tabs{{0, 396, Width, 48}, 2};
    SecondaryButton(page["DecorateTab0Button"].At(tabs[0]));
    SecondaryButton(page["DecorateTab1Button"].At(tabs[1]));
    LayOutThemes(page["Decoration choices 0"].At(Choices));
    LayOutDecor(page["Decoration choices 1"].At(Choices));
    Caption(page["Room style status"].At(0, 672, Width, 24)).Colour(Palette.paper).Align(TextAlign::MiddleCenter);
    PrimaryButton(page["ApplyRoomStyleButton"].At(0, 700, Width, 56), "brush");
}

}  // namespace Quorvel::Authoring
