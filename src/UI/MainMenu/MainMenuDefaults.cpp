// The title menu's elements, which its authored layout places and styles.

#include <fmt/format.h>

#include "Base/Errors.h"
#include "Engine/Scene/SceneOwner.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Kit/ScreenBinder.h"
#include "UI/MainMenu/MainMenuView.h"

namespace Quorvel::UI {
namespace {

/// Creates the menu's elements, from back to front, and hands the view its references.
class MenuBuilder {
public:
    MenuBuilder(MainMenuView& view, HudHost& hud) : view_(view), root_(view.Object()), ui_(hud) {}

    // The order of the calls is the drawing order, so the sky must come first, or it would cover
    // what was made before it. The promise is fixed text, while both save status labels get none
    // here.
    void Build() {
        AddSky();
        AddHeader();
        AddTitle();
        AddEntrance();
        AddLibrary();
        AddCards();
        view_.progressPromise =
            ui_.Label(root_, "Menu progress promise", "Your shop keeps its progress. Come and go as you like.");
        view_.saveStatus = ui_.Label(root_, "Menu save status");
        view_.longSaveStatus = ui_.Label(root_, "Menu long save status");
    }

private:
    void AddSky() {
        // Lets the menu's background take presses, so that one between the buttons ends at the
        // menu.
        root_.GetOrAdd<Image>().SetRaycastTarget(true);
        for (const char* part : {"Upper atmosphere", "Lower atmosphere", "Top rule", "Bottom rule"}) {
            ui_.Box(root_, part);
        }
        for (int star = 0; star < MainMenuView::StarCount; ++star) {
            // The index ties the name to the slot: the box "A little magic 0" is stars[0].
            view_.stars[star] = ui_.Box(root_, fmt::format("A little magic {}", star)).Get<Image>();
        }
    }

    void AddHeader() {
        // This name recurs in the library caption and on the help card, so it marks one element
        // only together with its parent.
        AddIcon(root_, "Book icon");
        ui_.Label(root_, "Menu wordmark", "VAZIZEZAV & CO.");
        // The title is empty because the gear, made as the button's child below, takes its place.
        view_.settingsButton = AddButton("MainMenuSettingsButton", "");
        AddIcon(view_.settingsButton->Object(), "Settings gear");
        view_.masterButton = AddButton("MainMenuMasterButton", "SHOP MANAGER");
        view_.worldMapButton = AddButton("MainMenuWorldMapButton", "WORLD MAP");
    }

    void AddTitle() {
        ui_.Label(root_, "Menu eyebrow", "A QUIET PLACE FOR BIG IDEAS");
        // Made before the title so that it lies behind it. Both carry the same text, so a change
        // to one needs the same change in the other.
        ui_.Label(root_, "Menu title shadow", "QUORVEL");
        ui_.Label(root_, "Menu title", "QUORVEL");
        ui_.Label(root_, "Menu promise", "Grow something magical.\nBuild a shop that feels like yours.");
    }

    void AddEntrance() {
        ui_.Box(root_, "Enter shop shadow");
        // Built without AddButton, which hands back the button alone, because the view keeps this
        // button's label too.
        const LabelledButton play = ui_.Button(root_, "MainMenuPlayButton", "ENTER YOUR SHOP", [] {});
        ui_.Box(play.Object(), "Enter shop glint");
        view_.playButton = play.button;
        view_.playLabel = play.label;

        UiRect& frame = ui_.MenuFrame(root_, "Your shop is waiting");
        view_.greeting = ui_.Label(frame, "Welcome message", "Welcome, shopkeeper.");
        view_.progress = ui_.Label(frame, "Shop progress");
    }

    void AddLibrary() {
        UiRect& window = ui_.MenuFrame(root_, "The library window");
        ui_.Box(window, "Library gilding");
        // Made after the gilding, and so in front of it.
        view_.libraryImage = ui_.Picture(window, "Living scriptorium");

        UiRect& caption = ui_.MenuFrame(root_, "Library caption");
        AddIcon(caption, "Book icon");
        ui_.Label(caption, "Library caption title", "A LITTLE MAGIC, EVERY DAY");
        ui_.Label(caption, "Library caption detail", "From your first potion to enchanted discoveries.");
    }

