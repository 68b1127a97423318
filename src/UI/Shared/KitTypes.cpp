/*
 * Gives the scene's type registry the component types of the UI kit in a single call.
 */
#include "UI/Shared/KitTypes.h"

#include "Engine/Scene/TypeRegistry.h"
#include "UI/Shared/ControlCues.h"
#include "UI/Shared/DrawerDodge.h"
#include "UI/Shared/ShopEventNotifications.h"
#include "UI/Shared/ShopExperienceHud.h"
#include "UI/Shared/ShopFeedbackOverlay.h"
#include "UI/Shared/ShopGlassSurface.h"
#include "UI/Shared/ShopPopupLayout.h"
#include "UI/Shared/ShopRoomNavigation.h"
#include "UI/Shared/ShopTooltip.h"
#include "UI/Shared/ShopTouchTarget.h"
#include "UI/Shared/UiHierarchyBindings.h"

namespace Quorvel::UI {

// Each type listed comes from one of the headers included above, so a new component needs both an
// include and an entry here.
void RegisterKitTypes() {
    RegisterTypes<UiHierarchyBindings, ShopGlassSurface, ShopIconHint, ShopTooltipPresenter, ShopPopupLayout,
                  ShopPopupSurface, ShopTouchTarget, ShopRoomNavigation, DisabledCue, FocusCue, DrawerDodge,
                  ShopEventNotifications, ShopFeedbackOverlay, ShopExperienceHud>();
}

}  // namespace Quorvel::UI
