/*
 * Shows the managers as cards, a page at a time, and hires or casts through the app. Bind creates
 * all cards, Initialize then cuts their portraits from one atlas, and Refresh fills only the cards
 * of the page in page_. ReadinessOf turns a manager's definition and state into the headline,
 * button caption and timer share that RefreshCard writes. Turning a page changes page_ and asks
 * the HUD for a refresh, which shows the new cards.
 */
#include "UI/Pages/ManagersPage.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Base/Utf8.h"
#include "Core/Economy.h"
#include "Engine/Scene/SceneOwner.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;
using Presentation::PixelWorkshop;

// Whole division: 10 managers at 2 a page make 5 pages. A count that is no multiple of
// CardsPerPage would leave the last managers without a page.
constexpr int PageTotal = Economy::ManagerCount / ManagersPage::CardsPerPage;

struct DepartmentStyle {
    std::string_view name;
    std::string_view work;
};

// The department's numeric value is the index, so the entries must stay in the enum's order and a
// new department needs its own entry. The array is static, which keeps the returned reference
// valid.
const DepartmentStyle& StyleOf(Core::Department department) {
    static constexpr std::array<DepartmentStyle, 3> Styles{{
        {"PRODUCTION", "ingredient gathering"},
        {"CRAFTING & DELIVERY", "crafting & delivery"},
        {"RETAIL", "shop sales"},
    }};
    return Styles[static_cast<int>(department)];
}

// Tiles are numbered from the left and from the top row, while the region's y is counted from the
// bottom edge. In an atlas 128 wide there are 8 columns, so tile 10 lies in column 2 of row 1: x
// is 32 and y is the height minus 32.
std::shared_ptr<Sprite> CutPortrait(const std::shared_ptr<Texture>& atlas, int portraitIndex) {
    constexpr int Edge = 16;
    // The remainder brings a portrait index past the last manager back into range: with 10
    // managers, 12 becomes 2.
    const int tile = PixelWorkshop::ManagerPortraitTile(portraitIndex % Economy::ManagerCount);
    const int columns = atlas->Width() / Edge;
    const RectInt region{tile % columns * Edge, atlas->Height() - tile / columns * Edge - Edge, Edge, Edge};
    return std::make_shared<Sprite>(Sprite{.name = "Manager portrait", .texture = atlas, .region = region});
}

/// Where a manager stands between being hired and casting again.
struct Readiness {
    std::string headline;
    std::string action;
    double timerShare = 0;
    bool ready = false;
};

// The order of the tests matters. Time left on a spell is checked before the cooldown because both
// can be running at once, and the card should then read as active. The bar empties during a spell
// and fills during a cooldown: with 30 of 120 seconds left to wait, the share is 1 - 0.25 = 0.75.
Readiness ReadinessOf(const Core::ManagerDefinition& manager, const Core::ManagerState& state) {
    if (!state.hired) {
        return {"Permanent recruit",
                manager.gemCost > 0 ? fmt::format("Unlock {} gems", manager.gemCost) : "Hire free"};
    }
    if (state.activeRemaining > 0) {
        return {"Active · " + FormatDuration(state.activeRemaining), "Active",
                state.activeRemaining / manager.duration};
    }
    if (state.cooldownRemaining > 0) {
        return {"Ready in " + FormatDuration(state.cooldownRemaining), "Recharging",
                1 - state.cooldownRemaining / manager.cooldown};
    }
    return {"Ready to cast", fmt::format("Cast {}×", Decimals(manager.boostMultiplier, 1)), 1, true};
}

std::string CooldownLine(const Core::ManagerDefinition& manager, const Core::ManagerState& state) {
    // During a spell the headline shows the spell's time, so this line gives the cooldown left.
    // Otherwise it gives the full length, as the headline already counts down the wait.
    if (state.activeRemaining > 0) return "Cooldown · " + FormatDuration(state.cooldownRemaining);
    return Decimals(manager.cooldown, 0) + "s cooldown";
}

std::string AccessBadge(const Core::ManagerDefinition& manager, bool hired) {
    // Tested before hired, so a manager without a gem price reads FREE even after being hired.
    if (manager.gemCost == 0) return "FREE";
    return hired ? "HIRED" : fmt::format("{} gems", manager.gemCost);
}

}  // namespace

void ManagersPage::Bind(ScreenBinder& ui, UiRect& root) {
    summary_ = &ui.Label(root, "Team collection");
    const auto openBoutique = [this] { Hud().OpenPage(Page::Boutique); };
    ui.Button(root, "ManagerGemsButton", "GET GEMS", openBoutique);
    ui.Label(root, "Team introduction", "Hire once. Keep the bonus. Cast when ready.");
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) BindCard(ui, root, manager);

    previous_ = ui.Button(root, "ManagerPreviousButton", "PREVIOUS", [this] { ShowManagerPage(page_ - 1); });
    pager_ = &ui.Label(root, "Manager page");
    next_ = ui.Button(root, "ManagerNextButton", "NEXT", [this] { ShowManagerPage(page_ + 1); });
    ui.Label(root, "Manager stacking note", "Passive bonuses add. Strongest spell per department applies.");
}

