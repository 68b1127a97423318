/*
 * Registers the session's components and the shop music through one template list, so a further
 * component is registered here only once added to it.
 */
#include "Application/ApplicationTypes.h"

#include "Application/ShopApp.h"
#include "Application/ShopBootstrap.h"
#include "Application/ShopSceneEntry.h"
#include "Application/ShopSceneFlow.h"
#include "Audio/ShopMusic.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Quorvel {

using Runtime::ShopBootstrap;
using Runtime::ShopSceneEntry;
using Runtime::ShopSceneFlow;

void RegisterApplicationTypes() {
    RegisterTypes<ShopApp, ShopBootstrap, ShopSceneEntry, ShopSceneFlow, Audio::ShopMusic>();
}

}  // namespace Quorvel
