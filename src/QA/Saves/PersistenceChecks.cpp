/*
 * Runs the persistence checks in sequence, from the comparison they rest on, through an empty save
 * and the migrations, to the live shop. The live shop is written to JSON and read back, given time
 * away on reloaded copies, and last asked to save, which must have no effect. Its state is changed
 * in one place, where the round trip stamps the time of saving.
 */
#include "QA/Saves/PersistenceChecks.h"

#include <cmath>

#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Saves/FeatureMigrations.h"
#include "QA/Saves/FixtureFile.h"
#include "QA/Saves/SchemaMigrations.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;

template <class T>
bool DiffersAfterJson(const T& expected, const T& actual) {
    return Difference(expected, actual, "probe", Comparison::Serialized).has_value();
}

/// Everything after this trusts the comparison, so it is tried first.
void CheckComparator(RuntimeSmoke& run) {
    // nextafter gives the neighbouring double, which just above 1.0 is about 2.2e-16 away. The two
    // values lie on either side of the permitted limit.
    const double oneStep = std::nextafter(1.0, 2.0);
    const double twoSteps = std::nextafter(oneStep, 2.0);
    run.Require(Difference(1.0, oneStep, "probe").has_value(),
                "Exact action comparison rejects even one representable double step.");
    run.Require(!DiffersAfterJson(1.0, oneStep) && DiffersAfterJson(1.0, twoSteps),
                "Serialization comparison permits exactly one representable step, not a broad numeric tolerance.");
    // The string type is spelled out because the two literals are arrays of different lengths,
    // from which no single T can be deduced. NaN counts as changed even against itself.
    run.Require(DiffersAfterJson(1, 2) && DiffersAfterJson(false, true) &&
                    DiffersAfterJson<std::string>("same", "changed") && DiffersAfterJson(std::nan(""), std::nan("")),
                "Serialization comparison still rejects changed integers, booleans, strings and nonfinite doubles.");
}

void CheckEmptySave(RuntimeSmoke& run) {
    const FixtureFile empty(run, "empty-save-fixture.json", "{}");
    run.Require(std::is_function_v<decltype(ReadSave)>, "Actual save-reader validation is available.");
    run.Require(empty.IsRejected(), "Actual save reader rejects an empty JSON object.");
}

void CheckRoundTrip(RuntimeSmoke& run) {
    // Stamped before encoding, so that the text and the live state hold the same time when they
    // are compared.
    run.State().lastSavedUtcTicks = run.Scene().UtcNow();
    const std::string json = Core::ToCompactJson(run.State());
    // The text of each stage is written out before the comparison, so a failed run shows whether
    // parsing or the economy changed a field.
    run.WriteOutput("before.json", json);
    const Core::SaveState parsed = Core::SaveStateFromJson(json);
    run.WriteOutput("parsed.json", Core::ToCompactJson(parsed));
    const Economy restored(parsed);
    run.WriteOutput("restored.json", Core::ToCompactJson(restored.State()));
    RequireSerializedState(
        run, run.State(), restored.State(),
        "The save JSON round-trip preserves every field; finite doubles differ by at most one representable step.");
}

void CheckOfflineTime(RuntimeSmoke& run) {
    // Both copies start from the same state, so the way the 120 seconds pass is the one thing that
    // differs.
    Economy away = Reloaded(run.State());
    Economy played = Reloaded(run.State());
    const Core::OfflineResult result = away.AdvanceOffline(120);
    played.Tick(120);
    run.Require(result.goldEarned > 0 && result.goodsSold > 0,
                "Offline time completes real shared-chain sales and earnings.");
    RequireSameState(run, played.State(), away.State(),
                     "Offline and live simulation produce the same full restored state.");
    run.Report().OfflineGold = result.goldEarned;

    // Eight hours are 28'800 seconds, so this asks for 100 more than the cap.
    const Core::OfflineResult tooLong = Reloaded(run.State()).AdvanceOffline(28'900);
    run.Require(tooLong.capped && tooLong.simulatedSeconds == 28'800, "Offline time is capped at eight hours.");
}

void CheckSaveGuard(RuntimeSmoke& run) {
    const UtcTicks savedAt = run.State().lastSavedUtcTicks;
    run.App().Save();
    run.Require(run.State().lastSavedUtcTicks == savedAt && run.App().SaveStatus() == "Verification session",
                "Verification save calls do not touch the saved timestamp or user save status.");
}

}  // namespace

void CheckPersistence(RuntimeSmoke& run) {
    CheckComparator(run);
    CheckEmptySave(run);
    CheckLegacyMigration(run);
    CheckCatalogueMigration(run);
    CheckCustomizationMigration(run);
    CheckLocationMigration(run);
    CheckRoundTrip(run);
    CheckOfflineTime(run);
    CheckSaveGuard(run);
}

}  // namespace Quorvel::QA
