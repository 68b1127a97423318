/*
 * Saves the shop, replaces it by a reset or a cloud restore, and makes the text for a cloud
 * backup. A replacement happens in shop_ first; then the counter is selected, listeners are told
 * and the notice appears, so handlers find the new game in place.
 */
#include <fmt/core.h>

#include "Application/ShopApp.h"
#include "Base/Errors.h"
#include "Cloud/CloudSaveClient.h"
#include "Core/SaveJson.h"

namespace Quorvel {
namespace {

constexpr float NewsSeconds = 16;

}  // namespace

bool ShopApp::Save() {
    const bool saved = shop_.Save();
    // Runs after a failed save as well as a good one.
    if (std::string news = shop_.TakeNews(); !news.empty()) Notify(std::move(news), NewsSeconds);
    return saved;
}

void ShopApp::ResetShop() {
    try {
        shop_.Reset();
    } catch (const std::exception& error) {
        // Leaves before the welcome message, the selection or the listeners are touched.
        return Notify(fmt::format("Could not back up this shop: {}", error.what()));
    }
    welcomeMessage_.clear();
    screens_.SelectStation(Runtime::ShopStations::Counter);
    RaiseGameReplaced();
    Notify("A new shop opens. Your previous save has a backup.");
}

void ShopApp::ConnectCloud(std::unique_ptr<Quorvel::Cloud::ICloudSaveTransport> transport) {
    cloud_ = std::make_unique<Quorvel::Cloud::CloudSaveClient>(std::move(transport));
}

std::string ShopApp::CreateCloudPayload() {
    // Callers must expect this exception: no payload is made from a state that could not be saved.
    if (!Save()) throw IOException("Save locally before making a cloud backup. Please check disk access.");
    return Core::ToCompactJson(Game().State());
}

bool ShopApp::TryRestoreCloud(std::optional<std::string_view> json) {
    // Missing text and refused text end alike, and the order keeps an empty optional from being
    // read.
    if (!json || !shop_.TryRestore(*json)) {
        Notify("Could not restore this cloud save. Your local shop is unchanged.");
        return false;
    }
    screens_.SelectStation(Runtime::ShopStations::Counter);
    RaiseGameReplaced();
    Notify("Cloud shop restored. Your previous local shop has a backup.");
    return true;
}

std::optional<Core::OfflineSummary> ShopApp::AdvanceOfflineForVerification(double seconds) {
    if (!IsVerification() || !shop_.Game()) {
        throw InvalidOperationException("Offline verification requires the isolated smoke session.");
    }
    Game().AdvanceOfflineWithSummary(seconds);
    Save();
    return PendingOfflineSummary();
}

}  // namespace Quorvel
