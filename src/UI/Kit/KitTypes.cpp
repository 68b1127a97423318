/*
 * Hands the component types of the kit, the layouts and the overlays to the type registry in a
 * single call.
 */
#include "UI/Kit/KitTypes.h"

#include "Engine/Scene/TypeRegistry.h"
#include "UI/Kit/ControlCues.h"
#include "UI/Kit/ShopGlassSurface.h"
#include "UI/Kit/ShopTooltip.h"
#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Layout/ShopRoomNavigation.h"
#include "UI/Layout/ShopTouchTarget.h"
#include "UI/Overlays/DrawerDodge.h"
#include "UI/Overlays/ShopEventNotifications.h"
#include "UI/Overlays/ShopExperienceHud.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"

namespace Quorvel::UI {

void RegisterKitTypes() {
    // The list is written out by hand, so a new component has to be named here besides having its
    // header included above.
    RegisterTypes<UiHierarchyBindings, ShopGlassSurface, ShopIconHint, ShopTooltipPresenter, ShopPopupLayout,
                  ShopPopupSurface, ShopTouchTarget, ShopRoomNavigation, DisabledCue, FocusCue, DrawerDodge,
                  ShopEventNotifications, ShopFeedbackOverlay, ShopExperienceHud>();
}

}  // namespace Quorvel::UI
