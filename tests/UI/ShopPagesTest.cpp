/*
 * Checks the drawers that open over the shop floor, first their geometry on several screens and
 * then what the orders, goals and flow pages do. The geometry tests hand a callback to
 * `ForEachPage`, which shows each page once, or to `ForEachView`, which also goes through the
 * states within a page. Both close the popup after the callback, so measuring has to happen inside
 * it. The bounds compared are those of the drawer's `Glass`, in screen pixels, so they hold at any
 * scale. The later tests change the live game state before opening a page and then click through
 * it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>

#include "Application/ShopStations.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Support/TestGame.h"
#include "UI/Pages/DecoratePage.h"
#include "UI/Pages/PopupFrame.h"
#include "UI/Shared/HudText.h"

namespace Quorvel::Testing {
namespace {

using UI::Page;

void Open(TestGame& game, Page page) {
    game.Hud().OpenPage(page);
    game.Settle();
}

/// Opens each page of the shop floor in turn, the first workshop's for the workshop page.
void ForEachPage(TestGame& game, const std::function<void(Page)>& look) {
    // Relies on the values of `Page` running from 0 to `PageCount` − 1 without gaps, so a new page
    // is covered as soon as it is counted.
    for (int index = 0; index < UI::PageCount; ++index) {
        const auto page = static_cast<Page>(index);
        // A workshop belongs to a room, so this page is opened through a call that names one.
        if (page == Page::Workshop) {
            game.Hud().OpenWorkshop(0);
            game.Settle();
        } else {
            Open(game, page);
        }
        look(page);
        // No settling is needed here, as the next page settles after it opens.
        game.Hud().ClosePopup();
    }
}

void Fulfil(Core::CustomerOrderState& order) {
    // Makes the order ready to claim without playing its deliveries. The order must be the one in
    // the game's own state, not a copy.
    order.delivered = order.quantity;
}

TEST(Drawers, LeaveTheShopsNameGoldAndGemsInSightOnEveryScreen) {
    constexpr ScreenMetrics Laptop{1366, 768};
    for (const ScreenMetrics& screen : {ScreenMetrics{}, Laptop, PhoneScreen}) {
        // A new game for each screen, so every layout is built for its size from the start.
        TestGame game({.screen = screen});
        // Settings and Orders open on the left, over the name and the gold; the others on the right, over the gems.
        // Station and Orders are the compact drawers, which grow the most on a phone.
        for (const Page page :
             {Page::Settings, Page::Orders, Page::Managers, Page::Boutique, Page::Goals, Page::Station}) {
            Open(game, page);
            const UiRect& glass = *UiRect::From(game.Find("PopupPanel").Child("Glass"));
            // The gems are represented by the label on the boutique button.
            for (const UiRect* figure :
                 {&game.Find("Brand"), &game.Find("Gold"), UiRect::From(game.Find("BoutiqueButton").Child("Label"))}) {
                EXPECT_FALSE(glass.ScreenBounds().Overlaps(figure->ScreenBounds()))
                    << screen.width << " " << static_cast<int>(page) << " " << figure->Name();
            }
            game.Hud().ClosePopup();
        }
    }
}

TEST(Drawers, EndAboveTheBottomBarOnEveryScreen) {
    constexpr ScreenMetrics Laptop{1366, 768};
    for (const ScreenMetrics& screen : {ScreenMetrics{}, Laptop, PhoneScreen}) {
        TestGame game({.screen = screen});
        // Every page is compared with all four tabs, as a wide drawer may miss one tab and still
        // cover another.
        ForEachPage(game, [&](Page page) {
            const Rect glass = UiRect::From(game.Find("PopupPanel").Child("Glass"))->ScreenBounds();
            for (const char* tab :
                 {"BottomRoomsButton", "BottomLocationsButton", "BottomOptionsButton", "BottomManagersButton"}) {
                EXPECT_FALSE(glass.Overlaps(game.Find(tab).ScreenBounds()))
                    << screen.width << " " << static_cast<int>(page) << " " << tab;
            }
        });
    }
}

TEST(Drawers, StandClearOfTheCountOnTheOrdersButton) {
    // Clear by a few pixels, so that the disc does not seem to touch the glass.
    constexpr float Clearance = 4;
    for (const ScreenMetrics& screen :
         {ScreenMetrics{1366, 768}, ScreenMetrics{1024, 768}, ScreenMetrics{}, PhoneScreen}) {
        // With an order ready, and so a count.
        TestGame game({.save = MidShop(), .screen = screen});
        // Read once, with no drawer open, and used for all pages.
        const Rect badge = game.Find("Order ready badge background").ScreenBounds();
        ForEachPage(game, [&](Page page) {
            const Rect glass = UiRect::From(game.Find("PopupPanel").Child("Glass"))->ScreenBounds();
            // A negative inset grows the glass by 4 pixels on each side, so a gap of 3 pixels
            // fails and one of 5 passes.
            EXPECT_FALSE(glass.Inset(-Clearance, -Clearance).Overlaps(badge))
                << screen.width << "x" << screen.height << ", " << UI::PageRootName(page) << ": the drawer ends at "
                << glass.y << " over a badge whose top is at " << badge.YMax();
        });
    }
}

void ClickIfUsable(TestGame& game, const std::string& name) {
    // Lets a walk pass a choice that this shop does not offer. `ForEachView` still reports the
    // view, then with the earlier choice in place.
    if (game.IsUsable(name)) game.Click(name);
}

/// Opens each page in every state that the shop can show in it, and names the state: every station, every workshop,
/// each choice on both tabs of the decorate page, both tabs of the boutique, and every page of managers and orders.
void ForEachView(TestGame& game, const std::function<void(Page, const std::string&)>& look) {
    for (int index = 0; index < UI::PageCount; ++index) {
        const auto page = static_cast<Page>(index);
        // Ties the page to the callback, so each case below only has to name its view.
        const auto seen = [&](const std::string& view) { look(page, view); };
        switch (page) {
            case Page::Station:
                for (int station = 0; station < Runtime::ShopStations::StationCount; ++station) {
                    // Each tap starts from the bare floor, so a drawer left by the previous
                    // station can neither catch it nor be mistaken for its result.
                    game.Hud().ClosePopup();
                    game.Hud().TapStation(station);
                    game.Settle();
                    // A tap does not have to lead to the station page; where it does not, the
                    // station is passed over without a report.
                    if (game.Hud().IsPageOpen(Page::Station)) seen(fmt::format("station {}", station));
                }
                break;
            case Page::Workshop:
                for (int room = 0; room < Core::Economy::RoomCount; ++room) {
                    game.Hud().OpenWorkshop(room);
                    game.Settle();
                    seen(fmt::format("workshop {}", room));
                }
                break;
            case Page::Decorate:
                game.Hud().OpenDecorate();
                game.Settle();
                // Reported before anything is picked, since the page looks different without a
                // draft.
                seen("room's own look");
                for (int theme = 0; theme < Core::Economy::ThemeCount; ++theme) {
                    ClickIfUsable(game, fmt::format("RoomTheme{}Button", theme));
                    seen(fmt::format("theme {}", theme));
                }
                game.Click("DecorateTab1Button");
                for (int decor = 0; decor < Core::Economy::DecorCount; ++decor) {
                    // The pager is turned once, on reaching the first decor of the second page, so
                    // this walk covers two pages. With six to a page, for example, the turn would
                    // come before decor 6.
                    if (decor == UI::DecoratePage::DecorPerPage) game.Click("DecorNextButton");
                    ClickIfUsable(game, fmt::format("RoomDecor{}Button", decor));
                    seen(fmt::format("decor {}", decor));
                }
                break;
            // Pages without a case of their own come here, so a new page is at least seen in its
            // first state.
            default:
                Open(game, page);
                seen("first");
                if (page == Page::Boutique) {
                    game.Click("BoutiqueTab1Button");
                    seen("cosmetics");
                }
                // The pagers stop at their last page.
                for (const char* next : {"ManagerNextButton", "OrderNextPageButton"}) {
                    // The count starts at 1 because the first page has been reported already; the
                    // first click therefore names page 2.
                    for (int turn = 1; game.Shows(next) && game.IsUsable(next); ++turn) {
                        game.Click(next);
                        seen(fmt::format("page {}", turn + 1));
                    }
                }
        }
        game.Hud().ClosePopup();
        game.Settle();
    }
}

/// Where a control or a text may stand: inside the drawer's glass, by the margin it keeps on every side.
Rect InnerEdge(const UiRect& glass) {
    constexpr float Margin = 24;
    const Rect bounds = glass.ScreenBounds();
    // The margin is in the glass's own units, so it is scaled by drawn width over layout width.
    // Glass 400 units wide and drawn 600 pixels wide gives 24 × 1.5 = 36 pixels.
    const float pixels = Margin * bounds.width / glass.Size().x;
    return bounds.Inset(pixels, pixels);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // Allows for float error where an element sits exactly on the edge. Anything visibly outside
    // is far beyond it.
    constexpr float Rounding = 0.01f;
    return inner.x >= outer.x - Rounding && inner.y >= outer.y - Rounding && inner.XMax() <= outer.XMax() + Rounding &&
           inner.YMax() <= outer.YMax() + Rounding;
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", rect.x, rect.y, rect.XMax(), rect.YMax());
}

TEST(Drawers, KeepEveryControlAndTextInsideTheirGlassAndClearOfTheHeaderAndTheBottomBar) {
    constexpr ScreenMetrics Laptop{1366, 768};
    // Narrower than the layout, which then leaves the display's bottom to the backdrop.
    constexpr ScreenMetrics Square{1024, 768};
    // Three stages of progress, because texts and buttons differ as the shop grows. With four
    // screens each, this makes twelve games.
    const std::pair<const char*, Core::SaveState> shops[] = {
        {"early", OpenShop()}, {"mid", MidShop()}, {"late", CappedShop()}};
    for (const auto& [shop, save] : shops) {
        for (const ScreenMetrics& screen : {ScreenMetrics{}, Laptop, PhoneScreen, Square}) {
            TestGame game({.save = save, .screen = screen});
            // Collected once per game; whether a panel is active is asked again for each view,
            // since that can change with the page.
            const std::vector<const UiRect*> header = game.HeaderPanels();
            ForEachView(game, [&](Page page, const std::string& view) {
                const std::string where = fmt::format("{} shop at {}x{}, page {}, {}", shop, screen.width,
                                                      screen.height, UI::PageRootName(page), view);
                const UiRect& glass = *UiRect::From(game.Find("PopupPanel").Child("Glass"));
                for (const char* bar : {"NextGoalButton", "Bottom dock", "Floor shortcuts"}) {
                    // A bar counts only while it shows, so a drawer may take the place of one that
                    // is hidden.
                    EXPECT_FALSE(game.Shows(bar) && glass.ScreenBounds().Overlaps(game.Find(bar).ScreenBounds()))
                        << where << ": the drawer reaches " << bar;
                }
                for (const UiRect* panel : header) {
                    EXPECT_FALSE(panel->IsActiveInHierarchy() && glass.ScreenBounds().Overlaps(panel->ScreenBounds()))
                        << where << ": the drawer covers " << panel->Path();
                }
                const Rect inner = InnerEdge(glass);
                const auto& root = *UiRect::From(game.Find("PopupPanel").Child(UI::PageRootName(page)));
                // Starts from the page's own root, so active parts of the popup outside it are not
                // measured.
                for (const UiRect* shown : root.FindAll<UiRect>(Search::ActiveOnly)) {
                    const Text* text = shown->Get<Text>();
                    const bool written = text && text->IsEnabled() && !text->GetText().empty();
                    // Only written texts and buttons are held to the margin. Pictures and backings
                    // may reach the glass's edge.
                    if (!written && !shown->Get<Button>()) continue;
                    EXPECT_TRUE(Encloses(inner, shown->ScreenBounds()))
                        << where << ": " << shown->Path() << " at " << Describe(shown->ScreenBounds())
                        << " passes the drawer's inner edge " << Describe(inner);
                    // A text can stay inside its rectangle by dropping words, which the bounds
                    // alone would not reveal.
                    EXPECT_FALSE(written && text->Layout().truncated)
                        << where << ": " << shown->Path() << " drops some of \"" << text->GetText() << "\"";
                }
            });
        }
    }
}

/// The faces of the labels that the buttons under `panel` show.
std::set<std::pair<const Font*, bool>> ButtonFaces(const UiRect& panel) {
    // A face is a font together with its weight, so the regular and the bold of one font count as
    // two. The set is empty when no button has a visible label.
    std::set<std::pair<const Font*, bool>> faces;
    for (const Button* button : panel.FindAll<Button>(Search::ActiveOnly)) {
        const SceneObject* label = button->Object().Child("Label");
        const Text* text = label ? label->Get<Text>() : nullptr;
        // Disabled, hidden and empty labels are left out, as the player cannot see a mismatch in
        // them.
        if (text && text->IsEnabled() && label->IsActiveInHierarchy() && !text->GetText().empty())
            faces.emplace(text->Style().font.get(), text->Style().bold);
    }
    return faces;
}

TEST(Drawers, SetTheButtonsOfAPanelInOneFace) {
    TestGame game;
    ForEachPage(game, [&](Page /*page*/) {
        for (const auto& root : game.Find("PopupPanel").Children()) {
            // The panel holds other children besides the pages, and only the active page is
            // judged.
            if (!root->Name().starts_with("Popup page ") || !root->IsActiveInHierarchy()) continue;
            // At most one rather than exactly one, so that a page without labelled buttons passes.
            EXPECT_LE(ButtonFaces(*UiRect::From(root.get())).size(), 1u) << root->Name();
        }
    });
    game.Hud().OpenWorldMap();
    game.Settle();
    EXPECT_LE(ButtonFaces(game.Find("WorldMap")).size(), 1u);
    game.Quit();

    // Starting without a save brings up the tutorial's welcome, whose buttons are judged alike.
    TestGame tour({.save = std::nullopt});
    EXPECT_LE(ButtonFaces(tour.Find("Tutorial welcome")).size(), 1u);
}

