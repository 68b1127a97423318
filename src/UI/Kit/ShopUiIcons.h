#pragma once

#include <memory>
#include <string_view>

namespace Quorvel {
class Resources;
struct Sprite;
}  // namespace Quorvel

namespace Quorvel::UI::ShopUiIcons {

/// The icon of that key, or null. The resources keep a found icon for the whole run.
std::shared_ptr<Sprite> Load(Resources& assets, std::string_view key);

}  // namespace Quorvel::UI::ShopUiIcons
