/*
 * Runs sign-in, listing, upload and download over a transport, one at a time, each as a coroutine
 * behind a shared guard. The guard refuses a call that may not start, marks the client busy,
 * awaits the work and turns a failure into a status sentence. Listing, upload and download note
 * the session and player when they start and check them after each transport wait, because a
 * sign-out may come in between. Listings and uploads yield snapshots stamped with this client and
 * session; uploads that overwrite, and downloads, accept just those and read the stored copy again
 * first.
 */
#include "Cloud/CloudSaveClient.h"

#include <algorithm>

#include "Base/Digest.h"
#include "Base/ScopeExit.h"
#include "Cloud/LocalOnlyCloudTransport.h"

namespace Quorvel::Cloud {

// Members are set in the order they are declared, so `status_` is read from the parameter before
// `transport_`, declared last, takes it over. The transport must not be null.
CloudSaveClient::CloudSaveClient(std::unique_ptr<ICloudSaveTransport> transport)
    : owner_(NewGuid()), status_(transport->ConfigurationStatus()), transport_(std::move(transport)) {}

std::unique_ptr<CloudSaveClient> CloudSaveClient::CreateDefault(bool /*disabled*/) {
    return std::make_unique<CloudSaveClient>(std::make_unique<LocalOnlyCloudTransport>(
        "Android preview: saves stay on this device. Cloud sign-in and transfers are disabled."));
}

bool CloudSaveClient::IsSaveKey(std::string_view key) {
    return key.starts_with(KeyPrefix) && IsGuid(key.substr(KeyPrefix.size()));
}

template <class T>
Task<T> CloudSaveClient::Guarded(Needs needs, std::function<Task<T>()> operation) {
    // Begin stays outside the `try` and ahead of the clean-up. A refused call therefore leaves the
    // status alone and does not clear the busy mark of the operation that is still running; its
    // exception goes straight into the task.
    Begin(needs);
    const ScopeExit idle([this] { busy_ = false; });
    try {
        co_return co_await operation();
    } catch (...) {
        Report(std::current_exception());
    }
}

void CloudSaveClient::Begin(Needs needs) {
    if (!IsConfigured()) throw CloudSaveClientException(transport_->ConfigurationStatus());
    if (busy_) throw CloudSaveClientException("Please wait for the current cloud action to finish.");
    if (needs == Needs::SignIn && !IsSignedIn()) {
        throw CloudSaveClientException("Sign in to review your cloud saves. Your local save is available offline.");
    }
    // Set last, once no check can throw any more, since a refused call has no clean-up to unset
    // it.
    busy_ = true;
}

void CloudSaveClient::Report(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CloudSaveClientException& known) {
        status_ = known.what();
        // Rethrows the same object, so a CloudConflictException keeps its type for the caller;
        // errors of other types are replaced by a general sentence below.
        throw;
    } catch (...) {
        status_ = "The cloud request did not finish. Your local save is safe. Refresh cloud saves before retrying.";
        throw CloudSaveClientException(status_);
    }
}

void CloudSaveClient::CheckSession(const Account& account) const {
    // PlayerId is empty when signed out, so the test for an empty player is what stops an
    // operation that began without one from matching a signed-out client.
    if (session_ != account.session || account.player.empty() || PlayerId() != account.player) {
        throw CloudConflictException();
    }
}

Task<> CloudSaveClient::SignInAsync() {
    return Guarded<void>(Needs::Nothing, [this] { return SignIn(); });
}

Task<std::vector<CloudSnapshot>> CloudSaveClient::ListAsync() {
    return Guarded<std::vector<CloudSnapshot>>(Needs::SignIn, [this] { return List(); });
}

