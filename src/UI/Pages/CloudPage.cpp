/*
 * Builds the cloud save page once in Bind and rewrites its words and button states on each
 * Refresh. The account, the client's status and the current review are read afresh each time, so
 * the page itself stores only widget handles and its transfers object. Button presses go to that
 * object, which does the work and keeps the review and the message. The helpers at the top turn
 * the present state into text, testing setup first, then sign-in, then the review.
 */
#include "UI/Pages/CloudPage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Cloud/CloudSaveClient.h"
#include "Core/Economy.h"
#include "UI/Pages/CloudText.h"

namespace Quorvel::UI {
namespace {

constexpr std::string_view SignInNote = "Account sign-in opens securely in your browser.";

// Setup is tested first, so a client that is not configured counts as signed out whatever it
// reports.
bool IsSignedIn(const Cloud::CloudSaveClient& client) {
    return client.IsConfigured() && client.IsSignedIn();
}

/// A heading with the words under it.
struct Block {
    std::string title;
    std::string details;
};

Block AccountBlock(const Cloud::CloudSaveClient& client) {
    if (!client.IsConfigured()) return {"LOCAL PREVIEW", "This separate test app keeps its own saves on your device."};
    if (client.IsSignedIn()) return {"ACCOUNT CONNECTED", "Player ID: " + client.PlayerId()};
    return {"SIGN IN TO CLOUD SAVES", std::string(SignInNote)};
}

// Each early return settles a condition the next step relies on: the review may be null until the
// third test has passed, and its lists are indexed only once they are known to hold something.
Block SnapshotBlock(const Cloud::CloudSaveClient& client, const CloudTransfers::Review* review) {
    if (!client.IsConfigured()) {
        return {"YOUR CLOUD SHOPS",
                "Cloud account setup is not available in this build.\nKeep playing with your local save."};
    }
    if (!client.IsSignedIn()) {
        return {
            "YOUR CLOUD SHOPS",
            "Sign in first to see the shops stored in your account.\nSigning in does not change this device's shop."};
    }
    if (!review) {
        return {"REVIEW YOUR CLOUD SAVES",
                "Select REFRESH SAVES to load the account's snapshots.\nNothing uploads or restores automatically."};
    }
    if (review->snapshots.empty()) {
        return {"NO CLOUD SAVE YET",
                "This account has no saved snapshots.\nUpload this device's shop to create the first one."};
    }
    return {ShortCloudLabel(review->snapshots[review->index].Label()), review->descriptions[review->index]};
}

std::string_view ActionHint(const CloudTransfers::Review* review) {
    if (!review) return "Review your cloud saves before transferring a shop.";
    if (review->snapshots.empty()) return "Upload creates a new cloud snapshot. Your local shop stays here.";
    return "Upload replaces this cloud save. Restore replaces your local shop.";
}

}  // namespace

void CloudPage::Bind(ScreenBinder& ui, UiRect& root) {
    ui.Label(root, "Cloud introduction",
             "Use one account on Android and iPhone.\nChoose when to upload or restore your shop.");
    BindAccount(ui, root);
    status_ = &ui.Label(root, "Cloud status");
    localShop_ = &ui.Label(root, "Cloud local shop");
    BindSnapshot(ui, root);
    upload_ = ui.Button(root, "CloudUploadButton", "UPLOAD THIS SHOP", [this] { transfers_.ConfirmCloudUpload(); });
    restore_ = ui.Button(root, "CloudRestoreButton", "RESTORE SELECTED", [this] { transfers_.ConfirmCloudRestore(); });
    actionHint_ = &ui.Label(root, "Cloud action explanation");
    ui.Button(root, "CloseCloudButton", "BACK TO SETTINGS", [this] { Hud().OpenPage(Page::Settings); });
}

void CloudPage::BindAccount(ScreenBinder& ui, UiRect& root) {
    UiRect& frame = ui.Frame(root, "Cloud account");
    account_ = &ui.Label(frame, "Cloud account state", "NOT CONNECTED");
    accountNote_ = &ui.Label(frame, "Cloud account note", SignInNote);
    signIn_ = ui.Button(frame, "CloudSignInButton", "SIGN IN", [this] { transfers_.SignInToCloud(); });
    signOut_ = ui.Button(frame, "CloudSignOutButton", "SIGN OUT", [this] { transfers_.SignOutOfCloud(); });
}

void CloudPage::BindSnapshot(ScreenBinder& ui, UiRect& root) {
    UiRect& frame = ui.Frame(root, "Reviewed cloud snapshot");
    recordTitle_ = &ui.Label(frame, "Cloud snapshot title");
    recordDetails_ = &ui.Label(frame, "Cloud snapshot details");

    // Makes a handler for either direction: turn(-1) returns a closure with its own copy of step,
    // so it can outlive this local lambda.
    const auto turn = [this](int step) { return [this, step] { transfers_.SelectCloudSnapshot(step); }; };
    previous_ = ui.Button(root, "CloudPreviousButton", "<", turn(-1));
    next_ = ui.Button(root, "CloudNextButton", ">", turn(1));
    pager_ = &ui.Label(root, "Cloud snapshot pager");
    review_ = ui.Button(root, "CloudRefreshButton", "REFRESH SAVES", [this] { transfers_.RefreshCloudList(); });
}

void CloudPage::Refresh(const Core::Economy& game) {
    // The one step here that changes the transfers; the rest only reads them, so all of it draws
    // the same review.
    transfers_.DropStaleReview();
    RefreshAccount();
    status_->SetText(StatusLine());
    localShop_->SetText("ON THIS DEVICE  ·  " + SummarizeShop(game.State()));
    RefreshSnapshot();
    RefreshControls();
}

void CloudPage::RefreshAccount() const {
    const Cloud::CloudSaveClient& client = App().Cloud();
    const Block block = AccountBlock(client);
    account_->SetText(block.title);
    accountNote_->SetText(block.details);
    // The two buttons never show together, and without a configured client neither does.
    signIn_.SetActive(client.IsConfigured() && !client.IsSignedIn());
    signOut_.SetActive(IsSignedIn(client));
}

// The first line that applies wins: missing setup, then work in progress, then the last result or
// error, then the client's own status, and only then a hint. So a message is held back while the
// client is busy.
std::string CloudPage::StatusLine() const {
    const Cloud::CloudSaveClient& client = App().Cloud();
    if (!client.IsConfigured()) return std::string(CloudNeedsSetup);
    if (!transfers_.IsAvailable()) return "Working with your cloud account...";
    if (!transfers_.Message().empty()) return transfers_.Message();
    if (!client.Status().empty()) return client.Status();
    return client.IsSignedIn() ? "Review a save before choosing an upload or restore."
                               : "Sign in to review your saved shops. Your local shop stays here.";
}

void CloudPage::RefreshSnapshot() const {
    const CloudTransfers::Review* review = transfers_.CurrentReview();
    const Block block = SnapshotBlock(App().Cloud(), review);
    recordTitle_->SetText(block.title);
    recordDetails_->SetText(block.details);
    // The index counts from 0 and the player from 1: index 0 of 3 snapshots reads SAVE 1 / 3.
    pager_->SetText(review && review->Count() > 0 ? fmt::format("SAVE {} / {}", review->index + 1, review->Count())
                                                  : "NO SAVE SELECTED");
    actionHint_->SetText(ActionHint(review));
}

void CloudPage::RefreshControls() const {
    const bool available = transfers_.IsAvailable();
    signIn_.SetInteractable(available);
    signOut_.SetInteractable(available);
    review_.SetInteractable(available && IsSignedIn(App().Cloud()));

    // While work is under way the review counts as absent, which disables all four buttons below
    // at once.
    const CloudTransfers::Review* review = available ? transfers_.CurrentReview() : nullptr;
    previous_.SetInteractable(review && review->index > 0);
    // With 3 snapshots this holds for index 0 and 1 and fails at 2, the last; an empty review
    // fails too, since 1 < 0 is false.
    next_.SetInteractable(review && review->index + 1 < review->Count());
    // An empty review is enough here, because an upload can create the first snapshot; a restore
    // needs one to fetch.
    upload_.SetInteractable(review != nullptr);
    restore_.SetInteractable(review && review->Count() > 0);
}

PageHeading CloudPage::Heading(const Core::Economy& /*game*/) const {
    return {"YOUR CLOUD SAVE", "One account for your Android and iPhone shop."};
}

}  // namespace Quorvel::UI
