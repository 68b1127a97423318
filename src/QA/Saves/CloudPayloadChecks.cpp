/*
 * Makes a cloud payload from the verification shop, offers damaged and valid payloads to the
 * restore, and compares the whole state after each step. The steps share the live shop: refused
 * payloads must leave it alone, while the mid-tour restore really replaces it. The payload made at
 * the start therefore serves as the way back at the end.
 */
#include "QA/Saves/CloudPayloadChecks.h"

#include "Core/SaveJson.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Saves/FixtureFile.h"
#include "QA/Saves/LegacyShops.h"

namespace Quorvel::QA {
namespace {

using Core::SaveState;

constexpr std::size_t LongestPayload = 1'048'576;
constexpr UtcTicks TwoDays = 2 * 24 * 3600 * TicksPerSecond;

// The fourth text is the valid payload with another label, 8 for 7, and the last is one byte over
// the limit.
void CheckRefusedPayloads(RuntimeSmoke& run, const SaveState& before, const std::string& payload) {
    const std::optional<std::string> refused[] = {std::nullopt, "{}", "Not JSON", Relabelled(payload, 7, 8),
                                                  std::string(LongestPayload + 1, 'x')};
    for (const std::optional<std::string>& text : refused) {
        run.Require(!run.App().TryRestoreCloud(text),
                    "Invalid or oversized cloud payloads are rejected before replacement.");
        // Compared after each text, so a partial replacement is caught at the payload that caused
        // it.
        RequireUnchanged(run, before, "Rejected cloud data leaves every current local field unchanged.");
    }
}

// Works on its own copy, so the caller's `before` stays as the reference. The two-day-old
// timestamp would earn offline production if the shop counted as open.
void CheckMidTourRestore(RuntimeSmoke& run, SaveState midTour) {
    midTour.tutorialStep = 3;
    midTour.lastSavedUtcTicks = run.Scene().UtcNow() - TwoDays;
    run.Require(run.App().TryRestoreCloud(Core::ToCompactJson(midTour)),
                "A valid isolated mid-tour cloud payload can be restored locally.");
    run.Require(!run.Game().IsShopOpen() && run.Hud().IsMainMenuOpen(),
                "Restoring a closed tour does not open the business or leave the main menu.");
    RequireSerializedState(
        run, midTour, run.State(),
        "A restored unfinished tour receives no offline production despite an older saved timestamp.");
}

}  // namespace

void CheckCloudPayloadBoundary(RuntimeSmoke& run) {
    ShopApp& app = run.App();
    // Comes first because later steps replace the live state.
    run.Require(app.IsVerification(), "Cloud payload checks operate only on the isolated local verification model.");
    const SaveState before = Snapshot(run.State());
    const std::string payload = app.CreateCloudPayload();
    RequireUnchanged(run, before,
                     "Creating a cloud payload leaves the live shop and every empty location slot exactly unchanged.");
    run.Require(app.CreateCloudPayload() == payload,
                "Repeated save serialization is byte-for-byte stable without creating phantom shops.");
    RequireUnchanged(run, before,
                     "Repeated serialization cannot materialize orders, managers or stock in empty location slots.");
    RequireSerializedState(
        run, before, Normalized(Core::SaveStateFromJson(payload)),
        "The local cloud payload contains the complete current save without altering timestamps in verification.");

    CheckRefusedPayloads(run, before, payload);
    CheckMidTourRestore(run, before);
    // Undoes the mid-tour restore, so later checks find the shop as it was.
    run.Require(app.TryRestoreCloud(payload), "The original isolated payload restores after the boundary checks.");
    RequireSerializedState(run, before, run.State(),
                           "Cloud payload verification leaves the original pristine local fixture intact.");
}

}  // namespace Quorvel::QA