Task<CloudSnapshot> CloudSaveClient::UploadAsync(std::string json, std::string label,
                                                 std::optional<CloudSnapshot> reviewedTarget) {
    // The guard's coroutine keeps the bound arguments, and the call copies them into Upload's own
    // parameters, so they last through its waits.
    return Guarded<CloudSnapshot>(Needs::SignIn, std::bind_front(&CloudSaveClient::Upload, this, std::move(json),
                                                                 std::move(label), std::move(reviewedTarget)));
}

Task<std::string> CloudSaveClient::DownloadAsync(std::optional<CloudSnapshot> reviewed) {
    return Guarded<std::string>(Needs::SignIn, std::bind_front(&CloudSaveClient::Download, this, std::move(reviewed)));
}

Task<> CloudSaveClient::SignIn() {
    reviewedEmpty_ = false;
    // Moving the number also retires snapshots from earlier sign-ins. If it goes from 4 to 5 here
    // and a sign-out makes it 6 during the wait, the local 5 no longer matches and the sign-in
    // ends in a conflict.
    const int session = ++session_;
    status_ = "Finish signing in through your browser. Your local shop stays on this device.";
    co_await transport_->SignInAsync();
    if (session != session_ || !IsSignedIn()) throw CloudConflictException();
    status_ = "Signed in. Refresh cloud saves to choose what to keep.";
}

void CloudSaveClient::SignOut() {
    reviewedEmpty_ = false;
    // Moved before the transport is told, so an operation that resumes inside that call already
    // finds its session gone. The busy mark is left to that operation, which clears it as it ends.
    ++session_;
    transport_->SignOut();
    status_ =
        IsConfigured() ? "Signed out. Your local save remains on this device." : transport_->ConfigurationStatus();
}

Task<std::vector<CloudSnapshot>> CloudSaveClient::List() {
    const Account account = CurrentAccount();
    // Cleared first and set again only after the whole listing has succeeded, so a listing that
    // fails halfway never permits a first upload.
    reviewedEmpty_ = false;
    status_ = "Checking your cloud saves...";

    const std::vector<std::string> keys = co_await GetKeysAsync(account);
    std::vector<CloudSnapshot> snapshots;
    for (const std::string& key : keys) {
        const CloudRecord record = co_await ReadExistingAsync(key, account);
        snapshots.push_back(Parse(key, record, account));
    }
    std::ranges::sort(snapshots, std::greater{}, &CloudSnapshot::SavedUtcTicks);

    reviewedEmpty_ = snapshots.empty();
    status_ = reviewedEmpty_ ? "No cloud save yet. You can upload this device's shop."
                             : "Cloud saves are ready to review. Nothing was replaced.";
    co_return snapshots;
}

Task<CloudSnapshot> CloudSaveClient::Upload(std::string json, std::string label, std::optional<CloudSnapshot> target) {
    const Account account = CurrentAccount();
    ValidatePayload(json);

    std::string key;
    // Stays empty for a new key; an overwrite passes on the lock of the reviewed version.
    std::optional<std::string> writeLock;
    if (target) {
        co_await VerifyReviewedAsync(target, account);
        key = target->Key();
        writeLock = target->WriteLock();
    } else {
        co_await VerifyStillEmptyAsync(account);
        key = std::string(KeyPrefix) + NewGuid();
    }
    // Nothing waits between this check and the write call, so the envelope is sealed for the
    // player who is still signed in.
    CheckSession(account);

    CloudEnvelope envelope = CloudEnvelope::Seal(account.player, label, std::move(json));
    status_ = "Uploading the shop you confirmed...";
    // Dropped before the write, not after: a write that fails may still have been stored, so
    // another new copy needs a fresh listing.
    reviewedEmpty_ = false;
    std::string newLock = co_await transport_->WriteAsync(key, envelope.Text(), writeLock);
    CheckSession(account);
    // Without a lock the copy could not serve as a target later, as VerifyReviewedAsync refuses an
    // empty one.
    if (newLock.empty()) {
        throw CloudSaveClientException(
            "Upload confirmation was interrupted. Refresh cloud saves before retrying. Your local save is safe.");
    }
    status_ = "Cloud copy saved. Your local shop is still saved on this device.";
    co_return CloudSnapshot(std::move(key), std::move(newLock), std::move(envelope), owner_, session_);
}

