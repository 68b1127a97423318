#pragma once

#include <functional>
#include <string_view>

#include "Application/ShopScreen.h"
#include "UI/Kit/ShopUiPalette.h"
#include "UI/Shared/Layer.h"
#include "UI/Shared/Page.h"

namespace Quorvel {
class Control;
class ShopApp;
class UiRect;
namespace Core {
class Economy;
}
namespace Runtime {
struct NextGoalRecommendation;
}
}  // namespace Quorvel

namespace Quorvel::UI {

class ShopVuruvovGlassLayout;
class UiHierarchyBindings;

/// All that a page, screen or overlay knows of the HUD it belongs to. They reach each other only through it.
/// An operation that the present state does not allow does nothing.
class HudHost : public ShopScreen {
public:
    // The screen

    /// False until the screen is given its session, and so throughout authoring.
    virtual bool HasSession() const = 0;
    /// Throws without a session.
    virtual ShopApp& App() const = 0;
    /// The session's present shop. It may be replaced at any time, so never keep it.
    const Core::Economy& Game() const;
    /// The launch splash shows or the scene is changing.
    bool IsSessionBusy() const;
    virtual ShopScreenKind SceneKind() const = 0;
    virtual const ShopUiPalette& Palette() const = 0;
    /// "Shop layout": 1600 × 1000 units, kept in the middle of the safe area.
    virtual UiRect* Root() const = 0;
    virtual UiHierarchyBindings* LayoutBindings() const = 0;
    /// Null in the classic layout and on the title screen.
    virtual const ShopVuruvovGlassLayout* GlassLayout() const = 0;
    bool UsesVuruvovGlassLayout() const { return GlassLayout() != nullptr; }

    // What is showing

    /// Whether a layer is open; `LayerStack` lists them, from the front.
    virtual bool IsShowing(Layer layer) const = 0;
    virtual bool IsRoomTransitioning() const = 0;
    /// The offline receipt, the world map or the character creator has the whole screen.
    bool IsScreenCovered() const {
        return IsShowing(Layer::OfflineReceipt) || IsShowing(Layer::Map) || IsShowing(Layer::Creator);
    }
    /// The frontmost modal panel: the offline receipt, else the dialog, else the page's; null for none.
    virtual UiRect* ActivePopup() const = 0;
    bool IsPopupOpen() const { return ActivePopup() != nullptr; }
    /// True also while a dialog or the receipt lies over the page.
    virtual bool IsPageOpen(Page page) const = 0;
    bool IsStationPopupOpen() const {
        return IsPageOpen(Page::Station) && !IsShowing(Layer::Confirmation) && !IsShowing(Layer::OfflineReceipt);
    }
    /// The last notice while its time runs; empty afterwards.
    virtual std::string_view Toast() const = 0;
    /// Whether a tooltip may show for `target`, which must lie in the frontmost layer.
    virtual bool AllowsHint(const SceneObject& target) const = 0;
    /// Moves a layer that has opened, or that raises itself, to the front, where the stack's order puts it.
    virtual void RaiseLayer(Layer layer) = 0;

    // The floor

    /// The view room shown.
    virtual int ActiveRoom() const = 0;
    /// Null for an unknown station, and on the title screen.
    virtual UiRect* GetStationButton(int station) const = 0;
    virtual UiRect* GetTapTarget(int station) const = 0;
    /// The control that leads towards a view room; null when there is none.
    virtual UiRect* GetRoomNavigationTarget(int room) const = 0;
    /// Cross-fades to a view room and selects its first station.
    virtual void SelectRoom(int room) = 0;
    /// What a tap on a station does: its card in the classic layout, its page in the glass one.
    virtual void InspectStation(int station) = 0;
    /// Has the floor painted on the next frame, ahead of its usual pace.
    virtual void RequestFloorRedraw() = 0;

    // Opening and closing

    virtual void OpenPage(Page page) = 0;
    virtual void ToggleSettings() = 0;
    /// Selects the station and opens its page.
    virtual void OpenStation(int station) = 0;
    /// Opens a crafting room's page; from the title screen, enters the shop at that room.
    virtual void OpenWorkshop(int craftRoom) = 0;
    /// Opens the Decorate page for the room shown; from the title screen, enters the shop.
    virtual void OpenDecorate() = 0;
    virtual void OpenCosmeticBundles() = 0;
    virtual void OpenWorldMap() = 0;
    /// Opens the character creator.
    virtual void OpenMaster() = 0;
    virtual void OpenRecommendedGoal(const Runtime::NextGoalRecommendation& goal) = 0;
    /// Asks over whatever is open; `action` runs on CONFIRM, after the dialog has gone.
    virtual void Confirm(std::string_view title, std::string_view body, std::function<void()> action) = 0;
    virtual void OpenNewShopConfirmation() = 0;
    /// Closes the station card, room drawer, dialog, page, tooltip and notices, but not the map or the creator.
    virtual void CloseTransientUi(bool preservePendingOrder = false) = 0;
    /// Leaves the title menu for the shop, or the shop for the title menu.
    virtual void EnterShop() = 0;
    virtual void ShowMainMenu() = 0;

    // Refreshing

    /// Runs `action`, holding back the refreshes that it asks for, and then refreshes once if it asked for any.
    virtual void RefreshAfter(const std::function<void()>& action) = 0;

    // Keyboard focus

    /// Confines the keyboard to the frontmost layer. Every refresh ends with it.
    virtual void RefreshFocus() = 0;
    /// Confines the keyboard to `scope`, selecting `fallback` unless a usable control there is selected.
    virtual void ConstrainScreenFocus(const UiRect& scope, Control* fallback) = 0;
};

}  // namespace Quorvel::UI
