#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {
namespace {

void LayOutSky(Element menu, const UI::MainMenuView& view) {
    for (const char* plain : {"Upper atmosphere", "Lower atmosphere", "Top rule", "Bottom rule"}) menu[plain].Hide();
    AddBackdrop(menu, "night-town");

    // Where neither words nor the shop stand in front of them.
    constexpr std::array<Vec2, UI::MainMenuView::StarCount> Places{{{24, 132},
                                                                    {400, 28},
                                                                    {468, 104},
                                                                    {572, 44},
                                                                    {636, 300},
                                                                    {688, 420},
                                                                    {604, 508},
                                                                    {780, 104},
                                                                    {1016, 104},
                                                                    {1240, 100},
                                                                    {1564, 148},
                                                                    {1568, 440},
                                                                    {20, 384},
                                                                    {-132, 92},
                                                                    {-236, 328},
                                                                    {1700, 64},
                                                                    {1832, 300},
                                                                    {348, 108}}};
    for (int star = 0; star < std::ssize(Places); ++star) {
        const float size = star % 3 == 0 ? 28 : 18;
        Picture(Element(*view.stars[star]).At(Places[star].x, Places[star].y, size, size), "sparkle");
    }
}

void LayOutHeader(Element menu, UI::MainMenuView& view) {
    menu["Book icon"].At(64, 42, 36, 36);
    Figure(menu["Menu wordmark"].At(112, 40, 280, 40)).FontSize(20);
    GlassButton(menu["MainMenuWorldMapButton"].At(768, 28, 216, 64), "map");
    GlassButton(menu["MainMenuMasterButton"].At(992, 28, 248, 64), "user");

    const Grid row{{1256, 28, 280, 64}, 4};
    const auto shortcut = [&](const char* name, int place, std::string_view icon, std::string_view hint) {
        return IconOnly(GlassButton(menu.Ensure(name).At(row[place])), icon, hint);
    };
    view.newShopButton = shortcut("MainMenuNewShopButton", 0, "plus", "New shop").As<Button>();
    view.saveSettingsButton = shortcut("MainMenuSavesButton", 1, "save", "Saves").As<Button>();
    const Element sound = shortcut("MainMenuAudioButton", 2, "volume-2", "Sound and music");
    view.soundShortcutButton = sound.As<Button>();
    view.soundShortcutIcon = IconOf(sound, "volume-2").As<Image>();
    const Element settings = GlassButton(menu["MainMenuSettingsButton"].At(row[3])).ToFront();
    Hint(settings, "Settings")["Settings gear"].Centred(36, 36);
}

void LayOutTitle(Element menu) {
    Overline(menu["Menu eyebrow"].At(66, 168, 520, 24)).FontSize(16).Colour(Palette.menuRose);
    Wordmark(menu["Menu title shadow"].At(60, 188, 620, 160)).FontSize(128).Colour(Color::Hex(0x8F476F));
    Wordmark(menu["Menu title"].At(60, 180, 620, 160)).FontSize(128);
    Paragraph(menu["Menu promise"].At(66, 340, 520, 72)).FontSize(24).Colour(Palette.paper);
}

void LayOutEntrance(Element menu) {
    menu["Enter shop shadow"].Hide();
    const Element play = RewardButton(menu["MainMenuPlayButton"].At(64, 432, 520, 88)).FontSize(32);
    play["Enter shop glint"].Hide();

    const Element welcome = GlassPanel(menu["Your shop is waiting"].At(64, 536, 520, 120));
    // The player's own name, in whatever letters and digits, is not for the display font.
    Figure(welcome["Welcome message"].At(24, 14, 472, 36)).FontSize(22).Colour(Palette.menuRose);
    Paragraph(welcome["Shop progress"].At(24, 54, 472, 52));
}

void LayOutShopWindow(Element menu) {
    const Element shop = PlaceScenery(menu["The library window"], "shop-front", 700, 84);
    HideFrameEdges(shop);
    shop["Library gilding"].Hide();
    shop["Living scriptorium"].At(72, 216, 720, 420);

    const Element sign = menu["Library caption"].MoveInto(shop).At(204, 64, 460, 80).Blank();
    HideFrameEdges(sign);
    sign["Book icon"].Hide();
    Title(sign["Library caption title"].At(8, 8, 444, 38)).FontSize(28).Align(TextAlign::MiddleCenter);
    Caption(sign["Library caption detail"].At(8, 46, 444, 24)).FontSize(16).Align(TextAlign::MiddleCenter);
}

void LayOutCard(Element menu, const std::string& name, const char* icon, const Rect& area) {
    menu[name + " shadow"].Hide();
    const Element card = GlassButton(menu[name].At(area));
    const Color accent = card["Card accent"].Hide().As<Image>().GetColor();
    Paint(card["Icon plaque"].At(20, 24, 80, 80), Shape::Tile, accent.WithAlpha(0.16f));
    const float iconSize = card[icon].Object().Get<TextureImage>() ? 64 : 48;
    card[icon].MoveInto(card["Icon plaque"]).Centred(iconSize, iconSize);
    Heading(card["Card title"].At(120, 20, 250, 34)).FontSize(26).Colour(accent);
    Paragraph(card["Card description"].At(120, 58, area.width - 136, 52));
    Heading(card["Card invitation"].Pin(Anchor::TopRight, 20, 24, 80, 26))
        .FontSize(18)
        .Colour(accent)
        .Align(TextAlign::MiddleRight);
}

void LayOutFooter(Element menu) {
    const Grid cards{{64, 800, 1472, 128}, 3, 1, 16};
    LayOutCard(menu, "MainMenuManagersButton", "Friendly wizard", cards[0]);
    LayOutCard(menu, "MainMenuBoutiqueButton", "Boutique icon", cards[1]);
    LayOutCard(menu, "MainMenuHelpButton", "Book icon", cards[2]);
    Caption(menu["Menu progress promise"].At(66, 948, 520, 28)).FontSize(16);
    // Wide and bright, because it also carries this screen's notices.
    Body(menu["Menu save status"].At(600, 948, 934, 28)).Colour(Palette.gold).Align(TextAlign::MiddleRight);
}

}  // namespace

void LayOutMainMenu(const ScreenDraft& draft) {
    UI::MainMenuView& view = *draft.hud.MenuView();
    const Element menu = view;
    LayOutSky(menu, view);
    LayOutHeader(menu, view);
    LayOutTitle(menu);
    LayOutEntrance(menu);
    LayOutShopWindow(menu);
    LayOutFooter(menu);
}

}  // namespace Quorvel::Authoring
