#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Application/ShopStations.h"
#include "Engine/Ui/Button.h"
#include "UI/Gameplay/VuruvovTitles.h"
#include "UI/Shared/HudHost.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel {
class UiCanvas;
}

namespace Quorvel::UI {

class HalvernSplashView;
class MainMenuView;
class ScreenBinder;
struct GameplayScreen;
struct HudParts;
class LayerStack;

/// The screen of the title and gameplay scenes, on the root of its authored tree. It binds its parts, refreshes them
/// every frame and decides which may open over which; the parts do the rest. `HudHost` describes what they may ask.
/// Each group below is defined in the source file it names.
class ShopHud final : public HudHost {
public:
    ShopHud();
    ~ShopHud() override;

    VuruvovTitles titles;
    /// The shopping bag that opens the Boutique; optional.
    Handle<Button> vuruvovBoutiqueShortcut;

    // ---- ShopHudBinding.cpp

    /// Both throw while the game runs.
    void SetPaletteForAuthoring(const ShopUiPalette& palette);
    void SetMenuViewForAuthoring(MainMenuView* view);
    /// Creates the elements of an empty screen, for its authored layout to place and style. Throws while the game
    /// runs.
    void CreateAuthoringLayout(ShopScreenKind kind);

    bool HasAuthoredLayout() const;
    /// Throws for the first thing that is missing.
    void ValidateAuthoringReferences() const;
    /// Binding again to the same session does nothing. A screen that fails to bind stays inert.
    void Initialize(ShopApp& owner, bool menuScene) override;
    void Initialize(ShopApp& owner) { Initialize(owner, sceneKind_ == ShopScreenKind::MainMenu); }
    void StartEventNotices() override;
    void PlaySplashOnce(std::function<void()> finished, bool skipForVerification) override;
    bool IsSplashShowing() const override;

    // ---- ShopHud.cpp: the frame, and what is showing.

    void Refresh() override;
    void RefreshAfter(const std::function<void()>& action) override;
    /// How many times the screen has been rewritten.
    int RefreshCount() const { return refreshCount_; }
    void RefreshFocus() override;
    void ConstrainScreenFocus(const UiRect& scope, Control* fallback) override;
    bool AllowsHint(const SceneObject& target) const override;
    void RaiseLayer(Layer layer) override;
    void Notify(std::string message, float seconds) override;
    std::string_view Toast() const override;

    bool HasSession() const override { return app_ != nullptr; }
    ShopApp& App() const override { return *app_; }
    ShopScreenKind SceneKind() const override { return sceneKind_; }
    const ShopUiPalette& Palette() const override { return palette_.value(); }
    UiRect* Root() const override { return root_; }
    UiHierarchyBindings* LayoutBindings() const override { return layoutBindings_; }
    const ShopVuruvovGlassLayout* GlassLayout() const override;
    UiCanvas* Canvas() const;
    MainMenuView* MenuView() const { return mainMenuView_; }

    bool IsShowing(Layer layer) const override;
    bool IsMainMenuOpen() const { return sceneKind_ == ShopScreenKind::MainMenu && mainMenuView_; }
    bool IsWorldMapOpen() const { return IsShowing(Layer::Map); }
    bool IsCharacterCreatorOpen() const { return IsShowing(Layer::Creator); }
    bool IsOfflineSummaryOpen() const { return IsShowing(Layer::OfflineReceipt); }
    bool IsConfirmationOpen() const { return IsShowing(Layer::Confirmation); }
    bool IsRoomPickerOpen() const { return IsShowing(Layer::RoomPicker); }
    bool IsStationSelectionOpen() const { return IsShowing(Layer::StationCard); }
    bool IsPageOpen(Page page) const override;
    UiRect* ActivePopup() const override;
    /// Each is null on the screen that lacks it.
    UiRect* MainMenuRoot() const;
    UiRect* WorldMapRoot() const;
    UiRect* CharacterCreatorRoot() const;

    // ---- ShopHudFloor.cpp: rooms and stations.

