#include "UI/CharacterCreator/MasterWardrobe.h"

#include <fmt/format.h>

#include <optional>

#include "Presentation/Portrait.h"

namespace Quorvel::UI {

using Core::MasterPart;
using enum Core::MasterPart;

namespace {

constexpr std::array CreatorSkinColours{0xEFCDB1, 0xD8AE87, 0xC18957, 0xA26442, 0x704631, 0x422F2B};
constexpr std::array CreatorHairColours{0x2C293A, 0x693F2D, 0xCDD5D5, 0xBE5B37, 0xAE8BCE, 0x7ACAA0, 0xE2B956, 0xDA91AF};
constexpr std::array CreatorRobeColours{0x724D91, 0x348780, 0x993A53, 0x3A4D80, 0xE2D5B5, 0x5D7E51};

/// None for an option that is shown as a picture.
std::optional<Color> SwatchOf(MasterPart part, int option) {
    switch (part) {
        case Skin: return Color::Hex(CreatorSkinColours.at(option));
        case Hair: return Color::Hex(CreatorHairColours.at(option));
        case Robe: return Color::Hex(CreatorRobeColours.at(option));
        default: return std::nullopt;
    }
}

bool IsLight(Color colour) {
    return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > 0.58f;
}

/// The draft with that option, and without whatever would hide it.
MasterDraft ThumbnailOf(MasterDraft draft, MasterPart part, int option) {
    if (part == HairStyle) draft[Hat] = 0;
    draft[Familiar] = 0;
    draft[part] = option;
    return draft;
}

}  // namespace

Presentation::MasterLooks MasterDraft::Looks() const {
    const MasterDraft& draft = *this;
    return {draft[Skin], draft[Hair], draft[Robe], draft[Hat], draft[Familiar], draft[HairStyle]};
}

std::string MasterOptionButtonName(MasterPart part, int option) {
    constexpr std::array PartNames{"Skin", "Hair", "Robe", "Hat", "Familiar", "HairStyle"};
    return fmt::format("Master{}{}Button", PartNames.at(static_cast<int>(part)), option);
}

void ShowPortrait(TextureImage& image, const MasterDraft& draft, float time) {
    if (!image.GetTexture()) image.SetTexture(Presentation::CreateArcaneMasterPortrait(draft.Looks()));
    Presentation::UpdateArcaneMasterPortrait(image.GetTexture().get(), draft.Looks(), time);
}

void MasterWardrobe::Bind(ScreenBinder& ui, UiRect& panel) {
    constexpr std::array Titles{"APPEARANCE", "OUTFIT", "PET"};
    for (int tab = 0; tab < TabCount; ++tab) {
        const Area area{static_cast<float>(290 * tab + 24), 20, 280, 58};
        tabs_[tab] = ui.Button(
            panel, fmt::format("CreatorTab{}Button", tab), Titles[tab], area, hud_.Palette().menuCard,
            [this, tab] { SelectTab(tab); }, 19);
        pages_[tab] = &ui.Rect(panel, fmt::format("Creator choices {}", tab), {24, 101, 860, 516});
    }
    BindAppearance(ui, *pages_[0]);
    BindOutfit(ui, *pages_[1]);
    BindPets(ui, *pages_[2]);
}

void MasterWardrobe::BindAppearance(ScreenBinder& ui, UiRect& page) {
    const Color gold = hud_.Palette().gold;
    ui.Label(page, "Hairstyle caption", "HAIRSTYLE", {0, 0, 860, 23}, 15, gold, Typeface::Display);
    BindChoices(ui, page, HairStyle, {{0, 31, 162, 116}, {172, 128}, 5});
    ui.Label(page, "Skin tone caption", "SKIN TONE", {0, 292, 860, 24}, 15, gold, Typeface::Display);
    BindChoices(ui, page, Skin, {{0, 323, 133, 58}, {143, 0}, 6});
    ui.Label(page, "Hair colour caption", "HAIR COLOUR", {0, 405, 860, 24}, 15, gold, Typeface::Display);
    BindChoices(ui, page, Hair, {{0, 438, 98, 58}, {107, 0}, 8});
}

void MasterWardrobe::BindOutfit(ScreenBinder& ui, UiRect& page) {
    const ShopUiPalette& palette = hud_.Palette();
    ui.Label(page, "Uniform caption", "UNIFORM COLOUR", {0, 0, 860, 25}, 17, palette.gold, Typeface::Display);
    BindChoices(ui, page, Robe, {{0, 42, 133, 76}, {143, 0}, 6});
    ui.Label(page, "Hat caption", "HEADWEAR", {0, 159, 860, 25}, 17, palette.gold, Typeface::Display);
    BindChoices(ui, page, Hat, {{0, 203, 162, 196}, {172, 0}, 5});
    ui.Label(page, "Uniform note",
             "Dress for your shop. Every style is free to use.\nYour manager serves customers in this outfit.",
             {2, 440, 856, 56}, 19, palette.menuSoft);
}

void MasterWardrobe::BindPets(ScreenBinder& ui, UiRect& page) {
    const ShopUiPalette& palette = hud_.Palette();
    ui.Label(page, "Pet caption", "A LITTLE COMPANY FOR YOUR SHOP", {0, 0, 860, 27}, 17, palette.gold,
             Typeface::Display);
    BindChoices(ui, page, Familiar, {{0, 53, 162, 232}, {172, 0}, 5});
    ui.Label(page, "Pet movement note",
             "Watch your companion in the live preview.\nIn the shop, pets explore their own little corner,\n"
             "turn around smoothly and take a moment to rest.",
             {2, 334, 856, 100}, 21, palette.paper);
    ui.Label(page, "Pet optional note", "Pets are optional and never change production or income.", {2, 472, 856, 32},
             17, palette.menuSoft);
}

void MasterWardrobe::BindChoices(ScreenBinder& ui, UiRect& page, MasterPart part, const Shelf& shelf) {
    const auto count = std::ssize(Core::Catalogue::MasterOptions(part));
    for (int option = 0; option < count; ++option) {
        const Vec2 corner = shelf.first.Min() + shelf.step * Vec2(option % shelf.columns, option / shelf.columns);
        BuildCreatorChoice(ui, page, part, option, {corner.x, corner.y, shelf.first.width, shelf.first.height});
    }
}

void MasterWardrobe::BuildCreatorChoice(ScreenBinder& ui, UiRect& page, MasterPart part, int option, Area area) {
    const ShopUiPalette& palette = hud_.Palette();
    const std::string name = Core::Catalogue::MasterOptions(part)[option];
    const std::optional<Color> swatch = SwatchOf(part, option);
    const LabelledButton button = ui.Button(
        page, MasterOptionButtonName(part, option), swatch ? name : "", area, swatch.value_or(palette.menuCard),
        [this, part, option] { chosen_(part, option); }, part == Hair ? 12 : 14);
    UiRect& marker = ui.Box(button.Object(), "Selected choice", {0, area.height - 5, area.width, 5}, palette.gold);
    CreatorChoice& choice = choices_.emplace_back(CreatorChoice{part, option, &marker, nullptr});
    if (swatch) return button.label->SetColor(IsLight(*swatch) ? palette.ink : palette.paper);

    const float height = area.height - 34;
    const float width = height * Presentation::MasterPortraitWidth / Presentation::MasterPortraitHeight;
    choice.image = &ui.Picture(button.Object(), "Choice portrait", {(area.width - width) / 2, 4, width, height});
    ui.Label(button.Object(), "Choice title", name, {3, area.height - 29, area.width - 6, 23}, 14, palette.paper,
             Typeface::Display, TextAlign::MiddleCenter);
}

void MasterWardrobe::RefreshTabs() const {
    const ShopUiPalette& palette = hud_.Palette();
    for (int tab = 0; tab < TabCount; ++tab) {
        const bool shown = tab == tab_;
        pages_[tab]->SetActive(shown);
        tabs_[tab].Paint(shown ? palette.lilac : palette.menuCard, shown ? palette.ink : palette.paper);
    }
}

void MasterWardrobe::ShowDraft(const MasterDraft& draft) const {
    for (const CreatorChoice& choice : choices_) {
        choice.selected->SetActive(draft[choice.part] == choice.option);
        if (choice.image) ShowPortrait(*choice.image, ThumbnailOf(draft, choice.part, choice.option));
    }
}

}  // namespace Quorvel::UI
