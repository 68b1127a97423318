#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel::Presentation {
class PixelWorkshop;
}

namespace Quorvel::UI {

/// The title menu. It keeps its own references instead of using the binding table, and every button only forwards to
/// the HUD.
class MainMenuView final : public UiComponent, public ScreenPart {
public:
    static constexpr int StarCount = 18;

    // Required.
    Handle<UiRect> root;
    Handle<Button> playButton, settingsButton, masterButton, worldMapButton, teamButton, boutiqueButton, helpButton;
    Handle<Text> playLabel, greeting, progress, saveStatus;
    Handle<TextureImage> libraryImage;

    // Optional.
    Handle<Button> newShopButton, saveSettingsButton, soundShortcutButton;
    Handle<Image> soundShortcutIcon;
    /// Where a save status too long for its line is shown, over the width of the foot, with the promise beside the
    /// line hidden meanwhile.
    Handle<Text> longSaveStatus, progressPromise;
    std::array<Handle<Image>, StarCount> stars;

    std::string continueText = "CONTINUE YOUR SHOP  >";
    std::string continueTourText = "CONTINUE YOUR TOUR  >";
    std::string openingTourText = "TAKE THE OPENING TOUR  >";
    std::string greetingPrefix = "Welcome, ";
    std::string returningGreetingPrefix = "Welcome back, ";
    std::string closedShopProgress =
        "Nothing produces or earns gold during the tour.\nFinish the guide, then open your shop.";

    // The room that is drawn into `libraryImage`. It is a showpiece, not the player's own.
    bool generatedLibrary = true;
    bool animateLibrary = true;
    int previewRoom = 1;
    int previewTheme = 1;
    int previewCraftLevel = 25;
    int previewSpecialization = 2;
    bool previewRareRecipe = true;
    float previewFramesPerSecond = 8.333333f;
    float previewTimeScale = 1;
    bool animateStars = true;

    MainMenuView();
    ~MainMenuView() override;

    /// Wires the buttons, once however often it is called. Throws without a host or a required reference.
    void Initialize(HudHost* host);
    /// Every frame while the menu is open.
    void RefreshView();
    void Refresh(const Core::Economy& /*game*/) override { RefreshView(); }
    Layer ShownIn() const override { return Layer::MainMenu; }
    /// Unwires the buttons and puts the authored look back.
    void DisposeView();

    bool HasRequiredBindings() const;
    UiRect* Root() const { return root; }
    Button* PlayButton() const { return playButton; }
    TextureImage* LibraryImage() const { return libraryImage; }

    /// A still of the preview.
    std::shared_ptr<Texture> CreateLibraryPreviewTexture() const;
    /// Fills an empty view under a HUD while authoring, and throws at any other time.
    void CreateDefaultLayout();

private:
    void OnDestroy() override { DisposeView(); }

    void WireButtons();
    void RefreshTexts(const Core::Economy& game);
    /// Shows a status on its line or, when that would cut it, across the foot: whole if it fits there, and otherwise
    /// a few whole sentences at a time, in turn.
    void ShowSaveStatus(std::string_view status);
    /// Nothing for a status that fits its line; else the parts to show across the foot, each of whole sentences.
    std::vector<std::string> PartsInFull(std::string_view status) const;
    void TwinkleStars() const;
    void RefreshLibrary();
    std::unique_ptr<Presentation::PixelWorkshop> CreateRenderer() const;
    void RenderLibrary(Presentation::PixelWorkshop& renderer, float time) const;

    Handle<HudHost> owner_;
    std::vector<Subscription> clicks_;
    std::shared_ptr<Sprite> soundOnIcon_, soundOffIcon_;
    std::vector<Color> authoredStarColors_;  // Empty until captured.
    std::unique_ptr<Presentation::PixelWorkshop> artwork_;
    std::shared_ptr<Texture> authoredLibraryTexture_;
    double nextDraw_ = 0;
    std::string shownStatus_;
    std::vector<std::string> statusParts_;
    double statusSince_ = 0;

    QUORVEL_AUTHORED(MainMenuView, UiComponent, root, playButton, settingsButton, masterButton, worldMapButton,
                     teamButton, boutiqueButton, helpButton, newShopButton, saveSettingsButton, soundShortcutButton,
                     soundShortcutIcon, longSaveStatus, progressPromise, playLabel, greeting, progress, saveStatus,
                     libraryImage, stars, continueText, continueTourText, openingTourText, greetingPrefix,
                     returningGreetingPrefix, closedShopProgress, generatedLibrary, animateLibrary, previewRoom,
                     previewTheme, previewCraftLevel, previewSpecialization, previewRareRecipe, previewFramesPerSecond,
                     previewTimeScale, animateStars)
};

}  // namespace Quorvel::UI
