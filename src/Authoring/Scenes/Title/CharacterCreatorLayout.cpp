/*
 * Lays out the character creator twice over. ClassicCharacterCreator sets the flat look from fixed
 * rectangles, and LayOutCharacterCreator then restyles the same named elements into glass panels,
 * grids and cropped thumbnails. The second pass depends on the first for more than names: swatch
 * buttons keep the colours that ClassicChoices gave them. Options shown as a colour and options
 * shown as a portrait take separate paths in both passes, and SwatchOf decides which in the
 * classic one.
 */
#include <fmt/format.h>

#include <optional>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "Presentation/Portrait.h"
#include "UI/CharacterCreator/CharacterCreator.h"
#include "UI/CharacterCreator/MasterWardrobe.h"

namespace Quorvel::Authoring {

using enum Core::MasterPart;

namespace {

// The wardrobe panel's 960, less 24 on either side.
constexpr float PageWidth = 912;
/// Pale, so that dark hair and dark pets show against it.
constexpr Color ThumbnailGround = Color::Hex(0xCDBEDC);
constexpr Vec2 PortraitSize{Presentation::MasterPortraitWidth, Presentation::MasterPortraitHeight};

// SwatchOf indexes these three arrays by option through `at`, which throws past the end, so each
// needs a colour for every option that the catalogue lists for its part.
constexpr std::array CreatorSkinColours{0xEFCDB1, 0xD8AE87, 0xC18957, 0xA26442, 0x704631, 0x422F2B};
constexpr std::array CreatorHairColours{0x2C293A, 0x693F2D, 0xCDD5D5, 0xBE5B37, 0xAE8BCE, 0x7ACAA0, 0xE2B956, 0xDA91AF};
constexpr std::array CreatorRobeColours{0x724D91, 0x348780, 0x993A53, 0x3A4D80, 0xE2D5B5, 0x5D7E51};

/// None for an option that is shown as a picture.
std::optional<Color> SwatchOf(Core::MasterPart part, int option) {
    switch (part) {
        case Skin: return Color::Hex(CreatorSkinColours.at(option));
        case Hair: return Color::Hex(CreatorHairColours.at(option));
        case Robe: return Color::Hex(CreatorRobeColours.at(option));
        default: return std::nullopt;
    }
}

bool IsLight(Color colour) {
    // Weighs the channels by how bright they look to the eye, green most of all. The first skin
    // colour, 0xEFCDB1, comes to about 0.83 and takes dark lettering; the last, 0x422F2B, comes to
    // about 0.20 and takes pale lettering.
    return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > 0.58f;
}

/// Where a part's options stand on their page.
struct Shelf {
    // The area of option 0, whose size the other options share.
    Rect first;
    // From one option's corner to the next; y can be 0 as long as the options fit in a single row.
    Vec2 step;
    int columns;
};

void ClassicChoices(const ClassicLook& look, Element page, Core::MasterPart part, const Shelf& shelf) {
    const auto count = std::ssize(Core::Catalogue::MasterOptions(part));
    for (int option = 0; option < count; ++option) {
        // Options fill a row before starting the next. Hairstyle 7, with 5 columns, stands in
        // column 2 of row 1, so its corner is 2 * 172 = 344 across and 31 + 128 = 159 down.
        const Vec2 corner = shelf.first.Min() + shelf.step * Vec2(option % shelf.columns, option / shelf.columns);
        const Rect area{corner.x, corner.y, shelf.first.width, shelf.first.height};
        const std::optional<Color> swatch = SwatchOf(part, option);
        const Element button = look.Button(page, UI::MasterOptionButtonName(part, option), area,
                                           swatch.value_or(Palette.menuCard), part == Hair ? 12 : 14);
        look.Box(button, "Selected choice", {0, area.height - 5, area.width, 5}, Palette.gold);
        if (swatch) {
            button["Label"].Colour(IsLight(*swatch) ? Palette.ink : Palette.paper);
            continue;
        }
        // The 34 left over holds a margin of 4 above the portrait and the title below it. On a
        // hairstyle button 116 high the portrait spans 4 to 86 and the title starts at 87. The
        // width follows from the height, so the portrait isn't stretched.
        const float height = area.height - 34;
        const float width = height * PortraitSize.x / PortraitSize.y;
        look.Rect(button, "Choice portrait", {(area.width - width) / 2, 4, width, height});
        look.Label(button, "Choice title", {3, area.height - 29, area.width - 6, 23}, 14, Palette.paper,
                   Typeface::Display, TextAlign::MiddleCenter);
    }
}

void ClassicWardrobe(const ClassicLook& look, Element wardrobe) {
    const auto page = [&](int tab) { return wardrobe[fmt::format("Creator choices {}", tab)]; };
    for (int tab = 0; tab < UI::MasterWardrobe::TabCount; ++tab) {
        // Tabs 280 wide with gaps of 10: three of them run from 24 to 884, exactly the width of
        // the pages below.
        look.Button(wardrobe, fmt::format("CreatorTab{}Button", tab), {static_cast<float>(290 * tab + 24), 20, 280, 58},
                    Palette.menuCard, 19);
        look.Rect(wardrobe, fmt::format("Creator choices {}", tab), {24, 101, 860, 516});
    }
    const Element appearance = page(0);
    look.Label(appearance, "Hairstyle caption", {0, 0, 860, 23}, 15, Palette.gold, Typeface::Display);
    ClassicChoices(look, appearance, HairStyle, {{0, 31, 162, 116}, {172, 128}, 5});
    look.Label(appearance, "Skin tone caption", {0, 292, 860, 24}, 15, Palette.gold, Typeface::Display);
    ClassicChoices(look, appearance, Skin, {{0, 323, 133, 58}, {143, 0}, 6});
    look.Label(appearance, "Hair colour caption", {0, 405, 860, 24}, 15, Palette.gold, Typeface::Display);
    ClassicChoices(look, appearance, Hair, {{0, 438, 98, 58}, {107, 0}, 8});

    const Element outfit = page(1);
    look.Label(outfit, "Uniform caption", {0, 0, 860, 25}, 17, Palette.gold, Typeface::Display);
    ClassicChoices(look, outfit, Robe, {{0, 42, 133, 76}, {143, 0}, 6});
    look.Label(outfit, "Hat caption", {0, 159, 860, 25}, 17, Palette.gold, Typeface::Display);
    ClassicChoices(look, outfit, Hat, {{0, 203, 162, 196}, {172, 0}, 5});
    look.Label(outfit, "Uniform note", {2, 440, 856, 56}, 19, Palette.menuSoft);

    const Element pets = page(2);
    look.Label(pets, "Pet caption", {0, 0, 860, 27}, 17, Palette.gold, Typeface::Display);
    ClassicChoices(look, pets, Familiar, {{0, 53, 162, 232}, {172, 0}, 5});
    look.Label(pets, "Pet movement note", {2, 334, 856, 100}, 21, Palette.paper);
    look.Label(pets, "Pet optional note", {2, 472, 856, 32}, 17, Palette.menuSoft);
}

void LayOutDressingRoom(Element room) {
    PlaceScenery(room["Portrait backdrop"], "dressing-room", 24, 24);
    for (const auto& child : room.Object().Children()) {
        if (child->Name().starts_with("Dressing room sparkle")) child->SetActive(false);
    }
    // A whole multiple, so that the portrait's pixels all come out the same size.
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
    // Walks the grid's cells and not the catalogue, so columns times rows must match the number of
    // options: 5 by 2 for ten hairstyles. A new option needs a larger grid here, whereas
    // ClassicChoices counts for itself.
    for (int option = 0; option < grid.columns * grid.rows; ++option) {
        const Element button = page[UI::MasterOptionButtonName(part, option)].At(grid[option]);
        style(button);
        // Comes after `style`, and to the front, so that the ring isn't covered by what `style`
        // adds. The negative inset lets it stand 5 outside the button.
        Paint(button["Selected choice"].Fill(-5).ToFront(), Shape::Ring, Palette.gold);
    }
}

void LayOutSwatches(Element page, Core::MasterPart part, const Grid& grid) {
    LayOutChoices(page, part, grid, [](Element button) {
        // Both colours are read back from the button, where ClassicChoices put them. The ink has
        // to be fetched before the button is restyled, and is set again afterwards so that it
        // still suits the swatch.
        const Color ink = button["Label"].As<Text>().GetColor();
        Priced(FilledButton(button, button.As<Image>().GetColor())).FontSize(15)["Label"].Colour(ink);
    });
}

/// `crop` is the part of the portrait to show, in its pixels from the top-left.
void LayOutThumbnails(Element page, Core::MasterPart part, const Grid& grid, const Rect& crop, float zoom) {
    LayOutChoices(page, part, grid, [&](Element button) {
        SecondaryButton(button);
        // The 36 kept free at the bottom is for the title, which is 24 high and stands 8 above the
        // edge.
        const Element ground = Paint(button.Add("Choice ground").Fill(6, 6, 6, 36), Shape::Tile, ThumbnailGround);
        const Element portrait = button["Choice portrait"].MoveInto(ground);
        // Crops count from the top, texture coordinates from the bottom, hence the flip. In a
        // portrait 96 by 112, the hairstyle crop from y 12 to 63 starts at (112 - 63) / 112 =
        // 0.4375 and is 51 / 112, about 0.455, high.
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
    // Two rows in 300 with a gap of 12 make buttons 144 high. Less the insets of 6 and 36, the
    // ground is 102 high, which the crop of 51 at twice its size fills exactly.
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
    // Ends at 548, the height that LayOutWardrobe gives each page.
    const Element note = Card(page.Add("Uniform card").At(0, 468, PageWidth, 80));
    Paragraph(page["Uniform note"].MoveInto(note).Fill(24, 8, 24, 8)).FontSize(18).Align(TextAlign::MiddleCenter);
}

void LayOutPets(Element page) {
    Overline(page["Pet caption"].At(0, 0, PageWidth, 24));
    // Shows a wider crop than the other thumbnails, so it is enlarged less: 96 * 1.65 is about
    // 158, which fits the ground's 160.8, while twice the size would be 192.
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
    // Indexed by tab, so the order must match the pages that ClassicWardrobe fills as 0, 1 and 2,
    // and TabCount must not exceed the number of entries.
    constexpr std::array Pages{LayOutAppearance, LayOutOutfit, LayOutPets};
    const Grid tabs{{24, 24, PageWidth, 56}, UI::MasterWardrobe::TabCount, 1, 12};
    for (int tab = 0; tab < UI::MasterWardrobe::TabCount; ++tab) {
        SecondaryButton(wardrobe[fmt::format("CreatorTab{}Button", tab)].At(tabs[tab]));
        Pages[tab](wardrobe[fmt::format("Creator choices {}", tab)].At(24, 100, PageWidth, 548));
    }
}

}  // namespace

void ClassicCharacterCreator(const ClassicLook& look, Element root) {
    const Element creator = ClassicLayer(look, root, "CharacterCreator", "Creator", "Creator description", 1130);
    const Element room = look.MenuFrame(creator, "Manager dressing room", {80, 220, 500, 640}, Color::Hex(0x191625));
    look.Box(room, "Portrait backdrop", {20, 20, 460, 465}, Palette.menuPlum);
    for (int sparkle = 0; sparkle < UI::CharacterCreator::SparkleCount; ++sparkle) {
        // Scatters the sparkles in a fixed pattern, the same on each build. Sparkle 6 stands at x
        // 37 * 6 + 44 = 266 and y 402 % 383 + 48 = 67. The remainder keeps y between 48 and 430; x
        // doesn't wrap, so from index 12 on a sparkle would pass the backdrop's right edge at 480.
        const Vec2 place(37 * sparkle + 44, 67 * sparkle % 383 + 48);
        look.Box(room, fmt::format("Dressing room sparkle {}", sparkle), {place.x, place.y, 3, 3},
                 sparkle % 2 == 1 ? Palette.menuRose : Palette.gold);
    }
    look.Rect(room, "Shop manager live preview", {58, 25, 384, 448});
    look.Label(room, "Manager name caption", {22, 502, 456, 24}, 15, Palette.gold, Typeface::Display);
    const Element input = look.Box(room, "MasterNameInput", {20, 537, 460, 62}, Palette.menuCard);
    // Shared by the name and its placeholder, so that both start at the same spot.
    constexpr Rect Line{16, 0, 428, 62};
    look.Label(input, "Manager name text", Line, 27, Palette.paper, Typeface::Body, TextAlign::MiddleLeft);
    look.Label(input, "Manager name placeholder", Line, 23, Palette.muted, Typeface::Body, TextAlign::MiddleLeft);
    look.Label(room, "Manager appearance summary", {22, 610, 456, 22}, 14, Palette.menuSoft, Typeface::Body,
               TextAlign::MiddleCenter);

    ClassicWardrobe(look, look.MenuFrame(creator, "Manager wardrobe", {612, 220, 908, 640}, Palette.menuPlum));
    look.Label(creator, "Creator status", {82, 872, 1438, 26}, 17, Palette.menuSoft, Typeface::Body,
               TextAlign::MiddleCenter);
    look.Button(creator, "CreatorCancelButton", {80, 914, 500, 62}, Palette.menuCard);
    look.Button(creator, "SaveMasterButton", {612, 914, 908, 62}, Palette.mint, 23);
}

void LayOutCharacterCreator(const ScreenDraft& draft) {
    const Element creator = Element(draft.root)["CharacterCreator"];
    AddBackdrop(creator, "night-sky");
    LayOutLayerHeading(creator, "Creator", creator["Creator description"]);
    // The two panels set the columns for the buttons below: Cancel is as wide as the dressing room
    // and Save as wide as the wardrobe.
    LayOutDressingRoom(GlassPanel(creator["Manager dressing room"].At(64, 176, 496, 672)));
    LayOutWardrobe(GlassPanel(creator["Manager wardrobe"].At(576, 176, 960, 672)));
    Plate(Body(creator["Creator status"].At(64, 860, 1472, 32)).Align(TextAlign::MiddleCenter));
    SecondaryButton(creator["CreatorCancelButton"].At(64, 904, 496, 64));
    PrimaryButton(creator["SaveMasterButton"].At(576, 904, 960, 64)).FontSize(26);
}

}  // namespace Quorvel::Authoring
