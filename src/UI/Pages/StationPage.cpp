/*
 * Shows the current station through one of two groups: the operating one, with rates, upgrades and
 * actions, or the new product one, with its unlock price. Bind makes both, Initialize then saves
 * the counter's picture, and Refresh picks the group and fills it. For an open station a new
 * StationReport supplies the figures, which WriteClassic or WriteGlass puts into the layout in
 * use. Callbacks ask for Station() when pressed, not when bound. The bulk buttons, the report and
 * the upgrade action share bulkAmount_, so the figures shown and the purchase use the same amount.
 */
#include "UI/Pages/StationPage.h"

#include <fmt/format.h>

#include "Application/ShopApp.h"
#include "Base/Utf8.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Overlays/ShopExperienceHud.h"
#include "UI/Pages/StationReport.h"
#include "UI/Shared/HudText.h"
#include "UI/Shared/StationFacts.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;
namespace ShopStations = Runtime::ShopStations;
using ShopStations::CraftRoom;
using ShopStations::ProducerRecipe;

// The amount also serves as the identity of the choice: RefreshBulkChoice highlights by comparing
// it, so no two choices may share one.
struct BulkChoice {
    int amount;
    const char* label;
};
constexpr std::array<BulkChoice, 3> BulkChoices{{{1, "1×"}, {10, "10×"}, {Economy::AllAffordable, "MAX"}}};

/// For a text that the glass layout need not have.
void Write(Text* text, std::string_view words) {
    if (text) text->SetText(words);
}

/// The glass layout's own texts speak only of a working station, and keep no old figure while hidden.
void SetGlassStationTextVisible(Text* text, bool visible) {
    // A text shown again may still be blank from when it was hidden, so the new words must be
    // written after this call.
    if (!text) return;
    text->Object().SetActive(visible);
    if (!visible) text->SetText("");
}

}  // namespace

void StationPage::Bind(ScreenBinder& ui, UiRect& root) {
    BindOperating(ui, root);
    BindLocked(ui, root);
}

void StationPage::BindOperating(ScreenBinder& ui, UiRect& root) {
    UiRect& group = ui.Rect(root, "Operating station");
    operating_ = &group;
    goods_ = ui.Box(group, "Station goods").Get<Image>();
    rate_ = &ui.Label(group, "Selected rate");
    inventory_ = &ui.Label(group, "Selected inventory");
    hint_ = &ui.Label(group, "Bottleneck hint");
    // bulk_ and BulkChoices are matched by index here and in RefreshBulkChoice, so bulk_ must not
    // be the longer one.
    for (int index = 0; index < std::ssize(bulk_); ++index) {
        // A copy, because the callback outlives this pass of the loop. Pressing only records the
        // amount; colours and prices follow at the next Refresh.
        const BulkChoice choice = BulkChoices[index];
        bulk_[index] = ui.Button(group, fmt::format("Bulk{}Button", index), choice.label,
                                 [this, choice] { bulkAmount_ = choice.amount; });
    }
    // The caption starts empty and is written by whichever layout writer runs. bulkAmount_ is read
    // at the press, so the latest choice counts.
    upgrade_ = ui.Button(group, "UpgradeButton", "", [this] { App().Act(Verbs::Upgrade, Station(), bulkAmount_); });
    effect_ = &ui.Label(group, "Upgrade effect");
    milestoneTrack_ = &ui.Box(group, "Milestone track");
    milestoneFill_ = &ui.Box(group, "Milestone fill");
    nextMilestone_ = &ui.Label(group, "Next milestone");
    BindActions(ui, group);
}

void StationPage::BindActions(ScreenBinder& ui, UiRect& group) {
    haste_ = ui.Button(group, "TapButton", "HASTE", [this] { App().Act(Verbs::Tap, Station()); });
    // Each kind of station has its own use for one place.
    research_ =
        ui.Button(group, "ResearchButton", "", [this] { App().Act(Verbs::Research, ProducerRecipe(Station())); });
    // Bound for all stations, but RefreshActions shows it only where CraftRoom is not negative, so
    // OpenWorkshop gets a real room.
    workshop_ = ui.Button(group, "WorkshopButton", "RECIPES & SPECIALIZATION",
                          [this] { Hud().OpenWorkshop(CraftRoom(Station())); });
    counterNote_ = &ui.Label(group, "Counter note", "Every workshop delivers to this counter.");
}

