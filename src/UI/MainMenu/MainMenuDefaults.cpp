// The title menu's first layout, which the authored look starts from.

#include <fmt/format.h>

#include "Base/Errors.h"
#include "Engine/Scene/Engine.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/Shared/ScreenBinder.h"
#include "UI/Shared/ShopUiIcons.h"

namespace Quorvel::UI {
namespace {

constexpr Color Shade = Color::Hex(0x171221);
constexpr int WizardTile = 100;

/// Creates the menu's elements, from back to front, and hands the view its references.
class MenuBuilder {
public:
    MenuBuilder(MainMenuView& view, HudHost& hud)
        : view_(view), root_(view.Object()), ui_(hud), palette_(hud.Palette()) {}

    void Build() {
        AddSky();
        AddHeader();
        AddTitle();
        AddEntrance();
        AddLibrary();
        AddCards();
        ui_.Label(root_, "Menu progress promise", "Your shop keeps its progress. Come and go as you like.",
                  {97, 937, 917, 23}, 15, palette_.menuSoft);
        view_.saveStatus = ui_.Label(root_, "Menu save status", "", {1053, 937, 466, 23}, 13, palette_.menuSoft,
                                     Typeface::Body, TextAlign::MiddleRight);
    }

private:
    void AddSky() {
        Image& night = root_.GetOrAdd<Image>();
        night.SetColor(palette_.menuNight);
        night.SetRaycastTarget(true);
        ui_.Box(root_, "Upper atmosphere", {0, 0, 1600, 708}, palette_.menuPlum);
        ui_.Box(root_, "Lower atmosphere", {0, 708, 1600, 292}, palette_.menuNight);
        ui_.Box(root_, "Top rule", {64, 22, 1472, 2}, palette_.menuEdge);
        ui_.Box(root_, "Bottom rule", {64, 973, 1472, 2}, palette_.menuEdge);
        for (int star = 0; star < MainMenuView::StarCount; ++star) {
            const float size = star % 3 == 0 ? 4 : 2;
            const Vec2 place(84 + 211 * star % 1428, 101 + 127 * star % 590);
            view_.stars[star] = ui_.Box(root_, fmt::format("A little magic {}", star), {place.x, place.y, size, size},
                                        palette_.menuRose)
                                    .Get<Image>();
        }
    }

    void AddHeader() {
        AddBook(root_, {96, 47}, 36, palette_.gold);
        ui_.Label(root_, "Menu wordmark", "VAZIZEZAV & CO.", {148, 48, 470, 28}, 19, palette_.paper, Typeface::Display);
        view_.settingsButton = AddButton("MainMenuSettingsButton", "", {1456, 43, 56, 56});
        AddIcon(view_.settingsButton->Object(), "Settings gear", "settings-cog", {12, 12}, 32, palette_.paper);
        view_.masterButton = AddButton("MainMenuMasterButton", "SHOP MANAGER", {1220, 43, 218, 56}, 15);
        view_.worldMapButton = AddButton("MainMenuWorldMapButton", "WORLD MAP", {980, 43, 222, 56}, 15);
    }

    void AddTitle() {
        ui_.Label(root_, "Menu eyebrow", "A QUIET PLACE FOR BIG IDEAS", {98, 126, 470, 23}, 13, palette_.menuRose);
        ui_.Label(root_, "Menu title shadow", "QUORVEL", {99, 169, 492, 184}, 64, Shade, Typeface::Display);
        ui_.Label(root_, "Menu title", "QUORVEL", {95, 165, 492, 184}, 64, palette_.gold, Typeface::Display);
        ui_.Label(root_, "Menu promise", "Grow something magical.\nBuild a shop that feels like yours.",
                  {99, 367, 465, 65}, 22, palette_.paper);
    }

    void AddEntrance() {
        ui_.Box(root_, "Enter shop shadow", {98, 461, 465, 82}, Shade);
        const LabelledButton play = ui_.Button(
            root_, "MainMenuPlayButton", "ENTER YOUR SHOP", {95, 454, 465, 82}, palette_.gold, [] {}, 25);
        ui_.Box(play.Object(), "Enter shop glint", {6, 5, 453, 3}, Color::Hex(0xFFE9B8));
        view_.playButton = play.button;
        view_.playLabel = play.label;

        UiRect& frame = ui_.MenuFrame(root_, "Your shop is waiting", {95, 562, 465, 116}, palette_.menuNight);
        view_.greeting = ui_.Label(frame, "Welcome message", "Welcome, shopkeeper.", {19, 14, 425, 30}, 20,
                                   palette_.menuRose, Typeface::Display);
        view_.progress = ui_.Label(frame, "Shop progress", "", {21, 53, 421, 48}, 16, palette_.menuSoft);
    }

