#pragma once

#include "Engine/Ui/TextInput.h"
#include "UI/CharacterCreator/MasterWardrobe.h"
#include "UI/Kit/FullScreenLayer.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::UI {

/// The full-screen dressing room in which the player designs and names the shop manager.
class CharacterCreator final : public FullScreenLayer, public ScreenPart {
public:
    /// The little lights of the dressing room.
    static constexpr int SparkleCount = 12;

    explicit CharacterCreator(HudHost& hud);

    void BuildCharacterCreator(ScreenBinder& ui, UiRect& parent);
    void Bind(ScreenBinder& ui, UiRect& parent) override { BuildCharacterCreator(ui, parent); }
    /// It shows only the draft.
    void RefreshCharacterCreator();
    void Refresh(const Core::Economy& /*game*/) override { RefreshCharacterCreator(); }
    Layer ShownIn() const override { return Layer::Creator; }

    /// Shows the creator with the saved look as its draft. The HUD has already checked that it may.
    void Open();
    /// Drops the draft.
    void CloseCharacterCreator();

private:
    void BindDressingRoom(ScreenBinder& ui, UiRect& room);
    void BindNameInput(ScreenBinder& ui, UiRect& room);

    void SelectCreatorOption(Core::MasterPart part, int option);
    void ShowChangedDraft(std::string_view status);
    void SaveCharacterCreator();

    HudHost& hud_;
    MasterWardrobe wardrobe_;
    TextureImage* portrait_ = nullptr;
    TextInput* nameInput_ = nullptr;
    Text* summary_ = nullptr;
    Text* status_ = nullptr;
    Button* saveButton_ = nullptr;

    MasterDraft draft_;
    double nextPortraitFrame_ = 0;
};

}  // namespace Quorvel::UI
