/*
 * Lets the player try out looks for the shop manager on a draft and saves them on request. Open
 * copies the saved look into the draft, the wardrobe reports each pick back through a callback,
 * and the draft is then shown again in the wardrobe, the summary and the live portrait. The game's
 * own look changes through SaveCharacterCreator alone, so cancelling needs no undo.
 * BuildCharacterCreator must run before the other methods, because it fills the widget pointers
 * they use.
 */
#include "UI/CharacterCreator/CharacterCreator.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Kit/UiHierarchyBindings.h"

namespace Quorvel::UI {

using Core::Economy;
using Core::MasterPart;

namespace {

// Seconds between portrait redraws, so about ten a second whatever the frame rate.
constexpr double PortraitFrameSeconds = 0.1;

// Uses each draft value as an index into the option names of its part, so the draft must hold
// valid indices.
std::string SummaryOf(const MasterDraft& draft) {
    const auto name = [&draft](MasterPart part) { return Economy::MasterOptions(part)[draft[part]]; };
    return fmt::format("{} / {}  ·  {}", name(MasterPart::HairStyle), name(MasterPart::Hair),
                       name(MasterPart::Familiar));
}

}  // namespace

// The callback captures this, so the creator must stay at the same address for as long as the
// wardrobe can call it.
CharacterCreator::CharacterCreator(HudHost& hud)
    : hud_(hud), wardrobe_(hud, [this](MasterPart part, int option) { SelectCreatorOption(part, option); }) {}

void CharacterCreator::BuildCharacterCreator(ScreenBinder& ui, UiRect& parent) {
    const Heading heading{.rootName = "CharacterCreator",
                          .prefix = "Creator",
                          .breadcrumb = "QUORVEL  /  YOUR PROFILE",
                          .title = "YOUR SHOP MANAGER",
                          .introductionName = "Creator description",
                          .introduction = "The familiar face behind your sales counter. Make them yours.",
                          .backTitle = "<  MAIN MENU"};
    // The back button and the cancel button share this one action.
    const auto close = [this] { CloseCharacterCreator(); };
    const auto save = [this] { SaveCharacterCreator(); };
    UiRect& root = BindLayer(ui, parent, heading, close);
    BindDressingRoom(ui, ui.MenuFrame(root, "Manager dressing room"));
    wardrobe_.Bind(ui, ui.MenuFrame(root, "Manager wardrobe"));
    status_ = &ui.Label(root, "Creator status");
    ui.Button(root, "CreatorCancelButton", "CANCEL CHANGES", close);
    saveButton_ = ui.Button(root, "SaveMasterButton", "SAVE MANAGER  >", save).button;
}

void CharacterCreator::BindDressingRoom(ScreenBinder& ui, UiRect& room) {
    ui.Box(room, "Portrait backdrop");
    for (int sparkle = 0; sparkle < SparkleCount; ++sparkle)
        ui.Box(room, fmt::format("Dressing room sparkle {}", sparkle));
    portrait_ = &ui.Picture(room, "Shop manager live preview");
    ui.Label(room, "Manager name caption", "YOUR MANAGER'S NAME");
    BindNameInput(ui, room);
    summary_ = &ui.Label(room, "Manager appearance summary");
}

void CharacterCreator::BindNameInput(ScreenBinder& ui, UiRect& room) {
    UiRect& box = ui.Shield(room, "MasterNameInput");
    // The input component sits on the box itself; its text and placeholder are child labels.
    nameInput_ = &UiHierarchyBindings::Component<TextInput>(box);
    nameInput_->SetTargetGraphic(box.GetGraphic());
    nameInput_->characterLimit = Economy::MaxMasterNameLength;
    nameInput_->label = ui.Label(box, "Manager name text");
    nameInput_->placeholder = ui.Label(box, "Manager name placeholder", "Name your manager");
}

// Throws if the layer has not been bound, before any widget pointer is used.
void CharacterCreator::Open() {
    if (!Root()) throw InvalidOperationException("The authored creator has not been bound.");
    const Economy& game = hud_.Game();
    for (int part = 0; part < Economy::MasterPartCount; ++part) {
        draft_.options[part] = game.GetMasterOption(static_cast<MasterPart>(part));
    }
    // Set without notifying, so that filling in the saved name does not count as typing.
    nameInput_->SetTextWithoutNotify(game.State().arcaneMaster.name);
    wardrobe_.SelectTab(0);
    ShowChangedDraft("Preview freely. Save when you are happy; Cancel keeps your previous look.");
    Show();
    hud_.RaiseLayer(Layer::Creator);
    hud_.Refresh();
}

// The draft is not cleared here; Open overwrites every part and the name before the creator is
// shown again.
void CharacterCreator::CloseCharacterCreator() {
    hud_.CloseTransientUi();
    Hide();
    hud_.Refresh();
}

void CharacterCreator::SelectCreatorOption(MasterPart part, int option) {
    draft_[part] = option;
    ShowChangedDraft("Previewing your new look. Choose Save Manager to keep it.");
}

// Every change to the draft's look goes through here, so the pictures, summary and status stay in
// step.
void CharacterCreator::ShowChangedDraft(std::string_view status) {
    wardrobe_.ShowDraft(draft_);
    summary_->SetText(SummaryOf(draft_));
    status_->SetText(status);
    // Makes the next refresh redraw the portrait at once. After a redraw at 12.3 the next is due
    // at 12.4, but a pick at 12.32 resets this to 0 and the wait is skipped.
    nextPortraitFrame_ = 0;
}

// A successful save closes the creator; a failed one leaves it open with the draft and the typed
// name intact for another try.
void CharacterCreator::SaveCharacterCreator() {
    if (hud_.App().CustomizeMaster(nameInput_->GetText(), "Shop Manager", draft_.options))
        return CloseCharacterCreator();
    status_->SetText("Couldn't save your manager. Your draft is safe here; check disk access and try again.");
}

void CharacterCreator::RefreshCharacterCreator() {
    wardrobe_.RefreshTabs();
    // Tested on the normalized name, so text that normalizes to nothing keeps the save button
    // disabled.
    saveButton_->SetInteractable(!Economy::NormalizeMasterName(nameInput_->GetText()).empty());

    const double now = hud_.Scene().Time();
    // Only the portrait is held back by the timer; the tabs and the save button above follow every
    // refresh.
    if (now < nextPortraitFrame_) return;
    nextPortraitFrame_ = now + PortraitFrameSeconds;
    ShowPortrait(*portrait_, draft_, static_cast<float>(now));
}

}  // namespace Quorvel::UI
