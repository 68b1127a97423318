#pragma once

#include <array>
#include <string_view>

namespace Quorvel {

/// The name of a player's verb, which keys its row in the table of `ShopVerbs.cpp`. Callers name one of `Verbs`, so
/// that a misspelt verb does not compile.
class VerbName {
public:
    explicit constexpr VerbName(std::string_view text) : text_(text) {}

    constexpr std::string_view Text() const { return text_; }
    constexpr bool operator==(const VerbName&) const = default;

private:
    std::string_view text_;
};

namespace Verbs {

inline constexpr VerbName OrdersAll{"orders-all"}, Tap{"tap"}, Upgrade{"upgrade"}, Hire{"hire"}, Boost{"boost"},
    Unlock{"unlock"}, Research{"research"}, Claim{"claim"}, Order{"order"}, Specialize{"specialize"}, Rare{"rare"},
    GemPreview{"gem-preview"}, RewardPreview{"reward-preview"}, ProductionBoost{"production-boost"},
    CosmeticBundle{"cosmetic-bundle"}, Theme{"theme"}, Renovate{"renovate"};

/// Each has exactly one row, which the table's own build checks.
// clang-format off
inline constexpr std::array All{
    OrdersAll, Tap, Upgrade, Hire, Boost, Unlock, Research, Claim, Order, Specialize, Rare, GemPreview,
    RewardPreview, ProductionBoost, CosmeticBundle, Theme, Renovate,
};
// clang-format on

}  // namespace Verbs

}  // namespace Quorvel