void ManagersPage::BindCard(ScreenBinder& ui, UiRect& root, int manager) {
    const Core::ManagerDefinition& definition = Economy::ManagerDefinitions[manager];
    UiRect& frame = ui.Frame(root, fmt::format("Manager card {}", manager));
    ui.Box(frame, "Department accent");
    ui.Box(frame, "Portrait backing");

    // Refresh and Initialize reach the elements through these pointers, so both need Bind to have
    // run.
    ManagerCard& card = cards_[manager];
    card.root = &frame;
    card.portrait = ui.Box(frame, "Manager portrait").Get<Image>();
    ui.Label(frame, "Manager name", Utf8::ToUpper(definition.name));
    card.role =
        &ui.Label(frame, "Manager role", fmt::format("{} · {}", definition.title, StyleOf(definition.department).name));
    card.passive = &ui.Label(frame, "Permanent bonus");
    card.spell = &ui.Label(frame, "Active boost");
    card.badge = &ui.Label(frame, "Manager access");
    card.status = &ui.Label(frame, "Manager status");
    // The manager's index is captured by value, so each button keeps its own after the loop in
    // Bind ends.
    const auto act = [this, manager] { HireOrCast(manager); };
    card.action = ui.Button(frame, fmt::format("Manager{}Button", manager), "", act);
    card.timerTrack = &ui.Box(frame, "Spell timer track");
    card.timer = &ui.Box(frame, "Spell timer");
}

void ManagersPage::Initialize() {
    const std::shared_ptr<Texture> atlas = Hud().Scene().Assets().LoadTexture(PixelWorkshop::AtlasResource);
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        Image& portrait = *cards_[manager].portrait;
        // Without an atlas the image is switched off and the rest of the card still works.
        portrait.SetEnabled(atlas != nullptr);
        if (atlas) portrait.SetSprite(CutPortrait(atlas, Economy::ManagerDefinitions[manager].portraitIndex));
    }
}

void ManagersPage::ShowManagerPage(int page) {
    // Clamping makes a step past either end harmless: -1 becomes 0, and 5 becomes 4 when there are
    // 5 pages.
    page_ = std::clamp(page, 0, PageTotal - 1);
    Hud().Refresh();
}

void ManagersPage::HireOrCast(int manager) const {
    // Whether to hire or cast is decided at the press, from the state at that moment, so one
    // listener serves both.
    App().Act(Hud().Game().State().managers[manager].hired ? Verbs::Boost : Verbs::Hire, manager);
}

void ManagersPage::Refresh(const Economy& game) {
    summary_->SetText(game.IsShopOpen() ? fmt::format("{}/{} hired · {} gems", game.CountManagers(),
                                                      Economy::ManagerCount, Number(game.State().gems))
                                        : "Finish the tour to hire.");
    pager_->SetText(fmt::format("{} · {}/{}", page_ == 0 ? "FREE" : "GEMS", page_ + 1, PageTotal));
    previous_.SetInteractable(page_ > 0);
    next_.SetInteractable(page_ < PageTotal - 1);
    for (int manager = 0; manager < Economy::ManagerCount; ++manager) {
        // With two cards a page, managers 6 and 7 belong to page 3. Hidden cards keep their old
        // texts until their page is shown and refreshed.
        const bool shown = manager / CardsPerPage == page_;
        cards_[manager].root->SetActive(shown);
        if (shown) RefreshCard(game, manager);
    }
}

void ManagersPage::RefreshCard(const Economy& game, int manager) const {
    const Core::ManagerDefinition& definition = Economy::ManagerDefinitions[manager];
    const Core::ManagerState& state = game.State().managers[manager];
    const ManagerCard& card = cards_[manager];
    card.badge->SetText(AccessBadge(definition, state.hired));
    // Replaces the department that BindCard wrote with the manager's home room.
    card.role->SetText(fmt::format("{} · Home: {}", definition.title, RoomTabs[PixelWorkshop::ManagerRoom(manager)]));
    // The bonus is stored as a fraction: 0.15 is shown as +15%.
    card.passive->SetText(fmt::format("+{}% {} · always", Decimals(definition.passiveBonus * 100, 0),
                                      StyleOf(definition.department).work));
    card.spell->SetText(fmt::format("Spell · {}× speed for {}s", Decimals(definition.boostMultiplier, 1),
                                    Decimals(definition.duration, 0)));

    const Readiness readiness = ReadinessOf(definition, state);
    card.status->SetText(readiness.headline + "\n" + CooldownLine(definition, state));
    card.status->SetColor(readiness.ready ? Palette().mint : Palette().muted);
    card.action.SetText(readiness.action);
    // The economy decides whether the button works; readiness only supplies its caption and the
    // colour of the status.
    card.action.SetInteractable(state.hired ? game.CanActivateManager(manager) : game.CanHireManager(manager));
    // The width is taken from the track, so the bar follows the layout's size. The clamp keeps it
    // inside the track if the remaining time exceeds the defined length.
    card.timer->SetWidth(card.timerTrack->Size().x * static_cast<float>(std::clamp(readiness.timerShare, 0.0, 1.0)));
}

PageHeading ManagersPage::Heading(const Economy& /*game*/) const {
    return {"MANAGERS", "10 helpers · 2 free · 8 gem unlocks"};
}

}  // namespace Quorvel::UI
