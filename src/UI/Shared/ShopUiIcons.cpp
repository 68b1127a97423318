/*
 * Looks an icon up by key, with the ModernIcons folder taking precedence over Icons.
 */
#include "UI/Shared/ShopUiIcons.h"

#include <string>

#include "Engine/Scene/Engine.h"

namespace Quorvel::UI::ShopUiIcons {

std::shared_ptr<Sprite> Load(std::string_view key) {
    // An empty key never reaches the resources.
    if (key.empty()) return nullptr;
    Resources& assets = Engine::Current().Assets();
    if (auto modern = assets.LoadSprite("UI/ModernIcons/" + std::string(key))) return modern;
    return assets.LoadSprite("UI/Icons/" + std::string(key));
}

}  // namespace Quorvel::UI::ShopUiIcons
