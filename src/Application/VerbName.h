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

inline constexpr VerbName OrdersAll{"orders-all"};
inline constexpr VerbName Tap{"tap"};
inline constexpr VerbName Upgrade{"upgrade"};
inline constexpr VerbName Hire{"hire"};
inline constexpr VerbName Boost{"boost"};
inline constexpr VerbName Unlock{"unlock"};
inline constexpr VerbName Research{"research"};
inline constexpr VerbName Claim{"claim"};
inline constexpr VerbName Order{"order"};
inline constexpr VerbName Specialize{"specialize"};
inline constexpr VerbName Rare{"rare"};
inline constexpr VerbName GemPreview{"gem-preview"};
inline constexpr VerbName RewardPreview{"reward-preview"};
inline constexpr VerbName ProductionBoost{"production-boost"};
inline constexpr VerbName CosmeticBundle{"cosmetic-bundle"};
inline constexpr VerbName Theme{"theme"};
inline constexpr VerbName Renovate{"renovate"};

/// Each has exactly one row, which the table's own build checks.
// clang-format off
inline constexpr std::array All{
    OrdersAll, Tap, Upgrade, Hire, Boost, Unlock, Research, Claim, Order, Specialize, Rare, GemPreview,
    RewardPreview, ProductionBoost, CosmeticBundle, Theme, Renovate,
};
// clang-format on

}  // namespace Verbs

}  // namespace Quorvel
