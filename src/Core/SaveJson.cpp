#include "Core/SaveJson.h"

#include <algorithm>

#include "Base/Errors.h"
#include "Base/Json.h"
#include "Base/Utf8.h"
#include "Core/Migration.h"

namespace Quorvel::Core {
namespace {

static_assert(MaxSaveBytes <= MaxJsonBytes);

/// Far beyond any name in the customer list. A longer text can only be damage, and could make the save too large.
constexpr int MaxCustomerCharacters = 256;

void Require(bool holds, const char* message) {
    if (!holds) throw InvalidDataException(message);
}

// A missing record reads as a fresh one, so only the text can tell that it was not there.
bool Has(const Json& save, std::string_view name) {
    const Json* member = FindMember(save, name);
    return member && !member->is_null();
}

bool HasEveryEntry(const Json& save, std::string_view name) {
    const Json& entries = *FindMember(save, name);
    return std::none_of(entries.begin(), entries.end(), [](const Json& entry) { return entry.is_null(); });
}

bool HasRecipesOfItsSchema(const SaveState& state) {
    const auto count = std::ssize(state.recipes);
    if (state.schemaVersion < SingleStationSchema || state.schemaVersion > Catalogue::SchemaVersion) return false;
    if (state.schemaVersion <= ThreeRoomSchema) return count == 6;
    return count == 8 || count == 17 || count == Catalogue::RecipeCount;  // The catalogue grew twice.
}

/// True if any text had to be cut.
bool CutCustomers(std::vector<CustomerOrderState>& orders) {
    bool cut = false;
    for (CustomerOrderState& order : orders) {
        if (Utf8::Length(order.customer) <= MaxCustomerCharacters) continue;
        order.customer = Utf8::Prefix(order.customer, MaxCustomerCharacters);
        cut = true;
    }
    return cut;
}

}  // namespace

std::string ToCompactJson(const SaveState& state) {
    return ToJson(state, JsonStyle::Compact);
}

std::string ToIndentedJson(const SaveState& state) {
    return ToJson(state, JsonStyle::Indented);
}

void OverwriteFromJson(std::string_view json, SaveState& state) {
    Quorvel::OverwriteFromJson(json, state);
}

SaveState SaveStateFromJson(std::string_view json) {
    return FromJson<SaveState>(json);
}

SaveState ReadSaveJson(std::string_view json) {
    return ReadSaveJsonNotingRepairs(json).state;
}

SaveReading ReadSaveJsonNotingRepairs(std::string_view json) {
    const std::string text = Utf8::Trim(json);
    Require(text.starts_with('{'), "Save is not JSON.");
    const Json save = ParseJson(text);
    SaveState state{.schemaVersion = -1, .recipes = {}, .roomProcessors = {}, .deliveries = {}};
    DecodeFields(save, state);

    Require(HasRecipesOfItsSchema(state) && Has(save, "counter"), "Save is missing its production recipes.");
    if (state.schemaVersion == SingleStationSchema) {
        Require(state.processor.has_value(), "Legacy save is missing its crafting station.");
        return {std::move(state)};
    }
    const int rooms = state.schemaVersion == ThreeRoomSchema ? EarlyRoomCount : Catalogue::RoomCount;
    Require(std::ssize(state.roomProcessors) == rooms && std::ssize(state.deliveries) == rooms,
            "Save is missing its room crafting or deliveries.");
    Require(HasEveryEntry(save, "roomProcessors") && HasEveryEntry(save, "deliveries"),
            "Save contains an incomplete workshop.");

    // Older schemas lack keys by nature; the reader fills them in, as it must.
    bool repaired = state.schemaVersion == Catalogue::SchemaVersion && !HasEveryField<SaveState>(save);
    repaired = CutCustomers(state.orders) || repaired;
    for (LocationShopState& shop : state.locationShops) repaired = CutCustomers(shop.orders) || repaired;
    return {std::move(state), repaired};
}

}  // namespace Quorvel::Core