    void AddCards() {
        // The icon callbacks may capture by reference, as AddCard calls them before it returns.
        view_.teamButton = AddCard("MainMenuManagersButton", "MEET YOUR CREW",
                                   "Find helpful hands for every job.\nManage your team and their magic.",
                                   [&](UiRect& card) { AddWizard(card); });
        view_.boutiqueButton = AddCard("MainMenuBoutiqueButton", "MAKE IT YOURS",
                                       "Give your rooms a new look.\nBrowse themes and optional boosts.",
                                       [&](UiRect& card) { AddIcon(card, "Boutique icon"); });
        view_.helpButton = AddCard("MainMenuHelpButton", "A HELPING HAND",
                                   "New around here? Take a quick tour\nor find your way around the shop.",
                                   [&](UiRect& card) { AddIcon(card, "Book icon"); });
    }

    // The shadow is made first and under the root, so that it lies behind the button; it is named
    // after it, as in "MainMenuHelpButton shadow". All the other parts are children of the button
    // and so move with it. Their names are the same on each card, so look them up from the card
    // and not from the root.
    Button* AddCard(const std::string& name, std::string_view title, std::string_view copy,
                    const std::function<void(UiRect&)>& addIcon) {
        ui_.Box(root_, name + " shadow");
        // The button's own title stays empty, because the card brings its texts as separate
        // labels.
        Button* button = AddButton(name, "");
        UiRect& card = button->Object();
        ui_.Box(card, "Card accent");
        ui_.Box(card, "Icon plaque");
        // Called after the plaque is made, so that the icon lies in front of it.
        addIcon(card);
        ui_.Label(card, "Card title", title);
        ui_.Label(card, "Card description", copy);
        ui_.Label(card, "Card invitation", "OPEN  >");
        return button;
    }

    /// The crew's card shows a wizard from the tile atlas, or a book without one.
    void AddWizard(UiRect& card) {
        // The choice is made once, while authoring: an atlas added later does not turn the book
        // into the wizard.
        if (!root_.Scene().Assets().LoadTexture(Presentation::PixelWorkshop::AtlasResource)) {
            return AddIcon(card, "Book icon");
        }
        ui_.Picture(card, "Friendly wizard");
    }

    /// The view wires its buttons when it is initialized.
    Button* AddButton(std::string_view name, std::string_view title) {
        return ui_.Button(root_, name, title, [] {}).button;
    }

    // Makes a plain box; which icon it stands for is carried by the name alone.
    void AddIcon(UiRect& parent, std::string_view name) { ui_.Box(parent, name); }

    MainMenuView& view_;
    UiRect& root_;
    ScreenBinder ui_;
};

}  // namespace

// Checks everything before it changes anything, so a refused call leaves the object as it was and
// can be repeated once the cause is gone. It needs a view without a root or children, and a
// HudHost among its parents, through which the builder makes the elements.
void MainMenuView::CreateDefaultLayout() {
    if (Scene().IsPlaying()) {
        throw InvalidOperationException("CreateDefaultLayout is an explicit editor authoring action.");
    }
    // One leftover child is enough to refuse, even with no root set, since building would mix new
    // elements with old ones.
    if (root || !Object().Children().empty()) {
        throw InvalidOperationException(
            "The view already has a layout. Edit its existing children instead of regenerating it.");
    }
    HudHost* hud = Object().GetInParents<HudHost>();
    if (!hud) throw InvalidOperationException("Put the title menu under its screen before creating its layout.");
    root = Object();
    // The builder lasts for this statement alone; what stays are the elements and the references
    // that it wrote into the view.
    MenuBuilder(*this, *hud).Build();
}

}  // namespace Quorvel::UI
