/*
 * Checks room decorating in two states of the shop: a fresh one, where unearned looks may be
 * previewed but not applied, and a later one, where looks are applied and kept.
 * VerifyRoomCustomization first discards a draft, then styles the available rooms from the two
 * planned tables, hands over to the manager's steps and finally sends the result through the cloud
 * payload. That order is needed, because the last check expects the manager's new name to be saved
 * already.
 */
#include "QA/Customization/DecorationSteps.h"

#include <fmt/core.h>

#include <array>

#include "Core/SaveJson.h"
#include "QA/Customization/CharacterSteps.h"
#include "QA/Driver/Click.h"
#include "QA/Driver/Navigation.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"

namespace Quorvel::QA {
namespace {

/// By view room.
constexpr std::array PlannedThemes{2, 1, 0, 3, 2, 1};
// Indexed by view room, like the themes. Rooms 3 and 4 take features 9 and 6, which lie past the
// first page of six, so they are sought with the forward arrow.
constexpr std::array PlannedDecor{1, 3, 4, 9, 6, 5};
constexpr int DecorPerPage = 6;
constexpr int BundleDecor = 7;

bool CanApplyStyle(const RuntimeSmoke& run) {
    return IsInteractable(run, "ApplyRoomStyleButton");
}

Step SelectDecorDraft(RuntimeSmoke& run, int decor) {
    const std::string button = fmt::format("RoomDecor{}Button", decor);
    const std::string arrow = decor < DecorPerPage ? "DecorPreviousButton" : "DecorNextButton";
    // The direction is chosen once from the feature's number: 7 is not below 6, so it is sought
    // with the next arrow. No arrow is pressed if the button is already showing, and after ten
    // tries the click below reports a button that is still missing.
    for (int clicks = 0; clicks < 10 && !HasActiveButton(run, button); ++clicks) co_await Click(run, arrow);
    co_await Click(run, button);
}

Step DraftPlannedStyle(RuntimeSmoke& run, int room) {
    co_await Click(run, "DecorateTab0Button");
    co_await Click(run, fmt::format("RoomTheme{}Button", PlannedThemes[room]));
    co_await Click(run, "DecorateTab1Button");
    co_await SelectDecorDraft(run, PlannedDecor[room]);
}

Step DiscardDraft(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    co_await Click(run, "DecorateRoomButton");
    const auto before = Snapshot(run.State());
    co_await DraftPlannedStyle(run, 0);
    run.Require(FindTextureImage(run, "Room decoration preview").GetTexture() != nullptr,
                "Room decorating presents a rendered preview.");
    RequireUnchanged(run, before, "Selecting room theme and feature drafts does not apply or spend anything yet.");
    co_await CaptureAndWait(run, "decorate-preview.png");
    co_await ClosePopup(run);
    RequireUnchanged(run, before, "Closing room decoration discards its draft without changing any room.");
}

Step FailToApplyStyle(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    co_await Click(run, "ApplyRoomStyleButton", SaveOutcome::Fails);
    // The popup is tested before CanApplyStyle, which throws when the apply button is missing, so
    // a closed popup fails this check instead.
    run.Require(!run.App().FailNextVerificationSave() && run.Hud().IsPopupOpen() && CanApplyStyle(run),
                "A failed room save leaves its draft available for a retry.");
    RequireUnchanged(run, before,
                     "Failed room persistence rolls back both style selections without changing other fields.");
}

Step StyleRoom(RuntimeSmoke& run, int room) {
    co_await SwitchRoom(run, room);
    co_await Click(run, "DecorateRoomButton");
    co_await DraftPlannedStyle(run, room);
    // Copied after drafting, so only the two selections set below may differ once the style is
    // applied.
    auto expected = Snapshot(run.State());
    expected.roomThemes[room] = PlannedThemes[room];
    expected.roomDecor[room] = PlannedDecor[room];

    // The failed attempt leaves its draft open, and the next click applies that same draft.
    if (room == 0) co_await FailToApplyStyle(run);
    co_await Click(run, "ApplyRoomStyleButton");
    RequireUnchanged(
        run, expected,
        fmt::format("Applying style to room {} changes only that room's two selections and never charges again.",
                    room));
    co_await ClosePopup(run);
    co_await CaptureAndWait(run, fmt::format("custom-room-{}.png", room));
}

void CheckLooksSurviveCloudCopy(RuntimeSmoke& run) {
    const auto customized = Snapshot(run.State());
    const std::string payload = run.App().CreateCloudPayload();
    const auto holds = [&](std::string_view text) { return payload.find(text) != std::string::npos; };
    run.Require(holds("roomThemes") && holds("ownedCosmeticBundles") && holds("Mira Ember"),
                "The real cloud payload includes independent room styles, collection ownership and avatar identity.");
    // The payload is read back into a separate Economy, so this checks the stored form without
    // touching the running game.
    RequireSerializedState(run, customized, Core::Economy(Core::SaveStateFromJson(payload)).State(),
                           "Every customized field survives the actual cloud payload's JSON representation.");

    // The restore must have something to undo.
    const bool changed = run.Game().SetMasterOption(Core::MasterPart::Hat, (customized.arcaneMaster.hat + 1) % 5);
    // The hat moves one on and wraps from 4 to 0, so a change must be reported. Without it, a
    // restore that did nothing would pass the comparison below.
    run.Require(changed && run.App().TryRestoreCloud(payload),
                "A customized payload restores through the production cloud-restore boundary in the isolated session.");
    RequireSerializedState(
        run, customized, run.State(),
        "Local cloud restoration preserves every customized and economic field without a real transfer.");
}

}  // namespace

Step VerifyLockedCustomization(RuntimeSmoke& run) {
    co_await SwitchRoom(run, 0);
    const auto before = Snapshot(run.State());
    co_await Click(run, "DecorateRoomButton");
    co_await Click(run, "RoomTheme1Button");
    run.Require(!CanApplyStyle(run), "An unearned theme may be previewed but cannot be applied.");
    co_await Click(run, "DecorateTab1Button");
    co_await SelectDecorDraft(run, BundleDecor);
    run.Require(!CanApplyStyle(run), "A locked bundle feature may be previewed but cannot be applied.");
    co_await CaptureAndWait(run, "decorate-locked-preview.png");

    // Feature 7 lies past the first page, so one step back and one forward exercises both arrows.
    co_await Click(run, "DecorPreviousButton");
    co_await Click(run, "DecorNextButton");
    RequireUnchanged(run, before, "Locked previews and collection paging never grant, equip or charge for cosmetics.");
    co_await Click(run, "DecorateBundlesButton");
    run.Require(HasActiveButton(run, "CosmeticBundle0Button") && HasActiveButton(run, "CosmeticBundle1Button"),
                "The decoration preview routes directly to its two optional cosmetic bundle offers.");
    co_await ClosePopup(run);
    RequireUnchanged(run, before, "Closing the bundle route preserves the fresh shop and every room's default look.");
}

Step VerifyRoomCustomization(RuntimeSmoke& run) {
    co_await DiscardDraft(run);
    for (int room = 0; room < VisualRoomCount; ++room) {
        // Rooms that this market does not offer are skipped, since SwitchRoom requires its target
        // to be in the navigation order.
        if (V017ExpectedRoomAvailable(run, room)) co_await StyleRoom(run, room);
    }
    co_await VerifyMasterCustomization(run, Runtime::ShopSceneKind::Gameplay);
    CheckLooksSurviveCloudCopy(run);
    co_await Frame(run);
}

}  // namespace Quorvel::QA
