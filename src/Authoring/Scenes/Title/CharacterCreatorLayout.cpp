#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "Presentation/Portrait.h"
#include "UI/CharacterCreator/MasterWardrobe.h"

namespace Quorvel::Authoring {

using enum Core::MasterPart;

namespace {

constexpr float PageWidth = 912;
/// Pale, so that dark hair and dark pets show against it.
constexpr Color ThumbnailGround = Color::Hex(0xCDBEDC);
constexpr Vec2 PortraitSize{Presentation::MasterPortraitWidth, Presentation::MasterPortraitHeight};

void LayOutDressingRoom(Element room) {
    PlaceScenery(room["Portrait backdrop"], "dressing-room", 24, 24);
    for (const auto& child : room.Object().Children()) {
        if (child->Name().starts_with("Dressing room sparkle")) child->SetActive(false);
    }
    room["Shop manager live preview"].At(72, 40, 4 * PortraitSize.x, 4 * PortraitSize.y);
    Caption(room["Manager appearance summary"].At(24, 504, 448, 28)).FontSize(17).Align(TextAlign::MiddleCenter);
    Overline(room["Manager name caption"].At(24, 556, 448, 24));

    const Element input = Well(room["MasterNameInput"].At(24, 584, 448, 64));
    Paint(input.Add("Rim"), Shape::Rim, Palette.lilac.WithAlpha(0.6f));
    // The caret is placed for one size of type, so the name scrolls instead of shrinking.
    Body(input["Manager name text"].Fill(16, 0, 16, 0)).FontSize(26).As<Text>().Style().bestFit = false;
    Caption(input["Manager name placeholder"].Fill(16, 0, 16, 0)).FontSize(22);
}

/// Calls `style` with each of the part's buttons, once it is placed and has its ring.
template <class Style>
void LayOutChoices(Element page, Core::MasterPart part, const Grid& grid, Style style) {
    for (int option = 0; option < grid.columns * grid.rows; ++option) {
        const Element button = page[UI::MasterOptionButtonName(part, option)].At(grid[option]);
        style(button);
        Paint(button["Selected choice"].Fill(-5).ToFront(), Shape::Ring, Palette.gold);
    }
}

void LayOutSwatches(Element page, Core::MasterPart part, const Grid& grid) {
    LayOutChoices(page, part, grid, [](Element button) {
        const Color ink = button["Label"].As<Text>().GetColor();
        Priced(FilledButton(button, button.As<Image>().GetColor())).FontSize(15)["Label"].Colour(ink);
    });
}

/// `crop` is the part of the portrait to show, in its pixels from the top-left.
void LayOutThumbnails(Element page, Core::MasterPart part, const Grid& grid, const Rect& crop, float zoom) {
    LayOutChoices(page, part, grid, [&](Element button) {
        SecondaryButton(button);
        const Element ground = Paint(button.Add("Choice ground").Fill(6, 6, 6, 36), Shape::Tile, ThumbnailGround);
        const Element portrait = button["Choice portrait"].MoveInto(ground);
        const Vec2 corner = Vec2(crop.x, PortraitSize.y - crop.YMax()) / PortraitSize;
        const Vec2 size = crop.Size() / PortraitSize;
        portrait.Pin(Anchor::Bottom, 0, 0, crop.width * zoom, crop.height * zoom);
        portrait.As<TextureImage>().SetUvRect({corner.x, corner.y, size.x, size.y});
        const Element title = button["Choice title"].Pin(Anchor::Bottom, 0, 8, button.Width() - 8, 24);
        Figure(title).FontSize(15).Align(TextAlign::MiddleCenter);
    });
}

void LayOutAppearance(Element page) {
    Overline(page["Hairstyle caption"].At(0, 0, PageWidth, 24));
    LayOutThumbnails(page, HairStyle, {{0, 32, PageWidth, 300}, 5, 2, 12}, {0, 12, 68, 51}, 2);
    Overline(page["Skin tone caption"].At(0, 348, PageWidth, 24));
    LayOutSwatches(page, Skin, {{0, 380, PageWidth, 60}, 6, 1, 12});
    Overline(page["Hair colour caption"].At(0, 456, PageWidth, 24));
    LayOutSwatches(page, Hair, {{0, 488, PageWidth, 60}, 8, 1, 12});
}

void LayOutOutfit(Element page) {
    Overline(page["Uniform caption"].At(0, 0, PageWidth, 24));
    LayOutSwatches(page, Robe, {{0, 32, PageWidth, 80}, 6, 1, 12});
    Overline(page["Hat caption"].At(0, 136, PageWidth, 24));
    LayOutThumbnails(page, Hat, {{0, 168, PageWidth, 280}, 5, 1, 12}, {0, 0, 68, 112}, 2);
    const Element note = Card(page.Add("Uniform card").At(0, 468, PageWidth, 80));
    Paragraph(page["Uniform note"].MoveInto(note).Fill(24, 8, 24, 8)).FontSize(18).Align(TextAlign::MiddleCenter);
}

void LayOutPets(Element page) {
    Overline(page["Pet caption"].At(0, 0, PageWidth, 24));
    LayOutThumbnails(page, Familiar, {{0, 32, PageWidth, 256}, 5, 1, 12}, {0, 0, 96, 112}, 1.65f);
    const Element note = Card(page.Add("Pet card").At(0, 312, PageWidth, 236));
    Paragraph(page["Pet movement note"].MoveInto(note).Across(24, 32, 24, 112))
        .FontSize(21)
        .Colour(Palette.paper)
        .Align(TextAlign::MiddleCenter);
    Caption(page["Pet optional note"].MoveInto(note).Across(24, 160, 24, 32))
        .FontSize(17)
        .Align(TextAlign::MiddleCenter);
}

void LayOutWardrobe(Element wardrobe) {
    constexpr std::array Pages{LayOutAppearance, LayOutOutfit, LayOutPets};
    const Grid tabs{{24, 24, PageWidth, 56}, UI::MasterWardrobe::TabCount, 1, 12};
    for (int tab = 0; tab < UI::MasterWardrobe::TabCount; ++tab) {
        SecondaryButton(wardrobe[fmt::format("CreatorTab{}Button", tab)].At(tabs[tab]));
        Pages[tab](wardrobe[fmt::format("Creator choices {}", tab)].At(24, 100, PageWidth, 548));
    }
}

}  // namespace

void LayOutCharacterCreator(const ScreenDraft& draft) {
    const Element creator = Element(draft.root)["CharacterCreator"];
    AddBackdrop(creator, "night-sky");
    LayOutLayerHeading(creator, "Creator", creator["Creator description"]);
    LayOutDressingRoom(GlassPanel(creator["Manager dressing room"].At(64, 176, 496, 672)));
    LayOutWardrobe(GlassPanel(creator["Manager wardrobe"].At(576, 176, 960, 672)));
    Plate(Body(creator["Creator status"].At(64, 860, 1472, 32)).Align(TextAlign::MiddleCenter));
    SecondaryButton(creator["CreatorCancelButton"].At(64, 904, 496, 64));
    PrimaryButton(creator["SaveMasterButton"].At(576, 904, 960, 64)).FontSize(26);
}

}  // namespace Quorvel::Authoring
