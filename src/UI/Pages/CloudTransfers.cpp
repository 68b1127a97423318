/*
 * Carries out the account operations of the cloud page. Signing in, listing, uploading and
 * restoring go through RunCloudOperation, which lets one run at a time, turns a failure into
 * message_ and refreshes the HUD before and after. A transfer needs a review made by
 * ReviewCloudList. Its question captures the owner, the chosen snapshot and the payload or the
 * local game, and the coroutine checks the account again once the player has confirmed.
 */
#include "UI/Pages/CloudTransfers.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/ScopeExit.h"
#include "Cloud/CloudSaveClient.h"
#include "UI/Pages/CloudText.h"

namespace Quorvel::UI {
namespace {

using Cloud::CloudSnapshot;

constexpr const char* UploadLabel = "Quorvel";

// A handle that resolves is not enough: the HUD must still have a session and be the one the app
// now names, since another may have taken its place.
bool IsCurrentCloudView(const Handle<HudHost>& hud) {
    HudHost* view = hud;
    return view && view->HasSession() && view->App().Hud() == view;
}

}  // namespace

Cloud::CloudSaveClient& CloudTransfers::Client() const {
    return hud_.App().Cloud();
}

bool CloudTransfers::IsSignedInAs(const std::string& player) const {
    return Client().IsConfigured() && Client().IsSignedIn() && Client().PlayerId() == player;
}

// Needed again after the question and after a download, because the account may change while
// either is pending.
void CloudTransfers::RequireCloudAccount(const std::string& owner) const {
    if (IsSignedInAs(owner)) return;
    throw InvalidOperationException("Your account changed. Review its saves again before transferring.");
}

bool CloudTransfers::IsAvailable() const {
    return !running_ && !Client().IsBusy();
}

const CloudTransfers::Review* CloudTransfers::CurrentReview() const {
    return review_ && IsSignedInAs(review_->player) ? &*review_ : nullptr;
}

void CloudTransfers::DropStaleReview() {
    if (!CurrentReview()) review_.reset();
}

// Returns a copy, so a question keeps the snapshot it asked about even if review_ is replaced or
// reset meanwhile.
std::optional<CloudSnapshot> CloudTransfers::SelectedCloudSnapshot() const {
    if (!review_ || review_->snapshots.empty()) return std::nullopt;
    return review_->snapshots[review_->index];
}

void CloudTransfers::SelectCloudSnapshot(int direction) {
    // Stops at both ends: at index 0 of 3, a step of -1 stays at 0. The inner max holds the upper
    // bound at 0 for an empty list, as clamp must not get a reversed range.
    if (review_) review_->index = std::clamp(review_->index + direction, 0, std::max(0, review_->Count() - 1));
}

// The callers drop the returned task, so a failure has to be caught here to reach the player.
Task<> CloudTransfers::RunCloudOperation(std::function<Task<>()> operation) {
    const Handle<HudHost> hud = hud_;
    if (!IsCurrentCloudView(hud) || !Client().IsConfigured() || !IsAvailable()) co_return;
    message_.clear();
    running_ = true;
    hud->Refresh();
    try {
        // Runs as the try block is left, before the catch body and the last refresh, so both find
        // running_ cleared. The handle is tested because this object may be gone by then.
        const ScopeExit finish([&] {
            if (hud) running_ = false;
        });
        co_await operation();
    } catch (const std::exception& error) {
        if (!IsCurrentCloudView(hud)) co_return;
        // After a conflict the review is dropped, so CanTransferCloud refuses until the list has
        // been loaded again.
        if (dynamic_cast<const Cloud::CloudConflictException*>(&error)) review_.reset();
        message_ = error.what();
    }
    if (IsCurrentCloudView(hud)) hud->Refresh();
}

void CloudTransfers::SignInToCloud() {
    RunCloudOperation([this] { return SignIn(); });
}

Task<> CloudTransfers::SignIn() {
    const Handle<HudHost> hud = hud_;
    review_.reset();
    co_await Client().SignInAsync();
    // Awaits the list directly: going through RefreshCloudList would find running_ set and do
    // nothing.
    if (IsCurrentCloudView(hud) && Client().IsSignedIn()) co_await ReviewCloudList();
}

void CloudTransfers::SignOutOfCloud() {
    if (!IsAvailable()) return;
    try {
        Client().SignOut();
        review_.reset();
        message_ = "Signed out. Your local shop is unchanged.";
    } catch (const std::exception& error) {
        message_ = error.what();
    }
}

void CloudTransfers::RefreshCloudList() {
    RunCloudOperation([this] { return ReviewCloudList(); });
}

Task<> CloudTransfers::ReviewCloudList() {
    const Handle<HudHost> hud = hud_;
    Review review;
    // Taken before the wait, so the answer can be matched against the account that asked for it.
    review.player = Client().PlayerId();
    review_.reset();
    review.snapshots = co_await Client().ListAsync();
    if (!IsCurrentCloudView(hud)) co_return;
    if (!IsSignedInAs(review.player)) {
        throw InvalidOperationException("Your account changed. Sign in and review its saves again.");
    }
    for (const CloudSnapshot& snapshot : review.snapshots) review.descriptions.push_back(DescribeSnapshot(snapshot));
    review_ = std::move(review);
}

void CloudTransfers::ConfirmCloudUpload() {
    if (!CanTransferCloud()) return;
    std::string payload;
    try {
        payload = hud_.App().CreateCloudPayload();
    } catch (const std::exception& error) {
        message_ = error.what();
        return;
    }
    const std::optional<CloudSnapshot> reviewed = SelectedCloudSnapshot();
    const std::string question = fmt::format(
        "From this device: {}\n\n{}\nYour local shop stays on this device.", SummarizeCloudPayload(payload),
        reviewed ? "Replace the cloud save you just reviewed." : "Create a new snapshot in your cloud account.");
    // The payload is the shop as it was when the question opened, so what the player reads about
    // is what gets uploaded. An empty review leaves reviewed without a value, the case worded as a
    // new snapshot.
    const auto upload = [this, owner = review_->player, payload, reviewed] { return Upload(owner, payload, reviewed); };
    hud_.Confirm("Upload this shop?", question, [this, upload] { RunCloudOperation(upload); });
}

Task<> CloudTransfers::Upload(std::string owner, std::string payload, std::optional<CloudSnapshot> reviewed) {
    const Handle<HudHost> hud = hud_;
    RequireCloudAccount(owner);
    const Task<CloudSnapshot> upload = Client().UploadAsync(std::move(payload), UploadLabel, std::move(reviewed));
    co_await upload;
    if (!IsCurrentCloudView(hud)) co_return;
    co_await ReviewCloudList();
    // Set last, since the listing may throw, and then its error is shown instead.
    if (IsCurrentCloudView(hud)) message_ = "Uploaded to your account. Your local shop is unchanged.";
}

void CloudTransfers::ConfirmCloudRestore() {
    const std::optional<CloudSnapshot> reviewed = SelectedCloudSnapshot();
    if (!CanTransferCloud() || !reviewed) return;
    const std::string question =
        review_->descriptions[review_->index] +
        "\n\nThis replaces the shop on this device.\nYour current local shop will be backed up first.";
    const auto restore = [this, owner = review_->player, reviewed, localShop = hud_.App().SharedGame()] {
        return Restore(owner, *reviewed, localShop);
    };
    hud_.Confirm("Restore this cloud shop?", question, [this, restore] { RunCloudOperation(restore); });
}

Task<> CloudTransfers::Restore(std::string owner, CloudSnapshot reviewed,
                               std::shared_ptr<const Core::Economy> localShop) {
    const Handle<HudHost> hud = hud_;
    RequireCloudAccount(owner);
    const Task<std::string> download = Client().DownloadAsync(std::move(reviewed));
    const std::string payload = co_await download;
    if (!IsCurrentCloudView(hud)) co_return;
    RequireCloudAccount(owner);
    // Compares the game objects, not their contents: a different pointer means another game has
    // taken over since the question opened. Holding the shared pointer keeps the old address from
    // being reused meanwhile.
    if (hud->App().SharedGame() != localShop) {
        review_.reset();
        throw InvalidOperationException("Your local shop changed. Review the cloud save again.");
    }
    if (!hud->App().TryRestoreCloud(payload)) {
        throw InvalidOperationException("The cloud shop could not be restored. Your previous local shop was kept.");
    }
    message_ = "Cloud shop restored. The previous local shop was backed up.";
}

}  // namespace Quorvel::UI
