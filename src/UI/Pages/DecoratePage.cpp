/*
 * Lets the player try a theme and a decoration on one room and apply them together. BeginDraft
 * copies the room's current look into the draft; the choice buttons change only that draft, and
 * the game is not touched until ApplyRoomStyle. Each Refresh rewrites labels, colours and button
 * states from the draft and the economy, while the picture is rendered again only when it is
 * marked dirty. Bind must come before Refresh, and Initialize before the first render.
 */
#include "UI/Pages/DecoratePage.h"

#include <fmt/format.h>

#include <algorithm>

#include "Application/ShopApp.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Gameplay/FloorPicture.h"
#include "UI/Shared/ShopRooms.h"

namespace Quorvel::UI {
namespace {

using Core::Economy;

constexpr std::array<std::string_view, TabPair::Count> TabTitles{"ROOM THEMES", "DECORATIVE FEATURES"};
// Rounds up, so a part-filled last page counts: ten decorations at four a page would give (10 + 3)
// / 4 = 3.
constexpr int DecorPageTotal = (Economy::DecorCount + DecoratePage::DecorPerPage - 1) / DecoratePage::DecorPerPage;
constexpr Color DraftedDecor = Color::Hex(0x695481);

/// The one swatch on which a paper label could not be read.
constexpr int BrightTheme = 3;

// Shown only for a theme that is neither owned nor drafted. Any index but 1 and 2 gets the bundle
// text.
std::string ThemeSource(int theme) {
    if (theme == 1) return "EARN · 6 ORDERS";
    return theme == 2 ? "EARN · FINISH THE TOUR" : "CRYSTAL PALACE BUNDLE";
}

// The order of the tests matters: 9 passes both, so the higher bound goes first, and the table of
// order targets is read only below 6.
std::string DecorSource(int decor) {
    if (decor >= 8) return "STARGAZER BUNDLE";
    if (decor >= 6) return "CRYSTAL PALACE BUNDLE";
    return fmt::format("EARN · {} ORDERS", Economy::DecorOrderTargets[decor]);
}

// A drafted choice says so even when it is owned; the others show ownership or where to get them.
std::string ChoiceLabel(const std::string& name, bool drafted, bool owned, const std::string& source) {
    if (drafted) return name + "\nPREVIEWING";
    return name + "\n" + (owned ? "OWNED" : source);
}

}  // namespace

void DecoratePage::Bind(ScreenBinder& ui, UiRect& root) {
    previewHeading_ = &ui.Label(root, "Room preview heading");
    UiRect& frame = ui.Frame(root, "Room preview frame");
    previewImage_ = &ui.Picture(frame, "Room decoration preview");
    description_ = &ui.Label(root, "Room preview description");
    ui.Button(root, "DecorateBundlesButton", "COSMETIC BUNDLES  >", [this] { Hud().OpenCosmeticBundles(); });

    for (int tab = 0; tab < TabPair::Count; ++tab) {
        const auto choose = [this, tab] { tabs_.chosen = tab; };
        tabs_.buttons[tab] = ui.Button(root, fmt::format("DecorateTab{}Button", tab), TabTitles[tab], choose);
    }
    for (int tab = 0; tab < TabPair::Count; ++tab) {
        tabs_.panels[tab] = &ui.Rect(root, fmt::format("Decoration choices {}", tab));
    }
    BindThemes(ui, *tabs_.panels[0]);
    BindDecor(ui, *tabs_.panels[1]);

    status_ = &ui.Label(root, "Room style status");
    apply_ = ui.Button(root, "ApplyRoomStyleButton", "APPLY TO THIS ROOM", [this] { ApplyRoomStyle(); });
}

void DecoratePage::BindThemes(ScreenBinder& ui, UiRect& panel) {
    for (const int theme : ThemeOrder) {
        // Pairs the theme with whatever decoration is drafted at the time of the press, since
        // draftDecor_ is read through this and not captured by value.
        const auto choose = [this, theme] { Draft(theme, draftDecor_); };
        // Buttons are made in ThemeOrder but stored by theme number, which is how RefreshThemes
        // finds them; a theme missing from ThemeOrder would keep an unbound slot.
        themeChoices_[theme] = ui.Button(panel, fmt::format("RoomTheme{}Button", theme), "", choose);
        ui.Box(themeChoices_[theme].Object(), "Theme swatch");
    }
    ui.Label(panel, "Room theme guidance",
             "Earn Cozy Apothecary in the opening tour and Vuruvov Library\n"
             "through orders. Crystal Palace is an optional gem bundle.");
}

void DecoratePage::BindDecor(ScreenBinder& ui, UiRect& panel) {
    for (int decor = 0; decor < Economy::DecorCount; ++decor) {
        const auto choose = [this, decor] { Draft(draftTheme_, decor); };
        decorChoices_[decor] = ui.Button(panel, fmt::format("RoomDecor{}Button", decor), "", choose);
    }
    const auto turn = [this](int step) {
        // The clamp makes a step past either end stay on that page.
        return [this, step] { decorPage_ = std::clamp(decorPage_ + step, 0, DecorPageTotal - 1); };
    };
    previous_ = ui.Button(panel, "DecorPreviousButton", "<", turn(-1));
    pageLabel_ = &ui.Label(panel, "Decor page");
    next_ = ui.Button(panel, "DecorNextButton", ">", turn(1));
    rewardProgress_ = &ui.Label(panel, "Order decoration reward progress");
}

void DecoratePage::Initialize() {
    // RenderPreview uses preview_ without a test, so this has to run before a refresh that finds
    // the draft dirty.
    preview_.emplace(Hud().Scene().Assets().LoadTexture(Presentation::PixelWorkshop::AtlasResource));
    previewImage_->SetTexture(preview_->Texture());
}

void DecoratePage::BeginDraft(int room) {
    room_ = room;
    Draft(Hud().Game().GetRoomTheme(room), Hud().Game().GetRoomDecor(room));
    tabs_.chosen = 0;
    // Opens the page that holds the current decoration, so it has to follow Draft. At four a page,
    // say, decoration 5 gives 5 / 4 = 1, the second page.
    decorPage_ = draftDecor_ / DecorPerPage;
}

void DecoratePage::Draft(int theme, int decor) {
    draftTheme_ = theme;
    draftDecor_ = decor;
    previewDirty_ = true;
}

void DecoratePage::ApplyRoomStyle() const {
    // On refusal the popup stays open and the draft is kept.
    if (!App().ApplyRoomStyle(room_, draftTheme_, draftDecor_)) return;
    Hud().RequestFloorRedraw();
    Hud().ClosePopup();
}

void DecoratePage::Refresh(const Economy& game) {
    previewHeading_->SetText(fmt::format("ROOM PREVIEW  /  {}", RoomTabs[room_]));
    tabs_.Refresh(Palette());
    RefreshThemes(game);
    RefreshDecor(game);
    RefreshVerdict(game);
    if (std::exchange(previewDirty_, false)) RenderPreview(game);
}

void DecoratePage::RefreshThemes(const Economy& game) const {
    const ShopUiPalette& palette = Palette();
    for (int theme = 0; theme < Economy::ThemeCount; ++theme) {
        const bool drafted = theme == draftTheme_;
        const LabelledButton& choice = themeChoices_[theme];
        choice.SetText(ChoiceLabel(Economy::ThemeNames[theme], drafted, game.OwnsTheme(theme), ThemeSource(theme)));
        choice.Paint(drafted ? ThemeSwatches[theme] : palette.raised,
                     drafted && theme == BrightTheme ? palette.ink : palette.paper);
    }
}

void DecoratePage::RefreshDecor(const Economy& game) const {
    for (int decor = 0; decor < Economy::DecorCount; ++decor) {
        const bool drafted = decor == draftDecor_;
        const LabelledButton& choice = decorChoices_[decor];
        // Each decoration has its own button; those of other pages are switched off.
        choice.SetActive(decor / DecorPerPage == decorPage_);
        choice.SetFill(drafted ? DraftedDecor : Palette().raised);
        choice.SetText(ChoiceLabel(Economy::DecorNames[decor], drafted, game.OwnsDecor(decor), DecorSource(decor)));
    }
    pageLabel_->SetText(fmt::format("{} / {}", decorPage_ + 1, DecorPageTotal));
    previous_.SetInteractable(decorPage_ > 0);
    next_.SetInteractable(decorPage_ + 1 < DecorPageTotal);

    // A target of 0 or less means that no order reward is left.
    const int target = game.NextDecorOrderTarget();
    rewardProgress_->SetText(
        target > 0 ? fmt::format("{} / {} orders · {}", game.State().completedOrders, target, game.NextDecorOrderName())
                   : "All order decorations collected!");
}

void DecoratePage::RefreshVerdict(const Economy& game) const {
    const bool themeOwned = game.OwnsTheme(draftTheme_);
    const bool owned = themeOwned && game.OwnsDecor(draftDecor_);
    const bool changed = draftTheme_ != game.GetRoomTheme(room_) || draftDecor_ != game.GetRoomDecor(room_);
    // Applying needs both items owned, a real difference from the room's present look and an open
    // shop.
    apply_.SetInteractable(owned && changed && game.IsShopOpen());

    std::string remark = "A little space that feels like you.";
    if (!owned) {
        // With both items locked, the theme's hint is the one shown.
        remark =
            themeOwned ? Economy::DecorUnlockDescription(draftDecor_) : Economy::ThemeUnlockDescription(draftTheme_);
        status_->SetText("Previewing a locked item · earn or unlock it to apply");
    } else {
        status_->SetText(changed ? "Only this room changes. Close to discard the preview."
                                 : "This is your room's current look.");
    }
    description_->SetText(
        fmt::format("{}\n{}\n\n{}", Economy::ThemeNames[draftTheme_], Economy::DecorNames[draftDecor_], remark));
}

void DecoratePage::RenderPreview(const Economy& game) {
    std::array<int, ViewRoomCount> themes{}, decor{};
    for (int room = 0; room < ViewRoomCount; ++room) {
        // Only the room being decorated takes the draft; the others keep what the game holds.
        themes[room] = room == room_ ? draftTheme_ : game.GetRoomTheme(room);
        decor[room] = room == room_ ? draftDecor_ : game.GetRoomDecor(room);
    }
    DressWorkshop(*preview_, game.State(), themes, decor);

    const FloorPicture picture(game);
    Presentation::RenderInputs inputs = picture.Inputs(room_);
    // Written over what FloorPicture gave, so the drafted theme is the one rendered.
    inputs.theme = draftTheme_;
    inputs.rawFill = inputs.stockFill = 0;
    preview_->Render(inputs);
}

PageHeading DecoratePage::Heading(const Economy& /*game*/) const {
    return {"MAKE THIS ROOM YOURS", fmt::format("{} · Preview, then apply your favourite look.", RoomNames[room_])};
}

}  // namespace Quorvel::UI
