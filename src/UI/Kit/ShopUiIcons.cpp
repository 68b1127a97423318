/*
 * Looks a sprite up under UI/ModernIcons first and falls back to UI/Icons; an empty key gives null
 * without a lookup.
 */
#include "UI/Kit/ShopUiIcons.h"

#include <string>

#include "Engine/Scene/Resources.h"

namespace Quorvel::UI::ShopUiIcons {

std::shared_ptr<Sprite> Load(Resources& assets, std::string_view key) {
    if (key.empty()) return nullptr;
    if (auto modern = assets.LoadSprite("UI/ModernIcons/" + std::string(key))) return modern;
    return assets.LoadSprite("UI/Icons/" + std::string(key));
}

}  // namespace Quorvel::UI::ShopUiIcons
