#pragma once

#include <memory>
#include <string_view>

namespace Quorvel {
struct Sprite;
}

namespace Quorvel::UI::ShopUiIcons {

/// The icon of that key, or null. The engine's resources keep a found icon for the whole run.
std::shared_ptr<Sprite> Load(std::string_view key);

}  // namespace Quorvel::UI::ShopUiIcons