TEST(OrdersPage, AReadyOrderOnTheOtherPageIsAnnouncedAndClaimedThere) {
    for (const bool classic : {false, true}) {
        TestGame game({.classic = classic});
        // Orders come three to a page, so index 4 is on the second page and the first page can
        // only announce it.
        Fulfil(game.Game().State().orders[4]);
        Open(game, Page::Orders);
        EXPECT_EQ(game.TextOf("Order page"), "Orders 1–3 of 5   ·   1/2\n1 ready on other page");
        EXPECT_FALSE(game.IsUsable("OrderPreviousPageButton"));
        // Nothing is ready on this page; the classic layout shows the claim button regardless,
        // while the other hides it.
        EXPECT_EQ(game.Shows("OrderClaim0Button"), classic);

        game.Click("OrderNextPageButton");
        EXPECT_EQ(game.TextOf("Order page"), "Orders 4–5 of 5   ·   2/2");
        EXPECT_FALSE(game.IsUsable("OrderNextPageButton") || game.Shows("Customer order 2"));
        // Claim buttons are numbered by order and not by row, so the second page's last one is 4.
        game.Click("OrderClaim4Button");
        EXPECT_EQ(game.Game().State().completedOrders, 1);
        EXPECT_FALSE(game.IsUsable("OrderClaim4Button"));
    }
}

