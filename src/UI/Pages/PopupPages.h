#pragma once

#include <array>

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

    HudPage& operator[](Page page) {
        const std::array<HudPage*, PageCount> inOrder{&station,  &managers, &goals,    &flow,     &journal, &orders,
                                                      &workshop, &recipes,  &boutique, &settings, &cloud,   &decorate};
        return *inOrder[static_cast<int>(page)];
    }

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

}  // namespace Quorvel::UI