    void AddLibrary() {
        UiRect& window = ui_.MenuFrame(root_, "The library window", {602, 119, 919, 560}, Color::Hex(0x1A1729));
        ui_.Box(window, "Library gilding", {7, 7, 905, 2}, palette_.gold);
        view_.libraryImage = ui_.Picture(window, "Living scriptorium", {10, 17, 900, 525});

        UiRect& caption = ui_.MenuFrame(root_, "Library caption", {971, 632, 503, 71}, palette_.menuCard);
        AddBook(caption, {16, 17}, 32, palette_.menuRose);
        ui_.Label(caption, "Library caption title", "A LITTLE MAGIC, EVERY DAY", {63, 12, 421, 26}, 17, palette_.gold,
                  Typeface::Display);
        ui_.Label(caption, "Library caption detail", "From your first potion to enchanted discoveries.",
                  {65, 41, 416, 19}, 13, palette_.paper);
    }

    void AddCards() {
        view_.teamButton = AddCard("MainMenuManagersButton", "MEET YOUR CREW",
                                   "Find helpful hands for every job.\nManage your team and their magic.",
                                   {95, 738, 456, 166}, palette_.mint, [&](UiRect& card) { AddWizard(card); });
        view_.boutiqueButton =
            AddCard("MainMenuBoutiqueButton", "MAKE IT YOURS",
                    "Give your rooms a new look.\nBrowse themes and optional boosts.", {573, 738, 456, 166},
                    palette_.menuRose, [&](UiRect& card) {
                        AddIcon(card, "Boutique icon", "shopping-bag", {25, 23}, 36, palette_.menuRose);
                    });
        view_.helpButton = AddCard("MainMenuHelpButton", "A HELPING HAND",
                                   "New around here? Take a quick tour\nor find your way around the shop.",
                                   {1051, 738, 470, 166}, palette_.gold, [&](UiRect& card) {
                                       AddBook(card, {25, 29}, 34, palette_.gold);
                                   });
    }

    Button* AddCard(const std::string& name, std::string_view title, std::string_view copy, Area area, Color accent,
                    const std::function<void(UiRect&)>& addIcon) {
        ui_.Box(root_, name + " shadow", {area.x + 2, area.y + 6, area.width, area.height}, Color::Hex(0x151120));
        Button* button = AddButton(name, "", area);
        UiRect& card = button->Object();
        ui_.Box(card, "Card accent", {0, 0, area.width, 3}, accent);
        ui_.Box(card, "Icon plaque", {18, 19, 48, 48}, palette_.menuNight);
        addIcon(card);
        ui_.Label(card, "Card title", title, {81, 23, area.width - 97, 30}, 21, accent, Typeface::Display);
        ui_.Label(card, "Card description", copy, {21, 81, area.width - 43, 48}, 17, palette_.paper);
        ui_.Label(card, "Card invitation", "OPEN  >", {area.width - 115, 137, 94, 21}, 13, accent, Typeface::Display,
                  TextAlign::MiddleRight);
        return button;
    }

    void AddWizard(UiRect& card) {
        constexpr int TileSize = 16;
        const auto atlas = root_.GetEngine().Assets().LoadTexture(Presentation::PixelWorkshop::AtlasResource);
        if (!atlas) return AddBook(card, {26, 27}, 34, palette_.mint);
        const int columns = atlas->Width() / TileSize;
        const Vec2 size = Vec2(TileSize) / Vec2(atlas->Width(), atlas->Height());
        const Vec2 fromTopLeft = size * Vec2(WizardTile % columns, WizardTile / columns);
        TextureImage& wizard = ui_.Picture(card, "Friendly wizard", {21, 20, 44, 44});
        wizard.SetTexture(atlas);
        wizard.SetUvRect({fromTopLeft.x, 1 - fromTopLeft.y - size.y, size.x, size.y});
    }

    /// The view wires its buttons when it is initialized.
    Button* AddButton(std::string_view name, std::string_view title, Area area,
                      int size = ScreenBinder::DefaultButtonSize) {
        return ui_
            .Button(
                root_, name, title, area, palette_.menuCard, [] {}, size)
            .button;
    }

    void AddIcon(UiRect& parent, std::string_view name, std::string_view key, Vec2 place, float size, Color tint) {
        Image& icon = *ui_.Box(parent, name, {place.x, place.y, size, size}, tint).Get<Image>();
        icon.SetSprite(ShopUiIcons::Load(key));
        icon.SetPreserveAspect(true);
    }

    void AddBook(UiRect& parent, Vec2 place, float size, Color tint) {
        AddIcon(parent, "Book icon", "book-open", place, size, tint);
    }

    MainMenuView& view_;
    UiRect& root_;
    ScreenBinder ui_;
    const ShopUiPalette& palette_;
};

}  // namespace

void MainMenuView::CreateDefaultLayout() {
    if (Engine::IsPlaying()) {
        throw InvalidOperationException("CreateDefaultLayout is an explicit editor authoring action.");
    }
    if (root || !Object().Children().empty()) {
        throw InvalidOperationException(
            "The view already has a layout. Edit its existing children instead of regenerating it.");
    }
    HudHost* hud = Object().GetInParents<HudHost>();
    if (!hud) throw InvalidOperationException("Put the title menu under its screen before creating its layout.");
    root = Object();
    root->PlaceTopLeft(0, 0, WholeLayout.width, WholeLayout.height);
    MenuBuilder(*this, *hud).Build();
}

}  // namespace Quorvel::UI
