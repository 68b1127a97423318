#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Base/Task.h"

namespace Quorvel::Cloud {

struct CloudRecord {
    std::string Value;
    std::string WriteLock;  // The store's own token for this version of the value.
};

/// A store of keyed values in a player's account. An operation may fail through its task or by throwing at once;
/// only a CloudSaveClientException has its message shown to the player.
class ICloudSaveTransport {
public:
    virtual ~ICloudSaveTransport() = default;

    /// False when the store cannot be used at all.
    virtual bool IsConfigured() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// A sentence for the player about the store's state.
    virtual std::string ConfigurationStatus() const = 0;
    virtual std::string PlayerId() const = 0;

    /// Afterwards the account may or may not be signed in.
    virtual Task<> SignInAsync() = 0;
    virtual void SignOut() = 0;

    /// Every key of the account, in any order.
    virtual Task<std::vector<std::string>> ListKeysAsync() = 0;
    virtual Task<std::optional<CloudRecord>> ReadAsync(std::string key) = 0;
    /// Gives the new write lock. With a lock, it writes only over a record that has exactly that lock, and otherwise
    /// fails with CloudConflictException.
    virtual Task<std::string> WriteAsync(std::string key, std::string value, std::optional<std::string> writeLock) = 0;
};

}  // namespace Quorvel::Cloud
