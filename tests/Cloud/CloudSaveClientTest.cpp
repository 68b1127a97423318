/*
 * Runs the cloud client against a store in memory, with records planted or removed behind its
 * back. Transports can share a store, to play two devices, and can hold a read, to stop an
 * operation halfway. Failures are checked by the opening words of their message or by their type.
 */
#include "Cloud/CloudSaveClient.h"

#include <gmock/gmock.h>

#include "QA/Cloud/MemoryTransport.h"

// The verification run's own cloud check covers locks, races and sign-outs; these cover what it leaves.

namespace Quorvel::Cloud {
namespace {

using QA::MemoryDevice;
using testing::StartsWith;

// The outer spaces are deliberate: a download must return the text as it was uploaded, not a
// tidied form.
constexpr const char* Save = R"( {"gold":20} )";

std::string NewKey() {
    return std::string(CloudSaveClient::KeyPrefix) + NewGuid();
}

template <class T>
std::string FailureOf(const Task<T>& task) {
    // Only this type of error becomes text; one that does not derive from it escapes and fails the
    // calling test.
    try {
        task.Result();
    } catch (const CloudSaveClientException& error) {
        return error.what();
    }
    return "no failure";
}

TEST(CloudSaveClient, ListsNewestFirstUpToTheLimit) {
    MemoryDevice device;
    auto envelope = CloudEnvelope::Seal("test-player", "Shop", Save);
    for (int i = 1; i <= 32; ++i) {
        envelope.savedUtcTicks = i;
        (*device.transport.Store)[NewKey()] = {envelope.Text(), "lock"};
    }
    (*device.transport.Store)[NewKey() + "0"] = {"not ours", "lock"};

    // The record whose key has an extra 0 is passed over: it neither counts towards the 32 nor
    // fails the listing with its unreadable text.
    const auto copies = device.client.ListAsync().Result();
    ASSERT_EQ(copies.size(), 32u);
    EXPECT_TRUE(std::ranges::is_sorted(copies, std::greater{}, &CloudSnapshot::SavedUtcTicks));
    EXPECT_EQ(device.client.DownloadAsync(copies[0]).Result(), Save);

    (*device.transport.Store)[NewKey()] = {envelope.Text(), "lock"};
    EXPECT_THAT(FailureOf(device.client.ListAsync()), StartsWith("There are too many"));
}

TEST(CloudSaveClient, OneDamagedCopyFailsTheListing) {
    // Each change is made after a valid envelope was sealed, so one fault at a time is tested. The
    // last case seals anew, and is refused because its JSON is an array and not an object.
    const std::function<void(CloudEnvelope&)> damages[] = {
        [](auto& e) { e.formatVersion = 2; },
        [](auto& e) { e.game = "other"; },
        [](auto& e) { e.label = " Shop"; },
        [](auto& e) { e.label = ""; },
        [](auto& e) { e.label.assign(65, 'x'); },
        [](auto& e) { e.savedUtcTicks = 0; },
        [](auto& e) { e.savedUtcTicks = MaxUtcTicks + 1; },
        [](auto& e) { e.json = "{}"; },
        [](auto& e) { e = CloudEnvelope::Seal(e.playerId, e.label, "[]"); },
    };
    for (const auto& damage : damages) {
        MemoryDevice device;
        auto envelope = CloudEnvelope::Seal("test-player", "Shop", Save);
        damage(envelope);
        (*device.transport.Store)[NewKey()] = {envelope.Text(), "lock"};
        const std::string failure = FailureOf(device.client.ListAsync());
        EXPECT_THAT(failure, StartsWith("A cloud copy could not be validated.")) << envelope.Text();
        EXPECT_EQ(device.client.Status(), failure);
    }
}

TEST(CloudSaveClient, EveryLabelItUploadsCanBeListedAgain) {
    // Forbidden characters go first, and a label with nothing left gets a default. The cut at 64
    // characters comes before the last trim: 63 x, a space and y become 63 x and a space, then 63
    // x. The é case shows that characters are counted, not bytes, since its stored label has 65
    // bytes.
    const std::pair<std::string, std::string> labels[] = {{"< a", "a"},
                                                          {"<>\n", "My quorvel"},
                                                          {std::string(63, 'x') + " y", std::string(63, 'x')},
                                                          {std::string(63, 'x') + "éé", std::string(63, 'x') + "é"}};
    for (const auto& [given, stored] : labels) {
        MemoryDevice device;
        device.client.ListAsync().Result();
        device.client.UploadAsync(Save, given, {}).Result();
        EXPECT_EQ(device.client.ListAsync().Result().at(0).Label(), stored);
    }
}

TEST(CloudSaveClient, AnotherDevicesWorkIsAConflict) {
    MemoryDevice first;
    // Both devices use one store, but each has its own transport and so its own counters.
    MemoryDevice second(first.transport.Store);
    first.client.ListAsync().Result();
    second.client.ListAsync().Result();
    const auto copy = first.client.UploadAsync(Save, "First", {}).Result();
    // The second device listed before this copy was uploaded, so its view of the store is out of
    // date.
    EXPECT_THROW(second.client.UploadAsync(Save, "Second", {}).Result(), CloudConflictException);
    EXPECT_THROW(second.client.DownloadAsync(copy).Result(), CloudConflictException);
    // Both refusals must come before any record is read or written.
    EXPECT_EQ(second.transport.Writes + second.transport.Reads, 0);

    (*first.transport.Store)[NewKey()] = first.transport.Store->begin()->second;
    // The held read keeps the listing under way while the records vanish; that must end as a
    // conflict, not as an empty list.
    second.transport.HoldRead = true;
    const auto listing = second.client.ListAsync();
    first.transport.Store->clear();
    second.transport.ReleaseRead();
    EXPECT_THROW(listing.Result(), CloudConflictException);
}

TEST(CloudSaveClient, ARefusalLeavesTheRunningOperationAloneAndAStrangeErrorGetsASentence) {
    MemoryDevice device;
    device.client.ListAsync().Result();
    const auto copy = device.client.UploadAsync(Save, "Shop", {}).Result();
    device.transport.HoldRead = true;
    const auto upload = device.client.UploadAsync(Save, "Again", copy);
    const std::string status = device.client.Status();
    // The upload is still held, so a second operation is turned away. Busy flag and status belong
    // to the upload and must stay as they were.
    EXPECT_THAT(FailureOf(device.client.ListAsync()), StartsWith("Please wait"));
    EXPECT_TRUE(device.client.IsBusy());
    EXPECT_EQ(device.client.Status(), status);

    device.transport.Store->clear();
    device.transport.ChangeBeforeWrite = true;  // With no record to change, the transport itself breaks.
    device.transport.ReleaseRead();
    EXPECT_THAT(FailureOf(upload), StartsWith("The cloud request did not finish."));
    EXPECT_FALSE(device.client.IsBusy());
}

TEST(CloudSaveClient, MayBeDestroyedWhileItWaits) {
    // Held by pointer so that the client can be destroyed while its listing waits on the held
    // read. The task handle outlives it and must still answer that it has not completed.
    auto device = std::make_unique<MemoryDevice>();
    (*device->transport.Store)[NewKey()] = {};
    device->transport.HoldRead = true;
    const auto listing = device->client.ListAsync();
    device.reset();
    EXPECT_FALSE(listing.IsCompleted());
}

}  // namespace
}  // namespace Quorvel::Cloud
