/*
 * Builds the decorate page in two looks that share one set of element names. The classic function
 * places the preview, the tabs, the two panels of choices and the foot of the page at fixed
 * coordinates; the LayOut functions find those elements by name, move them and restyle them. A
 * name changed in one half therefore has to change in the other. The theme swatch also carries
 * data between them, since its colour is read back from its image when it is restyled.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Pages/CosmeticPreviews.h"
#include "UI/Pages/DecoratePage.h"

namespace Quorvel::Authoring {

namespace {

using UI::DecoratePage;

constexpr float Width = DefaultPage.width;
// Both panels of choices take this same place, so they are meant to be seen one at a time. Their
// contents have to stay within 216: the themes end at 168 + 48 and the decorations at 176 + 40,
// which both come to 216. The status line follows at 672, 4 below the foot at 668.
constexpr Rect Choices{0, 452, Width, 216};

/// A look's name over its standing.
Element Choice(Element button) {
    return Priced(SecondaryButton(button)).FontSize(15);
}

void LayOutPreview(Element page) {
    const Element frame = Well(page["Room preview frame"].At(0, 0, Width, 304));
    // The side walls are kept whole, at the cost of a strip of ceiling and one of floor.
    frame["Room decoration preview"].Fill(4).As<TextureImage>().SetUvRect({0, 0.08f, 1, 0.87f});
    // The heading lies over the preview frame, which covers the page from 0 to 304, and would be
    // hidden by it if it were not brought to the front.
    Plate(Overline(page["Room preview heading"].At(24, 16, 400, 24).ToFront())).Colour(Palette.gold);
    Body(page["Room preview description"].At(0, 312, 360, 76)).FontSize(15);
    SecondaryButton(page["DecorateBundlesButton"].At(368, 312, 224, 48));
}

void LayOutThemes(Element panel) {
    const Grid cells{{0, 0, Width, 160}, 2, 2};
    // The position picks the cell and the theme's number picks the button, so ThemeOrder can be
    // rearranged without renaming a button.
    for (int position = 0; const int theme : DecoratePage::ThemeOrder) {
        const Element button = Choice(panel[fmt::format("RoomTheme{}Button", theme)].At(cells[position++]));
        ThemeSwatch(button["Theme swatch"].At(8, 10, 56, 56), theme);
        // Clear of the edge, for a standing as long as "CRYSTAL PALACE BUNDLE".
        button.Align(TextAlign::MiddleLeft)["Label"].Fill(72, 0, 16, 4);
    }
    Caption(panel["Room theme guidance"].At(0, 168, Width, 48)).Align(TextAlign::MiddleCenter);
}

void LayOutDecor(Element panel) {
    // The remainder of the division by PerPage restarts the cells on the second page, so the first
    // decoration there lies exactly over decoration 0. The buttons of the two pages overlap and
    // must not be shown together.
    constexpr int PerPage = DecoratePage::DecorPerPage;
    for (int decor = 0; decor < Core::Catalogue::DecorCount; ++decor) {
        // The second page has a row fewer, and fills the same room.
        const Grid cells{{0, 0, Width, 168}, 2, decor < PerPage ? 3 : 2, 6};
        DecorChoice(Choice(panel[fmt::format("RoomDecor{}Button", decor)].At(cells[decor % PerPage])), decor);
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

void ClassicDecoratePage(const ClassicLook& look, Element page) {
    look.Label(page, "Room preview heading", {0, 0, 584, 20}, 13, Palette.gold, Typeface::Display);
    const Element frame = look.Frame(page, "Room preview frame", {0, 24, 296, 176}, Palette.ink);
    look.Rect(frame, "Room decoration preview", {4, 4, 288, 168});
    look.Label(page, "Room preview description", {312, 24, 272, 128}, 17, Palette.paper);
    look.Button(page, "DecorateBundlesButton", {312, 160, 272, 40}, Palette.raised, 14);
    for (int tab = 0; tab < 2; ++tab) {
        look.Button(page, fmt::format("DecorateTab{}Button", tab), {296 * static_cast<float>(tab), 212, 288, 40},
                    Palette.raised, 14);
    }
    const Element themes = look.Rect(page, "Decoration choices 0", {0, 264, 584, 200});
    const Element decor = look.Rect(page, "Decoration choices 1", {0, 264, 584, 200});

    // Two columns of choices.
    const auto choice = [](int position, float height) {
        // Positions run left to right and then down. Position 3 at height 68 gives column 1 and
        // row 1, so x is 296 and y is 76. The step of 296 is a width of 288 and a gap of 8, and
        // two columns fill 288 + 8 + 288 = 584.
        const int column = position % 2, row = position / 2;
        return Rect{296 * static_cast<float>(column), (height + 8) * static_cast<float>(row), 288, height};
    };
    for (int position = 0; const int theme : UI::DecoratePage::ThemeOrder) {
        const Element button =
            look.Button(themes, fmt::format("RoomTheme{}Button", theme), choice(position++, 68), Palette.raised, 15);
        // A strip 5 wide at the button's left edge. Its colour matters beyond this look, because
        // ThemeSwatch paints the larger swatch and its backing tile from whatever colour this
        // image has.
        look.Box(button, "Theme swatch", {0, 0, 5, 68}, UI::DecoratePage::ThemeSwatches[theme]);
    }
    look.Label(themes, "Room theme guidance", {0, 156, 584, 40}, 13, Palette.muted);
    // Three rows of 44 end at 2 * 52 + 44 = 148, which leaves 12 above the pager at 160. A fourth
    // row would run into it.
    for (int item = 0; item < Core::Catalogue::DecorCount; ++item) {
        look.Button(decor, fmt::format("RoomDecor{}Button", item), choice(item % UI::DecoratePage::DecorPerPage, 44),
                    Palette.raised, 13);
    }
    look.Button(decor, "DecorPreviousButton", {0, 160, 48, 40}, Palette.panel);
    look.Label(decor, "Decor page", {48, 160, 64, 40}, 12, Palette.muted, Typeface::Body, TextAlign::MiddleCenter);
    look.Button(decor, "DecorNextButton", {112, 160, 48, 40}, Palette.panel);
    look.Label(decor, "Order decoration reward progress", {176, 172, 408, 20}, 12, Palette.gold);

    look.Label(page, "Room style status", {0, 468, 584, 24}, 13, Palette.muted, Typeface::Body,
               TextAlign::MiddleCenter);
    look.Button(page, "ApplyRoomStyleButton", {0, 496, 584, 48}, Palette.mint);
}

void LayOutDecoratePage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Decorate);
    LayOutPreview(page);
    // The tabs end at 396 + 48 = 444, 8 above the panels.
    const Grid tabs{{0, 396, Width, 48}, 2};
    SecondaryButton(page["DecorateTab0Button"].At(tabs[0]));
    SecondaryButton(page["DecorateTab1Button"].At(tabs[1]));
    LayOutThemes(page["Decoration choices 0"].At(Choices));
    LayOutDecor(page["Decoration choices 1"].At(Choices));
    Caption(page["Room style status"].At(0, 672, Width, 24)).Colour(Palette.paper).Align(TextAlign::MiddleCenter);
    PrimaryButton(page["ApplyRoomStyleButton"].At(0, 700, Width, 56), "brush");
}

}  // namespace Quorvel::Authoring
