#pragma once

#include <string_view>

namespace Quorvel::Runtime {

enum class ShopSceneKind { Bootstrap, MainMenu, Gameplay };

/// The kind's name, which is also its scene's.
constexpr std::string_view ToString(ShopSceneKind kind) {
    switch (kind) {
        case ShopSceneKind::MainMenu: return "MainMenu";
        case ShopSceneKind::Gameplay: return "Gameplay";
        default: return "Bootstrap";
    }
}

}  // namespace Quorvel::Runtime