void StationPage::BindLocked(ScreenBinder& ui, UiRect& root) {
    UiRect& group = ui.Rect(root, "New product");
    locked_ = &group;
    lockedGoods_ = ui.Box(group, "New product goods").Get<Image>();
    ui.Label(group, "New product heading", "NEW PRODUCT");
    lockedDescription_ = &ui.Label(group, "New product description");
    lockedRequirements_ = &ui.Label(group, "New product requirements");
    unlock_ =
        ui.Button(group, "UnlockButton", "", [this] { App().Act(Verbs::Unlock, UnlockRecipeForStation(Station())); });
    ui.Label(group, "Expansion note", "Automatic crafting and delivery.\nKeeps working while you visit other rooms.");
}

void StationPage::Initialize() {
    // Must run before the first Refresh: ShowGoods overwrites this image, and the sprite it was
    // bound with would be lost as the fallback.
    counterGoods_ = goods_->GetSprite();
}

void StationPage::Refresh(const Economy& game) {
    const bool open = StationOpen(game, Station());
    const ShopVuruvovGlassLayout* glass = Hud().GlassLayout();
    operating_->SetActive(open);
    locked_->SetActive(!open);
    // Only the picture of the group about to be seen is updated.
    ShowGoods(open ? *goods_ : *lockedGoods_);
    if (glass) {
        // This comes before the report is written, since closing a station blanks these texts and
        // opening it relies on WriteGlass to fill them again. Null entries are skipped by the
        // helper.
        for (const auto& text : {glass->stationLevel, glass->stationCost, glass->stationGain, glass->stationRateLabel,
                                 glass->stationMilestoneTitle}) {
            SetGlassStationTextVisible(text, open);
        }
    }
    // The operating group keeps its old words while hidden; they are rewritten on the first
    // refresh after the station opens.
    if (!open) return RefreshLocked(game);

    const StationReport report(game, Station(), bulkAmount_);
    inventory_->SetText(report.Inventory());
    upgrade_.SetInteractable(report.CanUpgrade());
    // The fill is a share of the track's current width: a track 200 wide at a progress of 0.25
    // gives 50. Reading the width each time keeps the bar right when the layout resizes.
    milestoneFill_->SetWidth(milestoneTrack_->Size().x * report.MilestoneProgress());
    glass ? WriteGlass(report, *glass) : WriteClassic(report);
    RefreshBulkChoice();
    RefreshActions(game);
}

PageHeading StationPage::Heading(const Economy& game) const {
    const std::string title = StationTitle(game, Station());
    if (!StationOpen(game, Station())) {
        // The recipe number indexes the table directly, so each station that can be closed needs a
        // valid unlock recipe.
        return {title, "NEW PRODUCT · " + Utf8::ToUpper(Economy::Recipes[UnlockRecipeForStation(Station())].category)};
    }
    const ShopVuruvovGlassLayout* glass = Hud().GlassLayout();
    // The subtitle is hidden only when the glass layout has a level text of its own; a glass
    // layout without one still shows it.
    return {title, StationReport(game, Station(), bulkAmount_).Subtitle(), !glass || !glass->stationLevel};
}

void StationPage::ShowGoods(Image& picture) const {
    const int room = Core::StationAt(Station()).craftRoom;
    const auto* experience = Hud().Object().Get<ShopExperienceHud>();
    // A negative craftRoom means there is no product icon to index, so the sign is tested first.
    // Such stations, and a HUD without the experience component, get the sprite saved in
    // Initialize.
    picture.SetSprite(room >= 0 && experience ? experience->productIcons[room] : counterGoods_);
}

