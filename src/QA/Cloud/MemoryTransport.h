#pragma once

#include <map>
#include <memory>
#include <utility>

#include "Base/Digest.h"
#include "Cloud/CloudSaveClient.h"

namespace Quorvel::QA {

using MemoryStore = std::map<std::string, Cloud::CloudRecord>;

/// A cloud store in memory, with switches that stage what a real one does to a client.
class MemoryTransport final : public Cloud::ICloudSaveTransport {
public:
    explicit MemoryTransport(std::shared_ptr<MemoryStore> store) : Store(std::move(store)) {}

    bool IsConfigured() const override { return true; }
    bool IsSignedIn() const override { return SignedIn; }
    std::string ConfigurationStatus() const override { return "Memory-only verification"; }
    std::string PlayerId() const override { return Player; }

    Task<> SignInAsync() override {
        SignedIn = true;
        co_return;
    }

    void SignOut() override { SignedIn = false; }

    Task<std::vector<std::string>> ListKeysAsync() override {
        std::vector<std::string> keys;
        if (!HideKeys) {
            for (const auto& entry : *Store) keys.push_back(entry.first);
        }
        co_return keys;
    }

    Task<std::optional<Cloud::CloudRecord>> ReadAsync(std::string key) override {
        ++Reads;
        std::optional<Cloud::CloudRecord> record;
        if (Store->contains(key)) record = Store->at(key);
        if (HoldRead) co_await waiting_.emplace().GetTask();
        co_return record;
    }

    /// A stale lock throws at once instead of failing the task, as a careless transport might.
    Task<std::string> WriteAsync(std::string key, std::string value, std::optional<std::string> writeLock) override {
        if (std::exchange(ChangeBeforeWrite, false)) Store->at(key).WriteLock = "changed-on-another-device";
        if (writeLock && (!Store->contains(key) || Store->at(key).WriteLock != *writeLock))
            throw Cloud::CloudConflictException();
        LastWriteLock = std::move(writeLock);
        ++Writes;
        (*Store)[key] = {std::move(value), NewGuid()};
        TaskSource<std::string> written;
        written.SetResult(Store->at(key).WriteLock);
        return written.GetTask();
    }

    /// Lets the held read deliver the record as it was when asked for.
    void ReleaseRead() {
        HoldRead = false;
        waiting_.value().SetResult();
    }

    std::shared_ptr<MemoryStore> Store;  // Several transports may share one.
    std::string Player = "test-player";
    bool SignedIn = true;
    bool HideKeys = false;           // A listing finds nothing.
    bool ChangeBeforeWrite = false;  // Another device gets in just before the next write.
    bool HoldRead = false;           // Reads wait for ReleaseRead.
    int Writes = 0;
    int Reads = 0;
    std::optional<std::string> LastWriteLock;

private:
    std::optional<TaskSource<>> waiting_;
};

/// One device: a client, and the transport it owns.
struct MemoryDevice {
    explicit MemoryDevice(std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>())
        : MemoryDevice(std::make_unique<MemoryTransport>(std::move(store))) {}

    MemoryTransport& transport;
    Cloud::CloudSaveClient client;

private:
    explicit MemoryDevice(std::unique_ptr<MemoryTransport> owned) : transport(*owned), client(std::move(owned)) {}
};

}  // namespace Quorvel::QA
