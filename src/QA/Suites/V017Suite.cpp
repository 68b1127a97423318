#include "QA/Suites/V017Suite.h"

#include <fmt/core.h>

#include <array>

#include "Base/Utf8.h"
#include "QA/Driver/Click.h"
#include "QA/Layout/LayerChecks.h"
#include "QA/Driver/Queries.h"
#include "QA/Harness/FixtureShop.h"
#include "QA/Harness/ShopTables.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Harness/Waits.h"
#include "QA/Suites/GlassSuite.h"
#include "QA/Layout/LayoutChecks.h"
#include "QA/Layout/ModernInterface.h"
#include "QA/Managers/ManagerReadiness.h"
#include "QA/Orders/OrderDrawer.h"
#include "QA/Stations/LevelCaps.h"
#include "QA/Locations/RegionalContent.h"
#include "QA/Saves/LocalShopSaves.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::QA {
namespace {

using Core::Economy;

constexpr std::array BottomTabs{"BottomRoomsButton", "BottomLocationsButton", "BottomOptionsButton",
                                "BottomManagersButton"};
constexpr std::array EssenceBalances{0, 125, 12'345, 1'234'567};

void V017CheckResources(RuntimeSmoke& run) {
    Handle<Text> essence;
    for (Text* text : run.Hud().Root()->FindAll<Text>(Search::ActiveOnly)) {
        if (text->Name() == "Essence") essence = text;
    }
    run.Require(essence && !Utf8::IsBlank(essence->GetText()), "Essence remains visible in the gameplay resource bar.");

    const int balance = run.State().essence;
    run.Require(
        essence->IsEnabled() && DrawsEveryGlyph(*essence) && essence->GetText() == UI::Number(balance),
        fmt::format("Essence balance {} generates visible numeric glyphs within its authored text area.", balance));
    const Button& gems = FindButton(run, "BoutiqueButton");
    run.Require(essence->Object().ScreenPosition().x < gems.Object().ScreenPosition().x,
                "The gem wallet sits to the right of Essence.");
    V017CheckSafeControl(run, gems);
}

Step VerifyResourceBar(RuntimeSmoke& run) {
    const int essence = run.State().essence;
    for (const int balance : EssenceBalances) {
        run.State().essence = balance;
        co_await RefreshAndWait(run);
        V017CheckResources(run);
    }
    run.State().essence = essence;
    co_await RefreshAndWait(run);
}

Step PickRoom(RuntimeSmoke& run, int room) {
    if (!V017ExpectedRoomAvailable(run, room)) {
        run.Require(!run.Hud().IsVisualRoomAvailable(room),
                    "An unavailable regional room stays out of gameplay navigation.");
        co_return;
    }
    co_await Click(run, "BottomRoomsButton");
    run.Require(run.Hud().IsRoomPickerOpen() && IsFloorClear(run), "Rooms opens a clean room picker drawer.");
    co_await Click(run, fmt::format("RoomPicker{}Button", room));
    const double giveUp = run.Scene().Time() + 2;
    while (run.Hud().IsRoomTransitioning() && run.Scene().Time() < giveUp) co_await Frame(run);
    run.Require(run.Hud().ActiveRoom() == room && !run.Hud().IsRoomPickerOpen() && IsFloorClear(run),
                fmt::format("The room picker reaches room {} and removes its transient drawer.", room));
}

Step VisitOtherTabs(RuntimeSmoke& run) {
    co_await Click(run, "BottomLocationsButton");
    CheckWorldMapScope(run);
    co_await Click(run, "MapBackButton");

    co_await Click(run, "BottomOptionsButton");
    run.Require(HasActiveButton(run, "SoundButton") && HasActiveButton(run, "CloseSettingsButton"),
                "Options opens the actual sound and save settings.");
    co_await Click(run, "CloseSettingsButton");

    co_await Click(run, "BottomManagersButton");
    run.Require(HasActiveButton(run, "Manager0Button") && !HasActiveButton(run, "SoundButton"),
                "Managers replaces the previous settings controls.");
    co_await ClosePopup(run);
}

Step VerifyMenus(RuntimeSmoke& run) {
    const auto before = Snapshot(run.State());
    for (const char* tab : BottomTabs) V017CheckSafeControl(run, FindButton(run, tab));
    co_await VerifyResourceBar(run);
    co_await V017VerifyModernInterface(run);
    co_await VerifyVuruvovGlassLayout(run);
    co_await CaptureAndWait(run, "v017-resource-bar-and-bottom-tabs.png");

    for (int room = 0; room < VisualRoomCount; ++room) co_await PickRoom(run, room);
    RequireUnchanged(run, before, "Room tabs preview every room without purchasing or progressing the shop.");
    co_await VisitOtherTabs(run);
    RequireUnchanged(run, before, "All four bottom destinations leave every game field unchanged.");
}

}  // namespace

Step VerifyV017ProgressionAndMenus(RuntimeSmoke& run) {
    run.Require(run.App().IsVerification(), "v0.17 uses isolated state and cannot write a player's actual save.");
    co_await ClosePopup(run);
    const auto original = run.App().SharedGame();
    {
        const FixtureShop shop(run);
        co_await shop.StartAtCounter(NewOpenEconomy());
        run.Require(Economy::MaxLevel == 300 && Economy::MaxCounterLevel == 500 && Economy::OrderSlotCount == 5,
                    "v0.17 uses the requested 300 production, 500 retail and five-order limits.");
        co_await VerifyMenus(run);
        co_await V017VerifyOrders(run);
        co_await V017VerifyLevelCaps(run);
        co_await V017VerifyManagerReadiness(run);
        co_await V017VerifyLocalShopSaves(run, shop);
        co_await V017VerifyRegionalContent(run, shop);
        co_await V017VerifyFullBufferRecovery(run, shop);
    }
    co_await Frame(run);
    run.Require(run.App().SharedGame() == original,
                "v0.17 verification gives the original isolated economy back for the reset that follows.");
}

}  // namespace Quorvel::QA
