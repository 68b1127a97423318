/*
 * Holds the page objects and a compile-time table that ties each Page value to its object, its
 * scene name and its panel settings. PopupPages owns the pages, while a row only knows how to pick
 * one out of a PopupPages it is handed, so the table needs no instance and can be constexpr. A
 * lookup by Page goes through RowOf and then the row's function. The static_assert on
 * RowsCoverEveryPage is what lets RowOf use its search result without a check.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "UI/Layout/ShopPopupLayout.h"
#include "UI/Pages/BoutiquePage.h"
#include "UI/Pages/CloudPage.h"
#include "UI/Pages/DecoratePage.h"
#include "UI/Pages/FlowPage.h"
#include "UI/Pages/GoalsPage.h"
#include "UI/Pages/JournalPage.h"
#include "UI/Pages/ManagersPage.h"
#include "UI/Pages/OrdersPage.h"
#include "UI/Pages/RecipesPage.h"
#include "UI/Pages/SettingsPage.h"
#include "UI/Pages/StationPage.h"
#include "UI/Pages/WorkshopPage.h"

namespace Quorvel::UI {

/// The twelve pages. A screen binds only those it offers.
struct PopupPages {
    // Members are constructed in the order they are declared, which this list follows. A new page
    // needs a member, an entry here and a row in PageRows.
    explicit PopupPages(HudHost& hud)
        : station(hud),
          managers(hud),
          goals(hud),
          flow(hud),
          journal(hud),
          orders(hud),
          workshop(hud),
          recipes(hud),
          boutique(hud),
          settings(hud),
          cloud(hud),
          decorate(hud) {}

    // Only declared here: the body needs PageRows, and the table's functions need PopupPages to be
    // complete first.
    HudPage& operator[](Page page);

    // Pages a screen does not offer are constructed too; PopupFrame just never binds or
    // initializes them.
    StationPage station;
    ManagersPage managers;
    GoalsPage goals;
    FlowPage flow;
    JournalPage journal;
    OrdersPage orders;
    WorkshopPage workshop;
    RecipesPage recipes;
    BoutiquePage boutique;
    SettingsPage settings;
    CloudPage cloud;
    DecoratePage decorate;
};

/// What the popup needs to know of a page: its name in the scene, whether the title screen offers it too, the size
/// of its panel and the side that panel comes from, and which of the pages it is.
struct PageRow {
    Page page;
    std::string_view name;
    // When false, BuildPopups leaves the page out on the main menu screen.
    bool onTitleScreen;
    ShopPopupLayout::Mode mode;
    // The usual side only: PopupFrame::Show opens Orders from the left under the glass layout,
    // whatever its row says.
    ShopPopupLayout::Dock side;
    // A lambda without captures converts to this plain pointer. The reference it returns lives as
    // long as the PopupPages passed in.
    HudPage& (*of)(PopupPages& pages);
};

/// A row a page, in the order of binding: those of the title screen first.
inline constexpr std::array PageRows{
    PageRow{Page::Managers, "Managers", true, ShopPopupLayout::Mode::Managers, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.managers; }},
    PageRow{Page::Journal, "Journal", true, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Left,
            [](PopupPages& pages) -> HudPage& { return pages.journal; }},
    PageRow{Page::Recipes, "Recipes", true, ShopPopupLayout::Mode::Recipes, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.recipes; }},
    PageRow{Page::Boutique, "Boutique", true, ShopPopupLayout::Mode::Boutique, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.boutique; }},
    PageRow{Page::Settings, "Settings", true, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Left,
            [](PopupPages& pages) -> HudPage& { return pages.settings; }},
    PageRow{Page::Cloud, "Cloud", true, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Left,
            [](PopupPages& pages) -> HudPage& { return pages.cloud; }},
    PageRow{Page::Station, "Station", false, ShopPopupLayout::Mode::Station, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.station; }},
    PageRow{Page::Goals, "Goals", false, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.goals; }},
    PageRow{Page::Flow, "Flow", false, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.flow; }},
    PageRow{Page::Orders, "Orders", false, ShopPopupLayout::Mode::Orders, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.orders; }},
    PageRow{Page::Workshop, "Workshop", false, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.workshop; }},
    PageRow{Page::Decorate, "Decorate", false, ShopPopupLayout::Mode::Default, ShopPopupLayout::Dock::Right,
            [](PopupPages& pages) -> HudPage& { return pages.decorate; }},
};

/// Every page has exactly one row.
constexpr bool RowsCoverEveryPage() {
    // The loop alone would miss an extra row whose page lies outside 0 to PageCount - 1; comparing
    // sizes catches it.
    if (std::ssize(PageRows) != PageCount) return false;
    for (int index = 0; index < PageCount; ++index) {
        // Page values are taken to run from 0 without gaps, the same numbering PopupFrame uses to
        // index pageRoots_. A duplicated row gives a count of 2, a forgotten one 0.
        if (std::ranges::count(PageRows, static_cast<Page>(index), &PageRow::page) != 1) return false;
    }
    return true;
}
static_assert(RowsCoverEveryPage(), "Give each page one row in PageRows.");

/// The row of that page.
constexpr const PageRow& RowOf(Page page) {
    // The result is dereferenced unchecked, so the argument must be a real page and not a number
    // cast from outside the range.
    return *std::ranges::find(PageRows, page, &PageRow::page);
}

inline HudPage& PopupPages::operator[](Page page) {
    return RowOf(page).of(*this);
}

}  // namespace Quorvel::UI
