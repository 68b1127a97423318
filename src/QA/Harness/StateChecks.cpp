/*
 * Turns comparisons of saved states into recorded checks. Whole-state checks meet in
 * RequireStateComparison, which asks Difference for the first mismatch and keeps evidence of it on
 * disk. Callers choose between an exact comparison and one that allows for a trip through JSON.
 * The check of a location's own shop goes field by field instead.
 */
#include "QA/Harness/StateChecks.h"

#include "Core/SaveJson.h"

namespace Quorvel::QA {
namespace {

using Core::SaveState;

// Matched as text against the field names of SaveState, so a renamed field must be renamed here
// too.
constexpr std::string_view LocalShopFields[] = {
    "recipes",           "roomProcessors", "deliveries", "counter",       "workshops", "orders",
    "orderCreditCursor", "readyLots",      "shopLots",   "runGoldEarned", "managers",  "retainedRoomAccess"};

void RequireStateComparison(RuntimeSmoke& run, const SaveState& expected, const SaveState& actual,
                            const std::string& sentence, Comparison comparison) {
    const auto difference = Difference(expected, actual, "state", comparison);
    // The files have to be written before Require, which throws on a difference.
    if (difference) {
        run.WriteOutput("state-expected.json", Core::ToIndentedJson(expected));
        run.WriteOutput("state-actual.json", Core::ToIndentedJson(actual));
        run.WriteOutput("state-difference.txt", sentence + "\n" + *difference);
    }
    run.Require(!difference, difference ? sentence + " Difference: " + *difference : sentence);
}

}  // namespace

SaveState Snapshot(const SaveState& state) {
    SaveState copy = state;
    // A schema 2 copy keeps its processor, while one of schema 3 or later loses it; the caller's
    // state is untouched.
    if (copy.schemaVersion > 2) copy.processor.reset();
    return copy;
}

Core::Economy Reloaded(const Core::SaveState& state) {
    return Core::Economy(Core::SaveStateFromJson(Core::ToCompactJson(state)));
}

void RequireSameState(RuntimeSmoke& run, const SaveState& expected, const SaveState& actual,
                      const std::string& sentence) {
    RequireStateComparison(run, expected, actual, sentence, Comparison::Exact);
}

void RequireSerializedState(RuntimeSmoke& run, const SaveState& expected, const SaveState& actual,
                            const std::string& sentence) {
    RequireStateComparison(run, expected, actual, sentence, Comparison::Serialized);
}

void RequireUnchanged(RuntimeSmoke& run, const SaveState& before, const std::string& sentence) {
    RequireSameState(run, before, run.State(), sentence);
}

void RequireJsonRestore(RuntimeSmoke& run, const std::string& sentence) {
    // The reloaded economy is a temporary that lives until this call returns, long enough for the
    // reference to its state.
    RequireSerializedState(run, run.State(), Reloaded(run.State()).State(), sentence);
}

void V017RequireLocalShop(RuntimeSmoke& run, const SaveState& expected, const SaveState& actual,
                          const std::string& sentence) {
    for (const std::string_view wanted : LocalShopFields) {
        bool exists = false;
        std::optional<std::string> difference;
        ForEachField<SaveState>([&](const char* name, auto field) {
            // Compares characters and not pointers, as `wanted` is a string_view.
            if (name != wanted) return;
            exists = true;
            difference = Difference(expected.*field, actual.*field, name, Comparison::Serialized);
        });
        // Must come before the next check: a name that matches no field leaves `difference` empty
        // and would pass there. Twelve matching fields thus record 24 checks.
        run.Require(exists, fmt::format("The local shop contract contains {}.", wanted));
        run.Require(!difference, fmt::format("{} Field: {}{}", sentence, wanted, difference ? "; " + *difference : ""));
    }
}

}  // namespace Quorvel::QA