Task<std::string> CloudSaveClient::Download(std::optional<CloudSnapshot> reviewed) {
    status_ = "Checking the cloud copy you chose...";
    const Account account = CurrentAccount();
    const CloudSnapshot verified = co_await VerifyReviewedAsync(reviewed, account);
    status_ = "Cloud copy downloaded for local validation. No local save was replaced by the cloud service.";
    co_return verified.Json();
}

Task<std::vector<std::string>> CloudSaveClient::GetKeysAsync(Account account) {
    std::vector<std::string> keys = co_await transport_->ListKeysAsync();
    CheckSession(account);
    // Foreign keys are dropped before the count: 40 keys of which 10 are not saves leave 30,
    // within the limit of 32.
    std::erase_if(keys, std::not_fn(IsSaveKey));
    if (keys.size() > MaximumSnapshots) {
        throw CloudSaveClientException(
            "There are too many cloud copies to review safely in this build. Your local save is safe; contact the "
            "game's support to organize cloud copies.");
    }
    std::ranges::sort(keys);
    co_return keys;
}

// A key that has vanished is a conflict: skipping it could report an empty account that is not.
Task<CloudRecord> CloudSaveClient::ReadExistingAsync(std::string key, Account account) {
    std::optional<CloudRecord> record = co_await transport_->ReadAsync(key);
    CheckSession(account);
    if (!record) throw CloudConflictException();
    co_return std::move(*record);
}

Task<> CloudSaveClient::VerifyStillEmptyAsync(Account account) {
    if (!reviewedEmpty_) {
        throw CloudSaveClientException("Refresh and review your cloud saves before uploading a new shop.");
    }
    // The flag tells only what the last listing saw, so the keys are fetched again in case another
    // device has uploaded since.
    const std::vector<std::string> keys = co_await GetKeysAsync(account);
    if (!keys.empty()) throw CloudConflictException();
}

Task<CloudSnapshot> CloudSaveClient::VerifyReviewedAsync(std::optional<CloudSnapshot> reviewed, Account account) {
    CheckSession(account);
    const bool isOurs = reviewed && reviewed->owner_ == owner_ && reviewed->session_ == session_ &&
                        reviewed->PlayerId() == account.player;
    // `isOurs` is false when there is no snapshot, and the test stops there before reading through
    // it. These checks need no transport call.
    if (!isOurs || !IsSaveKey(reviewed->Key()) || reviewed->WriteLock().empty()) throw CloudConflictException();

    const CloudRecord record = co_await ReadExistingAsync(reviewed->Key(), account);
    if (record.WriteLock != reviewed->WriteLock()) throw CloudConflictException();
    CloudSnapshot current = Parse(reviewed->Key(), record, account);
    // Even under an equal lock the content must match what was reviewed.
    if (current.Json() != reviewed->Json() || current.Label() != reviewed->Label() ||
        current.SavedUtcTicks() != reviewed->SavedUtcTicks()) {
        throw CloudConflictException();
    }
    co_return current;
}

CloudSnapshot CloudSaveClient::Parse(const std::string& key, const CloudRecord& record, const Account& account) const {
    // Whatever standard exception the checks throw, the caller gets one sentence; List lets it
    // through, so no partial list is returned.
    try {
        if (record.WriteLock.empty()) throw InvalidDataException("The record has no write lock.");
        return {key, record.WriteLock, CloudEnvelope::Open(record.Value, account.player), owner_, account.session};
    } catch (const std::exception&) {
        throw CloudSaveClientException(
            "A cloud copy could not be validated. It was left untouched, and your local save is safe. Retry or ask the "
            "game's support to recover that copy.");
    }
}

}  // namespace Quorvel::Cloud