TEST(OrdersPage, CollectAllTotalsAndClaimsBothPages) {
    TestGame game;
    auto& orders = game.Game().State().orders;
    Fulfil(orders[0]);
    // Index 0 is on the first page and index 3 on the second, so a total or a claim limited to the
    // open page would fall short.
    Fulfil(orders[3]);
    Open(game, Page::Orders);
    EXPECT_EQ(game.TextOf("Popup subtitle"), "2 rewards ready");
    // Compared before collecting, while both orders still hold the rewards being totalled.
    EXPECT_EQ(game.TextOf("Collect total"), UI::Number(orders[0].goldReward + orders[3].goldReward));
    game.Click("OrderCollectAllButton");
    EXPECT_EQ(game.Game().State().completedOrders, 2);
    EXPECT_FALSE(game.IsUsable("OrderCollectAllButton"));
}

TEST(GoalsPage, ClaimsEveryGoalTheBadgeAndThenRenovatesOnlyOnceConfirmed) {
    Core::SaveState save = CappedShop();
    // Clears the claims but keeps the list's length, so every goal is open again.
    save.claimedGoals.assign(save.claimedGoals.size(), false);
    save.renovations = 1;
    // These figures are set high enough for all goals to be met at once, which lets the loop below
    // claim them without playing in between.
    save.totalSold = 1'000'000;
    save.lifetimeGold = save.runGoldEarned = 1e12;
    save.locationSales.assign(Core::Economy::LocationCount, 1'000'000);
    for (auto& recipe : save.recipes) recipe.totalProduced = recipe.totalCrafted = recipe.totalSold = 10'000;
    for (auto& manager : save.managers) manager.hired = true;
    TestGame game({.save = save});
    Open(game, Page::Goals);

    for (const Core::GoalDefinition& goal : Core::Economy::Goals) {
        // Goals must appear in the order of the table. A wrong title ends the test, as further
        // clicks would claim something other than expected.
        ASSERT_EQ(game.TextOf("Goal title"), goal.title);
        game.Click("ClaimButton");
    }
    EXPECT_EQ(game.TextOf("Goal title"), "THE GUILD IS IMPRESSED");
    EXPECT_FALSE(game.IsUsable("ClaimButton"));
    game.Click("RegionAchievementClaimButton");
    EXPECT_EQ(game.TextOf("RegionAchievementClaimButton"), "Earned");

    game.Click("RenovateButton");
    // Backing out must leave the count at 1. Only the second attempt, once confirmed, raises it to
    // 2, and it closes the popup too.
    game.Click("CancelActionButton");
    EXPECT_EQ(game.Game().State().renovations, 1);
    game.Click("RenovateButton");
    game.Click("ConfirmActionButton");
    EXPECT_EQ(game.Game().State().renovations, 2);
    EXPECT_FALSE(game.Hud().IsPopupOpen());
}

TEST(FlowPage, ARowLeadsToItsStationUnlessTheLocationLacksTheRoom) {
    TestGame game;
    Open(game, Page::Flow);
    // The row is there but cannot be pressed, because the starting location lacks that room.
    EXPECT_FALSE(game.IsUsable("FlowStation4Button"));
    game.Click("FlowStation3Button");
    EXPECT_TRUE(game.Hud().IsStationPopupOpen());
    // Row numbers are not station numbers: row 3 leads to station 11.
    EXPECT_EQ(game.Hud().SelectedStation(), 11);
}

}  // namespace
}  // namespace Quorvel::Testing
