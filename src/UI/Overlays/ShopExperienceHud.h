#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "UI/Shared/ScreenPart.h"

namespace Quorvel {
class ShopApp;
}
namespace Quorvel::Core {
class Economy;
class OfflineSummary;
}  // namespace Quorvel::Core

namespace Quorvel::UI {

class HudHost;

/// On the HUD's object: the next-goal button, the product icons and discovery bars of the Orders and Recipes pages,
/// and the receipt for the time away. A screen may leave any of them unbound.
class ShopExperienceHud final : public UiComponent, public ScreenPart {
public:
    /// Of order slots, and of crafting rooms.
    static constexpr int RowCount = 5;

    Handle<Button> nextGoalButton;
    Handle<Text> nextGoalTitle;
    Handle<Text> nextGoalDetail;
    /// Its width shows the progress, as a share of its parent's.
    Handle<Image> nextGoalFill;

    /// Covers the screen; its own image is the backdrop.
    Handle<UiRect> offlineOverlay;
    Handle<UiRect> offlinePanel;
    Handle<Text> offlineDuration;
    Handle<Text> offlineGold;
    Handle<Text> offlineDetails;
    Handle<Text> offlineStatus;
    /// The split counters, which count only when all three are bound.
    Handle<Text> offlineSold;
    Handle<Text> offlineCrafted;
    Handle<Text> offlineGathered;
    Handle<Button> collectOfflineButton;

    /// By order slot.
    std::array<Handle<Image>, RowCount> orderIcons;
    /// These four by crafting room.
    std::array<Handle<Image>, RowCount> recipeIcons;
    std::array<Handle<UiRect>, RowCount> recipeProgressFills;
    std::array<Handle<UiRect>, RowCount> recipeProgressTracks;
    std::array<std::shared_ptr<Sprite>, RowCount> productIcons;

    /// Only the first call has an effect.
    void Initialize(ShopApp& owner, HudHost& view);
    void RefreshPresentation();
    void Refresh(const Core::Economy& /*game*/) override { RefreshPresentation(); }
    /// Its next-goal button lies on the shop, and the receipt comes up by itself.
    Layer ShownIn() const override { return Layer::Shop; }
    /// The receipt is showing.
    bool ModalOpen() const { return offlineOverlay && offlineOverlay->IsActive(); }

    void OpenNextGoal();
    /// The receipt stays, with an error line, when the acknowledgement cannot be saved.
    void CollectOffline();

    /// "59s", "59m", "8h 0m".
    static std::string Duration(double seconds);

private:
    void RefreshNextGoal(const Core::Economy& game);
    void RefreshRows(const Core::Economy& game);
    void ShowProduct(Image* icon, int room) const;

    void RefreshReceipt(const Core::Economy& game);
    void WriteReceipt(const Core::OfflineSummary& summary);
    void FitReceipt();
    void ExtendInputShield();

    Handle<ShopApp> app_;
    Handle<HudHost> hud_;
    bool initialized_ = false;
    std::vector<Subscription> listeners_;
    RectGeometry authoredReceipt_;
    bool collectFailed_ = false;

    QUORVEL_AUTHORED(ShopExperienceHud, UiComponent, nextGoalButton, nextGoalTitle, nextGoalDetail, nextGoalFill,
                     offlineOverlay, offlinePanel, offlineDuration, offlineGold, offlineDetails, offlineStatus,
                     offlineSold, offlineCrafted, offlineGathered, collectOfflineButton, orderIcons, recipeIcons,
                     recipeProgressFills, recipeProgressTracks, productIcons)
};

}  // namespace Quorvel::UI
