#pragma once

#include "Engine/Ui/TextInput.h"
#include "UI/CharacterCreator/MasterWardrobe.h"
#include "UI/Shared/FullScreenLayer.h"

namespace Quorvel::UI {

/// The full-screen dressing room in which the player designs and names the shop manager.
class CharacterCreator : public FullScreenLayer {
public:
    /// The little lights of the dressing room.
    static constexpr int SparkleCount = 12;

    explicit CharacterCreator(HudHost& hud);

    void BuildCharacterCreator(ScreenBinder& ui, UiRect& parent);
    /// Every frame while it is open.
    void RefreshCharacterCreator();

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
