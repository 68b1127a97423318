#include "UI/CharacterCreator/CharacterCreator.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Engine/Scene/Engine.h"
#include "UI/Shared/UiHierarchyBindings.h"

namespace Quorvel::UI {

using Core::Economy;
using Core::MasterPart;

namespace {

constexpr double PortraitFrameSeconds = 0.1;

std::string SummaryOf(const MasterDraft& draft) {
    const auto name = [&draft](MasterPart part) { return Economy::MasterOptions(part)[draft[part]]; };
    return fmt::format("{} / {}  ·  {}", name(MasterPart::HairStyle), name(MasterPart::Hair),
                       name(MasterPart::Familiar));
}

}  // namespace

CharacterCreator::CharacterCreator(HudHost& hud)
    : hud_(hud), wardrobe_(hud, [this](MasterPart part, int option) { SelectCreatorOption(part, option); }) {}

void CharacterCreator::BuildCharacterCreator(ScreenBinder& ui, UiRect& parent) {
    const ShopUiPalette& palette = hud_.Palette();
    const Heading heading{.rootName = "CharacterCreator",
                          .prefix = "Creator",
                          .breadcrumb = "QUORVEL  /  YOUR PROFILE",
                          .title = "YOUR SHOP MANAGER",
                          .introductionName = "Creator description",
                          .introduction = "The familiar face behind your sales counter. Make them yours.",
                          .backTitle = "<  MAIN MENU",
                          .titleWidth = 1130};
    const auto close = [this] { CloseCharacterCreator(); };
    const auto save = [this] { SaveCharacterCreator(); };
    UiRect& root = BindLayer(ui, parent, palette, heading, close);
    BindDressingRoom(ui, ui.MenuFrame(root, "Manager dressing room", {80, 220, 500, 640}, Color::Hex(0x191625)));
    wardrobe_.Bind(ui, ui.MenuFrame(root, "Manager wardrobe", {612, 220, 908, 640}, palette.menuPlum));
    status_ = &ui.Label(root, "Creator status", "", {82, 872, 1438, 26}, 17, palette.menuSoft, Typeface::Body,
                        TextAlign::MiddleCenter);
    ui.Button(root, "CreatorCancelButton", "CANCEL CHANGES", {80, 914, 500, 62}, palette.menuCard, close);
    saveButton_ =
        ui.Button(root, "SaveMasterButton", "SAVE MANAGER  >", {612, 914, 908, 62}, palette.mint, save, 23).button;
}

void CharacterCreator::BindDressingRoom(ScreenBinder& ui, UiRect& room) {
    const ShopUiPalette& palette = hud_.Palette();
    ui.Box(room, "Portrait backdrop", {20, 20, 460, 465}, palette.menuPlum);
    for (int sparkle = 0; sparkle < 12; ++sparkle) {
        const Vec2 place(37 * sparkle + 44, 67 * sparkle % 383 + 48);
        ui.Box(room, fmt::format("Dressing room sparkle {}", sparkle), {place.x, place.y, 3, 3},
               sparkle % 2 == 1 ? palette.menuRose : palette.gold);
    }
    portrait_ = &ui.Picture(room, "Shop manager live preview", {58, 25, 384, 448});
    ui.Label(room, "Manager name caption", "YOUR MANAGER'S NAME", {22, 502, 456, 24}, 15, palette.gold,
             Typeface::Display);
    BindNameInput(ui, room);
    summary_ = &ui.Label(room, "Manager appearance summary", "", {22, 610, 456, 22}, 14, palette.menuSoft,
                         Typeface::Body, TextAlign::MiddleCenter);
}

void CharacterCreator::BindNameInput(ScreenBinder& ui, UiRect& room) {
    constexpr Area Line{16, 0, 428, 62};
    const ShopUiPalette& palette = hud_.Palette();
    UiRect& box = ui.Shield(room, "MasterNameInput", {20, 537, 460, 62}, palette.menuCard);
    nameInput_ = &UiHierarchyBindings::Component<TextInput>(box);
    nameInput_->SetTargetGraphic(box.GetGraphic());
    nameInput_->characterLimit = Economy::MaxMasterNameLength;
    nameInput_->label =
        ui.Label(box, "Manager name text", "", Line, 27, palette.paper, Typeface::Body, TextAlign::MiddleLeft);
    nameInput_->placeholder = ui.Label(box, "Manager name placeholder", "Name your manager", Line, 23, palette.muted,
                                       Typeface::Body, TextAlign::MiddleLeft);
}

void CharacterCreator::Open() {
    if (!Root()) throw InvalidOperationException("The authored creator has not been bound.");
    const Economy& game = hud_.Game();
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        draft_.options[part] = game.GetMasterOption(static_cast<MasterPart>(part));
    }
    nameInput_->SetTextWithoutNotify(game.State().arcaneMaster.name);
    wardrobe_.SelectTab(0);
    ShowChangedDraft("Preview freely. Save when you are happy; Cancel keeps your previous look.");
    Show();
    hud_.Refresh();
}

void CharacterCreator::CloseCharacterCreator() {
    hud_.CloseTransientUi();
    Hide();
    hud_.Refresh();
}

void CharacterCreator::SelectCreatorOption(MasterPart part, int option) {
    draft_[part] = option;
    ShowChangedDraft("Previewing your new look. Choose Save Manager to keep it.");
}

void CharacterCreator::ShowChangedDraft(std::string_view status) {
    wardrobe_.ShowDraft(draft_);
    summary_->SetText(SummaryOf(draft_));
    status_->SetText(status);
    nextPortraitFrame_ = 0;
}

void CharacterCreator::SaveCharacterCreator() {
    if (hud_.App().CustomizeMaster(nameInput_->GetText(), "Shop Manager", draft_.options))
        return CloseCharacterCreator();
    status_->SetText("Couldn't save your manager. Your draft is safe here; check disk access and try again.");
}

void CharacterCreator::RefreshCharacterCreator() {
    wardrobe_.RefreshTabs();
    saveButton_->SetInteractable(!Economy::NormalizeMasterName(nameInput_->GetText()).empty());

    const double now = hud_.GetEngine().Time();
    if (now < nextPortraitFrame_) return;
    nextPortraitFrame_ = now + PortraitFrameSeconds;
    ShowPortrait(*portrait_, draft_, static_cast<float>(now));
}

}  // namespace Quorvel::UI
