/*
 * Builds the wardrobe's three tabs of choices and draws the portraits that preview a draft. Each
 * option becomes a button that reports its part and index through a callback, and is remembered in
 * a list of choices. The wardrobe does not change the draft itself: its owner does, then calls
 * ShowDraft, which walks that list to move the markers and redraw the thumbnails. Tabs are
 * separate, as RefreshTabs shows the selected page without looking at the draft.
 */
#include "UI/CharacterCreator/MasterWardrobe.h"

#include <fmt/format.h>

#include "Presentation/Portrait.h"

namespace Quorvel::UI {

using Core::MasterPart;
using enum Core::MasterPart;

namespace {

/// Skin, hair and robe are shown as swatches of colour, named on the button; the others as pictures.
bool IsSwatch(MasterPart part) {
    return part == Skin || part == Hair || part == Robe;
}

/// The draft with that option, and without whatever would hide it.
MasterDraft ThumbnailOf(MasterDraft draft, MasterPart part, int option) {
    // Option 0 takes the hat off, but for hairstyle pictures only; the other thumbnails keep the
    // hat of the draft.
    if (part == HairStyle) draft[Hat] = 0;
    draft[Familiar] = 0;
    // Must come last. For pet option 2 the line above sets the pet to 0 and this one sets it to 2;
    // in the other order every pet picture would show option 0. The draft is a copy, so the
    // player's own stays as it is.
    draft[part] = option;
    return draft;
}

}  // namespace

// The values are positional, so they must follow the field order of MasterLooks, where the
// hairstyle comes last.
Presentation::MasterLooks MasterDraft::Looks() const {
    const MasterDraft& draft = *this;
    return {draft[Skin], draft[Hair], draft[Robe], draft[Hat], draft[Familiar], draft[HairStyle]};
}

std::string MasterOptionButtonName(MasterPart part, int option) {
    // Indexed by the enum's value, so the order must match MasterPart. Value 1 with option 3 gives
    // "MasterHair3Button"; a value past the end makes at() throw.
    constexpr std::array PartNames{"Skin", "Hair", "Robe", "Hat", "Familiar", "HairStyle"};
    return fmt::format("Master{}{}Button", PartNames.at(static_cast<int>(part)), option);
}

void ShowPortrait(TextureImage& image, const MasterDraft& draft, float time) {
    // The texture is created on an image's first use and then updated in place, so frequent
    // redraws do not allocate a new one each time.
    if (!image.GetTexture()) image.SetTexture(Presentation::CreateArcaneMasterPortrait(draft.Looks()));
    Presentation::UpdateArcaneMasterPortrait(image.GetTexture().get(), draft.Looks(), time);
}

void MasterWardrobe::Bind(ScreenBinder& ui, UiRect& panel) {
    constexpr std::array Titles{"APPEARANCE", "OUTFIT", "PET"};
    // All the pages must be bound before the calls below, which dereference them. Each callback
    // keeps its own copy of the tab index.
    for (int tab = 0; tab < TabCount; ++tab) {
        tabs_[tab] =
            ui.Button(panel, fmt::format("CreatorTab{}Button", tab), Titles[tab], [this, tab] { SelectTab(tab); });
        pages_[tab] = &ui.Rect(panel, fmt::format("Creator choices {}", tab));
    }
    BindAppearance(ui, *pages_[0]);
    BindOutfit(ui, *pages_[1]);
    BindPets(ui, *pages_[2]);
}

void MasterWardrobe::BindAppearance(ScreenBinder& ui, UiRect& page) {
    ui.Label(page, "Hairstyle caption", "HAIRSTYLE");
    BindChoices(ui, page, HairStyle);
    ui.Label(page, "Skin tone caption", "SKIN TONE");
    BindChoices(ui, page, Skin);
    ui.Label(page, "Hair colour caption", "HAIR COLOUR");
    BindChoices(ui, page, Hair);
}

void MasterWardrobe::BindOutfit(ScreenBinder& ui, UiRect& page) {
    ui.Label(page, "Uniform caption", "UNIFORM COLOUR");
    BindChoices(ui, page, Robe);
    ui.Label(page, "Hat caption", "HEADWEAR");
    BindChoices(ui, page, Hat);
    ui.Label(page, "Uniform note",
             "Dress for your shop. Every style is free to use.\nYour manager serves customers in this outfit.");
}

void MasterWardrobe::BindPets(ScreenBinder& ui, UiRect& page) {
    ui.Label(page, "Pet caption", "A LITTLE COMPANY FOR YOUR SHOP");
    BindChoices(ui, page, Familiar);
    ui.Label(page, "Pet movement note",
             "Watch your companion in the live preview.\nIn the shop, pets explore their own little corner,\n"
             "turn around smoothly and take a moment to rest.");
    ui.Label(page, "Pet optional note", "Pets are optional and never change production or income.");
}

// The count comes from the catalogue, so an added option asks for one more button, which the page
// must be able to supply.
void MasterWardrobe::BindChoices(ScreenBinder& ui, UiRect& page, MasterPart part) {
    const auto count = std::ssize(Core::Catalogue::MasterOptions(part));
    for (int option = 0; option < count; ++option) BuildCreatorChoice(ui, page, part, option);
}

void MasterWardrobe::BuildCreatorChoice(ScreenBinder& ui, UiRect& page, MasterPart part, int option) {
    const std::string name = Core::Catalogue::MasterOptions(part)[option];
    const bool swatch = IsSwatch(part);
    // Swatches carry their name on the button; the others leave it blank and get a title label
    // beside their picture.
    const LabelledButton button = ui.Button(page, MasterOptionButtonName(part, option), swatch ? name : "",
                                            [this, part, option] { chosen_(part, option); });
    UiRect& marker = ui.Box(button.Object(), "Selected choice");
    // The reference is used only within this call, before another emplace_back could move the
    // element.
    CreatorChoice& choice = choices_.emplace_back(CreatorChoice{part, option, &marker, nullptr});
    // A swatch keeps a null image, which ShowDraft tests before drawing.
    if (swatch) return;

    choice.image = &ui.Picture(button.Object(), "Choice portrait");
    ui.Label(button.Object(), "Choice title", name);
}

// Sets every page and tab each time, so exactly one page is active as long as tab_ is a valid
// index.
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
        // One option per part matches the draft, so picking another moves the marker without
        // having to remember the old one.
        choice.selected->SetActive(draft[choice.part] == choice.option);
        // Every picture is redrawn, not just those of the changed part, because each shows the
        // rest of the draft too: a new skin tone also appears in the hat thumbnails.
        if (choice.image) ShowPortrait(*choice.image, ThumbnailOf(draft, choice.part, choice.option));
    }
}

}  // namespace Quorvel::UI