void StationPage::RefreshBulkChoice() const {
    const ShopUiPalette& palette = Palette();
    for (int index = 0; index < std::ssize(bulk_); ++index) {
        // With an amount that matches none of the choices, no button would be highlighted.
        const bool chosen = BulkChoices[index].amount == bulkAmount_;
        bulk_[index].SetText(BulkChoices[index].label);
        bulk_[index].Paint(chosen ? palette.lilac : palette.raised, chosen ? palette.ink : palette.paper);
    }
}

void StationPage::RefreshActions(const Economy& game) const {
    const int recipe = ProducerRecipe(Station());
    haste_.SetText("HASTE");
    haste_.SetInteractable(game.IsShopOpen());
    workshop_.SetActive(CraftRoom(Station()) >= 0);
    counterNote_->Object().SetActive(Station() == ShopStations::Counter);
    research_.SetActive(recipe >= 0);
    research_.SetInteractable(game.CanResearchRecipe(recipe));
    // Stations without a producer recipe stop here, because the number is used as an index below.
    // Their research button was already hidden above.
    if (recipe < 0) return;
    // At the top level there is no next step to describe, so the caption carries neither gain nor
    // cost.
    if (game.State().recipes[recipe].researchLevel >= Economy::MaxResearchLevel) {
        return research_.SetText("RECIPE MASTERED");
    }
    // The multiplier is turned into a gain in percent: 1.25 becomes (1.25 - 1) * 100 = 25, shown
    // as "RESEARCH +25%".
    research_.SetText(fmt::format("RESEARCH +{}%\n{} essence",
                                  Decimals((game.NextResearchMultiplier(recipe) - 1) * 100, 0),
                                  game.ResearchCost(recipe)));
}

void StationPage::WriteClassic(const StationReport& report) const {
    const std::string shortfall = report.Shortfall();
    rate_->SetText(report.Rate(" → ") + " / sec");
    // A shortfall takes precedence over the station's limit, and the limit fills the line
    // otherwise.
    hint_->SetText(shortfall.empty() ? report.Limit() : shortfall);
    upgrade_.SetText(report.PricedUpgradeLabel());
    effect_->SetText(report.UpgradeEffect());
    nextMilestone_->SetText(report.MilestoneLine());
}

void StationPage::WriteGlass(const StationReport& report, const ShopVuruvovGlassLayout& glass) const {
    const std::string shortfall = report.Shortfall();
    rate_->SetText(report.Rate("  →  "));
    hint_->SetText(shortfall);
    // Unlike the classic layout, this one has no fallback text, so an empty hint is hidden rather
    // than left as a gap.
    hint_->Object().SetActive(!shortfall.empty());
    // With a separate cost text the button leaves the price out; without one the price has to stay
    // in the caption or it would appear nowhere.
    upgrade_.SetText(glass.stationCost ? report.UpgradeLabel() : report.PricedUpgradeLabel());
    effect_->Object().SetActive(false);
    nextMilestone_->SetText(report.MilestoneReward());

    Write(glass.stationLevel, report.Level());
    Write(glass.stationCost, report.Price());
    Write(glass.stationGain, report.Gain());
    Write(glass.stationRateLabel, report.RateCaption());
    Write(glass.stationMilestoneTitle, report.MilestoneTitle());
    // The coin is optional, and it is switched back on as well as off, because the same button
    // serves capped and uncapped stations.
    if (SceneObject* coin = upgrade_.Object().Child("Coin")) coin->SetActive(!report.IsCapped());
}

void StationPage::RefreshLocked(const Economy& game) const {
    const int recipe = UnlockRecipeForStation(Station());
    // Formatted once, so the requirement line and the button show the same price.
    const std::string price = Number(game.RecipeUnlockCost(recipe));
    lockedDescription_->SetText(
        fmt::format("Make {}.\nGather, craft and deliver automatically.", game.ProductName(recipe)));
    lockedRequirements_->SetText(fmt::format("{}\nUnlock: {} g", UnlockRequirement(game, recipe), price));
    unlock_.SetText(fmt::format("UNLOCK · {} g", price));
    // The button stays visible with its price even when the recipe cannot be unlocked yet; it just
    // does not respond.
    unlock_.SetInteractable(game.CanUnlockRecipe(recipe));
}

}  // namespace Quorvel::UI
