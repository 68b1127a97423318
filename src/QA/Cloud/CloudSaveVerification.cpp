/*
 * Runs the cloud client against stores in memory and throws at the first broken expectation. Run
 * awaits the checks in order and records a name after each one passes. The first checks with a
 * store share one device and build on each other: the first upload yields a snapshot, the update
 * makes it stale, and the race, account and overlap checks work on the copy that remains. The
 * later checks make their own devices, so their counters and stores start empty. A transfer is
 * preceded by a listing wherever it is meant to succeed, because the client refuses an upload
 * without one.
 */
#include "QA/Cloud/CloudSaveVerification.h"

#include <fmt/core.h>

#include "Core/SaveJson.h"
#include "QA/Cloud/MemoryTransport.h"
#include "QA/Harness/FixtureShop.h"

namespace Quorvel::QA::CloudSaveVerification {
namespace {

using Cloud::CloudSaveClient;
using Cloud::CloudSnapshot;
using Core::MasterPart;

constexpr const char* Payload = R"({"schemaVersion":7,"gold":20,"note":"Moonleaf \u2728"})";
// An upload without a target asks for a new copy instead of replacing a listed one.
constexpr std::nullopt_t NoTarget = std::nullopt;

enum class Rejection { Any, Conflict };

void Assert(bool valid, const char* message) {
    if (!valid) throw std::runtime_error(message);
}

// Passes when the action fails in the expected way. A conflict satisfies both expectations,
// another client error satisfies only `Any`, and exceptions of unrelated types go through to the
// caller.
template <class T>
Task<> Reject(Task<T> action, Rejection expected = Rejection::Any) {
    try {
        co_await action;
    } catch (const Cloud::CloudConflictException&) {
        co_return;
    } catch (const Cloud::CloudSaveClientException& error) {
        if (expected == Rejection::Any) co_return;
        throw std::runtime_error(fmt::format("Expected a cloud conflict, got: {}", error.what()));
    }
    // Reached only when the action succeeded. It stands outside the try block, so this failure
    // cannot be taken for the rejection.
    throw std::runtime_error("Cloud verification expected a rejected action.");
}

// The listing also serves as the review that later transfers rely on. An empty list makes `at`
// throw, which fails the check that asked.
Task<CloudSnapshot> NewestCopy(CloudSaveClient& client) {
    const auto listed = co_await client.ListAsync();
    co_return listed.at(0);
}

// The payload is the same one that uploads successfully elsewhere, so its content is not what
// causes the refusal. SignOut is called bare because it has to be harmless even on a client that
// was not signed in.
Task<> CheckDisabledClient() {
    const auto client = CloudSaveClient::CreateDefault(true);
    co_await Reject(client->SignInAsync());
    co_await Reject(client->ListAsync());
    co_await Reject(client->UploadAsync(Payload, "Test", NoTarget));
    co_await Reject(client->DownloadAsync(NoTarget));
    client->SignOut();
    Assert(!client->IsConfigured() && !client->IsSignedIn() && !client->IsBusy() && client->PlayerId().empty(),
           "Disabled client must remain offline.");
}

// Needs an untouched device, since it counts writes from zero. The refused upload has to come
// before the listing, which would make it acceptable.
Task<CloudSnapshot> CheckFirstUpload(MemoryDevice& device) {
    co_await Reject(device.client.UploadAsync(Payload, "Test", NoTarget));
    Assert(device.transport.Writes == 0, "Upload needs a reviewed list.");
    const auto listed = co_await device.client.ListAsync();
    Assert(listed.empty(), "Fresh cloud account should be empty.");

    // The label tries three things at once: outer blanks, a line break and angle brackets. All of
    // them go, and "Moonleaf" is left.
    const CloudSnapshot first = co_await device.client.UploadAsync(Payload, "  Moon<leaf>\n  ", NoTarget);
    Assert(first.Label() == "Moonleaf" && first.Json() == Payload && !first.WriteLock().empty(),
           "Envelope must retain JSON and sanitize label.");
    // An empty last lock shows that the client did not claim to replace anything, and a store of
    // size 1 shows that the refused attempt left nothing behind.
    Assert(!device.transport.LastWriteLock && device.transport.Store->size() == 1, "First copy must create a new key.");
    const std::string downloaded = co_await device.client.DownloadAsync(first);
    Assert(downloaded == Payload, "Reviewed copy must download exactly.");
    co_return first;
}

// Expects the store to hold just `first`. Returns the updated snapshot, which the race check needs
// as a current review.
Task<CloudSnapshot> CheckWriteLocks(MemoryDevice& device, CloudSnapshot first) {
    const auto listed = co_await device.client.ListAsync();
    Assert(listed.size() == 1 && listed[0].Key() == first.Key(), "List must include exact account snapshot.");
    const CloudSnapshot second =
        co_await device.client.UploadAsync(R"({"schemaVersion":7,"gold":35})", "Updated", listed[0]);
    // The key stays the same while the lock changes: the client sends the lock it reviewed, and
    // the store issues a fresh one for the new value.
    Assert(second.Key() == first.Key() && device.transport.LastWriteLock == first.WriteLock() &&
               second.WriteLock() != first.WriteLock(),
           "Updates must submit a nonempty reviewed write lock.");

    // `first` still names an existing key, but its lock is out of date, so only the lock can give
    // the staleness away.
    co_await Reject(device.client.DownloadAsync(first), Rejection::Conflict);
    // The counter rises only for writes that the store accepts, so an equal count means the stale
    // upload stored nothing.
    const int writes = device.transport.Writes;
    co_await Reject(device.client.UploadAsync(Payload, "Stale", first), Rejection::Conflict);
    Assert(device.transport.Writes == writes, "Stale review must not write.");
    co_return second;
}

Task<> CheckWriteRace(MemoryDevice& device, CloudSnapshot second) {
    // The switch works for one write. The transport changes the stored lock just before comparing,
    // so the client's own review is still current and the refusal has to come from the store.
    device.transport.ChangeBeforeWrite = true;
    co_await Reject(device.client.UploadAsync(Payload, "Concurrent", second), Rejection::Conflict);
    // "Updated" is the label of the copy uploaded before the race, and finding it shows that the
    // value was not replaced.
    Assert(device.transport.Store->at(second.Key()).Value.find("Updated") != std::string::npos,
           "Concurrent conflict must preserve the current cloud payload.");
}

Task<> CheckAccountChanges(MemoryDevice& device) {
    // The race left a different lock in the store, so the earlier snapshot is of no use here and a
    // new listing is needed.
    const CloudSnapshot rebound = co_await NewestCopy(device.client);
    device.client.SignOut();
    co_await device.client.SignInAsync();
    // Player, key and lock are all as they were. Only the session is new, and that alone has to
    // make the snapshot unusable.
    co_await Reject(device.client.DownloadAsync(rebound), Rejection::Conflict);

    const CloudSnapshot currentSession = co_await NewestCopy(device.client);
    // The player changes beneath a client that is still signed in, without passing through
    // SignOut.
    device.transport.Player = "another-player";
    co_await Reject(device.client.DownloadAsync(currentSession), Rejection::Conflict);
    // The stored copy carries the first player's id, so the listing in the next check would be
    // refused if this were left changed.
    device.transport.Player = "test-player";
}

Task<> CheckOverlappingActions(MemoryDevice& device) {
    const CloudSnapshot currentSession = co_await NewestCopy(device.client);
    // Set after the listing, which reads records too and would otherwise wait with nobody to
    // release it.
    device.transport.HoldRead = true;
    // Not awaited here: the download runs up to the held read and stops there, which leaves the
    // client busy for the next lines.
    const Task<std::string> pending = device.client.DownloadAsync(currentSession);
    Assert(device.client.IsBusy(), "Read should remain busy while transport is pending.");
    co_await Reject(device.client.ListAsync());

    // Signing out comes before the release, so the record arrives in a session that has ended and
    // must be turned down.
    device.client.SignOut();
    device.transport.ReleaseRead();
    co_await Reject(pending, Rejection::Conflict);
    Assert(!device.client.IsBusy(), "Cancelled transfer must release busy guard.");
}

Task<> CheckSimultaneousDevices() {
    MemoryDevice a;
    MemoryDevice b(a.transport.Store);
    // Both devices share one store, and hidden keys keep B from seeing A's copy, just as if both
    // had looked before either one wrote.
    a.transport.HideKeys = b.transport.HideKeys = true;
    co_await a.client.ListAsync();
    co_await b.client.ListAsync();
    const CloudSnapshot fromA = co_await a.client.UploadAsync(Payload, "Device A", NoTarget);
    const CloudSnapshot fromB = co_await b.client.UploadAsync(Payload, "Device B", NoTarget);
    Assert(fromA.Key() != fromB.Key() && a.transport.Store->size() == 2,
           "Simultaneous empty views must create separate copies.");
}

Task<> CheckForeignEnvelopes() {
    MemoryDevice device;
    co_await device.client.ListAsync();
    const CloudSnapshot valid = co_await device.client.UploadAsync(Payload, "Valid", NoTarget);

    // Edits the stored text in place, behind the client's back. The reference stays valid because
    // the map entry is not removed.
    std::string& stored = device.transport.Store->at(valid.Key()).Value;
    // If the envelope did not contain the player's id, `find` would give npos and `replace` would
    // throw, so the check cannot pass by accident.
    stored.replace(stored.find(device.transport.Player), device.transport.Player.size(), "foreign-player");
    co_await Reject(device.client.ListAsync());
    Assert(device.transport.Writes == 1, "Foreign account envelope must not be overwritten.");

    stored = R"({"formatVersion":99})";
    co_await Reject(device.client.ListAsync());
}

Task<> CheckBounds() {
    MemoryDevice device;
    MemoryStore& store = *device.transport.Store;
    store["some_other_game"] = {"not our data", "other"};
    const auto listed = co_await device.client.ListAsync();
    Assert(listed.empty() && device.transport.Reads == 0, "Foreign key prefixes must not be read.");

    // The wrapper adds 11 characters to the 131,072, making 131,083. The listing above has already
    // succeeded, so a missing review is not the reason for the refusal.
    const std::string oversized = R"({"text":")" + std::string(131'072, 'x') + R"("})";
    co_await Reject(device.client.UploadAsync(oversized, "Too large", NoTarget));
    Assert(device.transport.Writes == 0, "Oversized payload must not write.");

    // The keys carry the client's own prefix so that they count towards the limit. Their records
    // are empty, and zero reads shows that the keys alone decided it.
    for (int copy = 0; copy < 33; ++copy) store["quorvel_v1_" + NewGuid()] = {};
    co_await Reject(device.client.ListAsync());
    Assert(device.transport.Reads == 0, "Over-limit listings must stop before loading payloads.");
}

// Order matters: the gems pay for the bundles, and the bundles supply the styles that the setters
// accept. The setters report success, so each assertion both makes a change and checks it.
Core::SaveState CustomizedShop() {
    Core::Economy shop = NewOpenEconomy();
    Assert(shop.PreviewGemBundle(1) && shop.BuyCosmeticBundle(0) && shop.BuyCosmeticBundle(1),
           "Customization fixture needs both explicit preview bundles.");
    Assert(shop.SetRoomTheme(3, 3) && shop.SetRoomTheme(0, 2) && shop.SetRoomDecor(3, 9) && shop.SetRoomDecor(1, 6),
           "Customization fixture should assign independent owned styles.");
    Assert(shop.SetMasterIdentity("Mira Ember", "Shop Manager") && shop.SetMasterOption(MasterPart::Hat, 3) &&
               shop.SetMasterOption(MasterPart::Familiar, 2) && shop.SetMasterOption(MasterPart::Hair, 7) &&
               shop.SetMasterOption(MasterPart::HairStyle, 8),
           "Customization fixture should contain a named and styled master.");

    Core::SaveState state = shop.State();
    state.activeLocation = 2;
    // One entry short of the five locations, so that the load has to resize them.
    state.unlockedLocations = {true, true, true, false};
    // The totals below agree with these lists: 500 + 1000 + 42 is 1542 sold, and 12000 + 75000 +
    // 13000 is 100000 gold.
    state.locationSales = {500, 1000, 42, 0};
    state.locationEarnings = {12000, 75000, 13000, 0};
    state.totalSold = 1542;
    state.lifetimeGold = 100000;
    return state;
}

// Also looks at things that were left alone, such as the theme of room 1 and the lock on location
// 3, so that values spilling into a neighbour are noticed.
bool IsCustomizedShop(const Core::Economy& shop) {
    const Core::SaveState& state = shop.State();
    const bool rooms = state.customizationVersion == 2 && shop.GetRoomTheme(0) == 2 && shop.GetRoomTheme(3) == 3 &&
                       shop.GetRoomTheme(1) == 0 && shop.GetRoomDecor(3) == 9 && shop.GetRoomDecor(1) == 6;
    const bool collection = shop.OwnsCosmeticBundle(0) && shop.OwnsCosmeticBundle(1) && state.gems == 85;
    const bool master = state.arcaneMaster.name == "Mira Ember" && state.arcaneMaster.title == "Shop Manager" &&
                        shop.GetMasterOption(MasterPart::Hat) == 3 && shop.GetMasterOption(MasterPart::Familiar) == 2 &&
                        shop.GetMasterOption(MasterPart::Hair) == 7 && shop.GetMasterOption(MasterPart::HairStyle) == 8;
    const bool trade = state.activeLocation == 2 && shop.IsLocationUnlocked(2) && !shop.IsLocationUnlocked(3) &&
                       state.locationSales[1] == 1000 && state.locationEarnings[2] == 13000;
    return rooms && collection && master && trade;
}

Task<> CheckCustomizedPayload() {
    const std::string payload = Core::ToCompactJson(CustomizedShop());
    const std::string downloaded = co_await RoundTripPayload(payload, "Customized shop");
    Assert(downloaded == payload, "The fake transport must preserve the complete customized payload byte for byte.");
    // Equal bytes say nothing about a field that the serializer dropped before the upload.
    // Rebuilding the shop and looking at its values does.
    Assert(IsCustomizedShop(Core::Economy(Core::SaveStateFromJson(downloaded))),
           "Customized rooms, collection, avatar, wallet and regional trade must survive the cloud envelope and the "
           "save reconstruction.");
}

}  // namespace

Task<std::vector<std::string>> Run() {
    std::vector<std::string> passed;
    co_await CheckDisabledClient();
    passed.emplace_back("Cloud disabled factory never initializes services or permits transfers");

    // The four checks that follow share this device and must keep their order, because each starts
    // from the store the last one left.
    MemoryDevice device;
    const CloudSnapshot first = co_await CheckFirstUpload(device);
    passed.emplace_back("Cloud first upload requires review and round-trips through the save JSON serializer");
    const CloudSnapshot second = co_await CheckWriteLocks(device, first);
    passed.emplace_back("Cloud updates use write locks and stale downloads or uploads reject");
    co_await CheckWriteRace(device, second);
    passed.emplace_back("Cloud compare-and-swap race never falls back to a force overwrite");
    co_await CheckAccountChanges(device);
    passed.emplace_back("Cloud reviewed revisions cannot survive sign-out or cross into another account");
    co_await CheckOverlappingActions(device);
    passed.emplace_back("Cloud concurrent actions reject and sign-out invalidates an in-flight download");

    co_await CheckSimultaneousDevices();
    passed.emplace_back("Cloud simultaneous first devices use unique keys and retain both copies");
    co_await CheckForeignEnvelopes();
    passed.emplace_back("Cloud foreign or malformed envelopes are rejected without replacement");
    co_await CheckBounds();
    passed.emplace_back("Cloud namespace, payload and listing bounds prevent unrelated or unbounded reads");
    co_await CheckCustomizedPayload();
    passed.emplace_back(
        "Cloud fake transport preserves room customization, the complete Shop Manager and regional trade payload");
    co_return passed;
}

// The listing is needed even for an empty store, as the client takes no upload without it. The
// snapshot that the upload returns can be downloaded without listing again.
Task<std::string> RoundTripPayload(std::string payload, std::string label) {
    MemoryDevice device;
    co_await device.client.ListAsync();
    const CloudSnapshot copy = co_await device.client.UploadAsync(payload, label, NoTarget);
    co_return co_await device.client.DownloadAsync(copy);
}

}  // namespace Quorvel::QA::CloudSaveVerification
