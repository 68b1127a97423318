#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/Task.h"
#include "Cloud/CloudSnapshot.h"
#include "UI/Shared/HudHost.h"

namespace Quorvel::Cloud {
class CloudSaveClient;
}

namespace Quorvel::UI {

/// What the cloud page does: signing in, reviewing the account's copies, and moving a shop either way.
/// Nothing moves without a reviewed list and a confirmation, and one operation runs at a time.
///
/// It dies with its HUD, which an operation may outlive. So each coroutine keeps its own handle to the HUD, and
/// after every wait touches no member until that handle has proved current.
class CloudTransfers {
public:
    /// The account's copies as the player last saw them.
    struct Review {
        std::string player;
        std::vector<Cloud::CloudSnapshot> snapshots;  ///< Newest first.
        std::vector<std::string> descriptions;        ///< Of the same; each takes a whole save to read.
        int index = 0;

        int Count() const { return static_cast<int>(snapshots.size()); }
    };

    explicit CloudTransfers(HudHost& hud) : hud_(hud) {}

    /// Null unless the account that is signed in has been reviewed.
    const Review* CurrentReview() const;
    /// No operation runs, here or in the client.
    bool IsAvailable() const;
    /// The last result or error; empty for none.
    const std::string& Message() const { return message_; }

    /// Forgets a review whose account has gone, so that it does not come back with the account.
    void DropStaleReview();
    void SelectCloudSnapshot(int direction);
    void SignInToCloud();
    void SignOutOfCloud();
    void RefreshCloudList();
    void ConfirmCloudUpload();
    void ConfirmCloudRestore();

private:
    Cloud::CloudSaveClient& Client() const;
    bool CanTransferCloud() const { return IsAvailable() && CurrentReview(); }
    std::optional<Cloud::CloudSnapshot> SelectedCloudSnapshot() const;
    bool IsSignedInAs(const std::string& player) const;
    void RequireCloudAccount(const std::string& owner) const;

    /// Whatever `operation` throws becomes the message.
    Task<> RunCloudOperation(std::function<Task<>()> operation);
    Task<> SignIn();
    Task<> ReviewCloudList();
    Task<> Upload(std::string owner, std::string payload, std::optional<Cloud::CloudSnapshot> reviewed);
    Task<> Restore(std::string owner, Cloud::CloudSnapshot reviewed, std::shared_ptr<const Core::Economy> localShop);

    HudHost& hud_;
    std::optional<Review> review_;
    std::string message_;
    bool running_ = false;
};

}  // namespace Quorvel::UI