    int SelectedStation() const override { return selectedStation_; }
    int ActiveRoom() const override { return activeRoom_; }
    void SelectStation(int station) override;
    void SelectRoom(int room) override;
    void OpenStation(int station) override;
    void InspectStation(int station) override;
    void TapStation(int station) { InspectStation(station); }
    void DismissStationSelection();
    /// Steps to the nearest available room before (negative) or after (positive) the active one.
    void NavigateRoom(int direction);
    void PreviousRoom() { NavigateRoom(-1); }
    void NextRoom() { NavigateRoom(1); }
    bool IsVisualRoomAvailable(int room) const;
    void ToggleRoomPicker();
    void CloseRoomPicker();
    bool IsRoomTransitioning() const override;
    void EndRoomTransition();
    void RequestFloorRedraw() override;

    /// Each is null for an unknown number, and on the title screen.
    UiRect* MainFloor() const;
    UiRect* GetRoomButton(int room) const;
    UiRect* GetRoomNavigationTarget(int room) const override;
    UiRect* GetStationButton(int station) const override;
    UiRect* GetTapTarget(int station) const override;

    // ---- ShopHudNavigation.cpp: pages, dialogs, full screens and the way back.

    void OpenPage(Page page) override;
    /// The names by which the title menu and the notices know their pages. Two names for one page are one call.
    void OpenManagers() { OpenPage(Page::Managers); }
    void OpenMenuTeam() { OpenManagers(); }
    void OpenGoals() { OpenPage(Page::Goals); }
    void OpenMenuSettings() { OpenPage(Page::Settings); }
    void OpenMenuSoundSettings() { OpenMenuSettings(); }
    void OpenMenuSaveSettings() { OpenPage(Page::Cloud); }
    void OpenMenuBoutique() { OpenPage(Page::Boutique); }
    void OpenMenuHelp() { OpenPage(Page::Journal); }
    void ToggleSettings() override;
    void OpenVuruvovBoutique();
    void OpenWorkshop(int craftRoom) override;
    void OpenDecorate() override;
    void OpenCosmeticBundles() override;
    void OpenWorldMap() override;
    void OpenMaster() override;
    void OpenRecommendedGoal(const Runtime::NextGoalRecommendation& goal) override;
    void Confirm(std::string_view title, std::string_view body, std::function<void()> action) override;
    void OpenNewShopConfirmation() override;
    /// Closes the dialog if it shows, else the page.
    void ClosePopup() override;
    void CloseTransientUi(bool preservePendingOrder = false) override;
    void EnterShop() override;
    void ShowMainMenu() override;
    void HandleBack() override;

    /// What the pages remember for the screen's life. They throw before it is bound.
    int BulkAmount() const;
    void SetBulkAmount(int amount);
    int OrderPage() const;
    void ShowOrderPage(int page);
    int ManagerPage() const;
    void SetManagerPage(int page);
    void ShowManagerPage(int page);
    UiRect* GetUpgradeButton() const;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void BindLayout(bool authoring);
    void BuildMainMenu(ScreenBinder& ui);
    void InitializeParts();
    void FitToSafeArea() const;
    void ShowStation(int station);
    void DismissLightLayers(bool preservePendingOrder);

    bool IsBound() const { return initialized_ && app_; }
    /// Bound, and not behind the launch splash.
    bool AcceptsInput() const;
    /// Throws unless the screen is bound.
    HudParts& Parts() const;
    /// Null on the title screen, and unless the screen is bound.
    GameplayScreen* Gameplay() const;

    std::optional<ShopUiPalette> palette_;
    Handle<UiHierarchyBindings> layoutBindings_;
    ShopScreenKind sceneKind_ = ShopScreenKind::MainMenu;
    Handle<MainMenuView> mainMenuView_;

    Handle<ShopApp> app_;
    bool initialized_ = false;
    UiRect* root_ = nullptr;
    std::unique_ptr<HudParts> parts_;
    std::unique_ptr<LayerStack> layers_;
    /// Refreshes asked for inside `RefreshAfter` wait for its end.
    int refreshHolds_ = 0;
    bool refreshWanted_ = false;
    int refreshCount_ = 0;
    Handle<HalvernSplashView> splash_;
    int selectedStation_ = Runtime::ShopStations::Counter;
    int activeRoom_ = ShopRoom;
    std::string toast_;
    double toastUntil_ = 0;

    QUORVEL_AUTHORED(ShopHud, ShopScreen, titles, vuruvovBoutiqueShortcut, palette_, layoutBindings_, sceneKind_,
                     mainMenuView_)
};

}  // namespace Quorvel::UI
