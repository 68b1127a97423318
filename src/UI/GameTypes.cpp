/*
 * Registers the UI, application and kit types first and then the game's own components, so that
 * one call makes them all known. A new component of the game that scene files or clones must hold
 * belongs in the list here.
 */
#include "UI/GameTypes.h"

#include "Application/ApplicationTypes.h"
#include "Engine/Scene/TypeRegistry.h"
#include "Engine/Ui/UiTypes.h"
#include "UI/Gameplay/FloorMargin.h"
#include "UI/Gameplay/ShopStationSelection.h"
#include "UI/Gameplay/ShopTutorial.h"
#include "UI/Kit/KitTypes.h"
#include "UI/Kit/UiHierarchyBindings.h"
#include "UI/Layout/ShopV017Controls.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/MainMenu/HalvernSplashView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/ShopHud.h"
#include "UI/WorldMap/ShopWorldMapExpansion.h"

namespace Quorvel::UI {

void RegisterGameTypes() {
    RegisterUiTypes();
    RegisterApplicationTypes();
    RegisterKitTypes();
    RegisterTypes<ShopHud, ShopV017Controls, ShopVuruvovGlassLayout, ShopStationSelection, ShopWorldMapExpansion,
                  FloorMargin, ShopTutorial, MainMenuView, HalvernSplashView>();
}

}  // namespace Quorvel::UI
