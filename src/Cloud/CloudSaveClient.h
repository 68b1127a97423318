#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Task.h"
#include "Cloud/CloudErrors.h"
#include "Cloud/CloudSnapshot.h"
#include "Cloud/ICloudSaveTransport.h"

namespace Quorvel::Cloud {

/// Keeps copies of the save in a player's account, and never touches the local one.
///
/// A copy is overwritten only by the client that reviewed exactly that version, and a new one is made only right
/// after the account was seen empty. One operation runs at a time. Each fails through its task, with a
/// CloudSaveClientException whose sentence also becomes the status unless the operation never began.
class CloudSaveClient {
public:
    static constexpr std::size_t MaximumSnapshots = 32;
    static constexpr std::string_view KeyPrefix = "quorvel_v1_";

    explicit CloudSaveClient(std::unique_ptr<ICloudSaveTransport> transport);
    CloudSaveClient(const CloudSaveClient&) = delete;
    CloudSaveClient& operator=(const CloudSaveClient&) = delete;

    /// The game's own client. No service ships, so it is local-only whether or not it is `disabled`.
    static std::unique_ptr<CloudSaveClient> CreateDefault(bool disabled);
    static bool IsSaveKey(std::string_view key);

    bool IsConfigured() const { return transport_->IsConfigured(); }
    bool IsSignedIn() const { return transport_->IsSignedIn(); }
    bool IsBusy() const { return busy_; }
    /// Empty unless signed in.
    std::string PlayerId() const { return IsSignedIn() ? transport_->PlayerId() : std::string(); }
    const std::string& Status() const { return status_; }

    Task<> SignInAsync();
    /// Allowed while an operation runs, which then ends in a conflict.
    void SignOut();

    /// Every copy of the account, newest first. One invalid copy fails the whole listing.
    Task<std::vector<CloudSnapshot>> ListAsync();
    /// Overwrites `reviewedTarget`, or makes the account's first copy when there is none.
    Task<CloudSnapshot> UploadAsync(std::string json, std::string label, std::optional<CloudSnapshot> reviewedTarget);
    /// The save of a reviewed copy, if it is still that version.
    Task<std::string> DownloadAsync(std::optional<CloudSnapshot> reviewed);

private:
    enum class Needs { Nothing, SignIn };

    /// The sign-in under which an operation began.
    struct Account {
        int session;
        std::string player;
    };

    template <class T>
    Task<T> Guarded(Needs needs, std::function<Task<T>()> operation);
    void Begin(Needs needs);
    [[noreturn]] void Report(const std::exception_ptr& error);

    Account CurrentAccount() const { return {session_, PlayerId()}; }
    void CheckSession(const Account& account) const;

    Task<> SignIn();
    Task<std::vector<CloudSnapshot>> List();
    Task<CloudSnapshot> Upload(std::string json, std::string label, std::optional<CloudSnapshot> target);
    Task<std::string> Download(std::optional<CloudSnapshot> reviewed);

    Task<std::vector<std::string>> GetKeysAsync(Account account);
    Task<CloudRecord> ReadExistingAsync(std::string key, Account account);
    Task<> VerifyStillEmptyAsync(Account account);
    Task<CloudSnapshot> VerifyReviewedAsync(std::optional<CloudSnapshot> reviewed, Account account);
    CloudSnapshot Parse(const std::string& key, const CloudRecord& record, const Account& account) const;

    std::string owner_;
    std::string status_;
    int session_ = 0;  // Moves at every sign-in and sign-out.
    bool reviewedEmpty_ = false;
    bool busy_ = false;
    // Last, so that it goes first: operations that wait on it are destroyed with it, and still find the rest.
    std::unique_ptr<ICloudSaveTransport> transport_;
};

}  // namespace Quorvel::Cloud
