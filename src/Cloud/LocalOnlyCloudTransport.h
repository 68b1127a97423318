/*
 * Answers every state query with a fixed value and fails each sign-in, list, read and write with
 * the stored sentence, thrown straight from the call before any task exists.
 */
#pragma once

#include "Cloud/CloudErrors.h"
#include "Cloud/ICloudSaveTransport.h"

namespace Quorvel::Cloud {

/// The transport of a build without a cloud service: it refuses everything with one sentence.
class LocalOnlyCloudTransport final : public ICloudSaveTransport {
public:
    explicit LocalOnlyCloudTransport(std::string message) : message_(std::move(message)) {}

    bool IsConfigured() const override { return false; }
    bool IsSignedIn() const override { return false; }
    std::string ConfigurationStatus() const override { return message_; }
    std::string PlayerId() const override { return {}; }

    Task<> SignInAsync() override { Refuse(); }
    // Leaves nothing to undo, since IsSignedIn is false throughout.
    void SignOut() override {}
    Task<std::vector<std::string>> ListKeysAsync() override { Refuse(); }
    Task<std::optional<CloudRecord>> ReadAsync(std::string) override { Refuse(); }
    Task<std::string> WriteAsync(std::string, std::string, std::optional<std::string>) override { Refuse(); }

private:
    // Being [[noreturn]], it lets the Task methods above end without a return value.
    [[noreturn]] void Refuse() const { throw CloudSaveClientException(message_); }

    std::string message_;
};

}  // namespace Quorvel::Cloud
