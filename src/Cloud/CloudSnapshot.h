#pragma once

#include <string>
#include <utility>

#include "Cloud/CloudEnvelope.h"

namespace Quorvel::Cloud {

/// One validated copy as a client saw it. It is good only for that client, until its next sign-in or sign-out.
class CloudSnapshot {
public:
    const std::string& Key() const { return key_; }
    /// The save, exactly as stored.
    const std::string& Json() const { return envelope_.json; }
    const std::string& WriteLock() const { return writeLock_; }
    const std::string& Label() const { return envelope_.label; }
    UtcTicks SavedUtcTicks() const { return envelope_.savedUtcTicks; }
    const std::string& PlayerId() const { return envelope_.playerId; }

private:
    friend class CloudSaveClient;

    CloudSnapshot(std::string key, std::string writeLock, CloudEnvelope envelope, std::string owner, int session)
        : key_(std::move(key)),
          writeLock_(std::move(writeLock)),
          envelope_(std::move(envelope)),
          owner_(std::move(owner)),
          session_(session) {}

    std::string key_;
    std::string writeLock_;
    CloudEnvelope envelope_;
    std::string owner_;
    int session_;
};

}  // namespace Quorvel::Cloud
