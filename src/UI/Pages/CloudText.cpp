/*
 * Turns shops and cloud snapshots into short strings, falling back on fixed words when a save,
 * label or date is unusable.
 */
#include "UI/Pages/CloudText.h"

#include <fmt/format.h>

#include <algorithm>

#include "Base/Utf8.h"
#include "Cloud/CloudSnapshot.h"
#include "Core/Catalogue.h"
#include "Core/SaveJson.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::UI {

std::string SummarizeShop(const Core::SaveState& state) {
    const auto products = std::ranges::count(state.recipes, true, &Core::RecipeState::unlocked);
    return fmt::format("{} gold  ·  {} / {} products", Number(state.gold), products, Core::Catalogue::RecipeCount);
}

std::string SummarizeCloudPayload(std::string_view json) {
    constexpr const char* Unreadable = "Saved shop (preview unavailable)";
    Core::SaveState state;
    // Emptied so that a save which brings no recipes can be told apart: a list still empty after
    // the read counts as unreadable.
    state.recipes.clear();
    try {
        Core::OverwriteFromJson(json, state);
    } catch (const std::exception&) {
        return Unreadable;
    }
    return state.recipes.empty() ? Unreadable : SummarizeShop(state);
}

std::string ShortCloudLabel(std::string label) {
    constexpr int Longest = 38, KeptWhenCut = 35;
    if (Utf8::IsBlank(label)) return "SAVED QUORVEL";
    // Breaks become spaces before the trim, so those at either end go too.
    std::ranges::replace(label, '\n', ' ');
    std::ranges::replace(label, '\r', ' ');
    label = Utf8::Trim(label);
    // A label of 39 characters is cut to 35 plus three dots, which makes 38; one of exactly 38
    // stays whole.
    return Utf8::Length(label) > Longest ? Utf8::Prefix(label, KeptWhenCut) + "..." : label;
}

std::string CloudDate(UtcTicks ticks) {
    // Zero or negative ticks, like a failed format, end as the fallback words.
    const auto date = ticks > 0 ? FormatLocalTime(ticks, "%d %b %Y, %H:%M") : std::nullopt;
    return date.value_or("date unavailable");
}

std::string DescribeSnapshot(const Cloud::CloudSnapshot& snapshot) {
    return SummarizeCloudPayload(snapshot.Json()) + "\nSaved " + CloudDate(snapshot.SavedUtcTicks());
}

}  // namespace Quorvel::UI
