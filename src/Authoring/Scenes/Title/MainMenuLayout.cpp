/*
 * Lays out the main menu in two passes over the same named elements. ClassicMainMenu sets the flat
 * look, and LayOutMainMenu then turns it into a night scene with glass buttons, hiding the classic
 * strips and shadows it has no use for. Accent colours travel from the first pass to the second
 * through the elements themselves. The second pass also fills in the view's pointers to the
 * shortcut buttons in the header, so it changes more than looks.
 */
#include <fmt/format.h>

#include <functional>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Title/Backdrop.h"
#include "Engine/Scene/Engine.h"
#include "Presentation/PixelWorkshop.h"
#include "UI/Kit/ShopUiIcons.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {
namespace {

constexpr Color Shade = Color::Hex(0x171221);

/// One of the menu's line icons, `size` square.
void ClassicIcon(const ClassicLook& look, Element parent, std::string_view name, std::string_view key, Vec2 place,
                 float size, Color tint) {
    Image& icon = look.Box(parent, name, {place.x, place.y, size, size}, tint).As<Image>();
    icon.SetSprite(UI::ShopUiIcons::Load(parent.Object().Scene().Assets(), key));
    icon.SetPreserveAspect(true);
}

void ClassicBook(const ClassicLook& look, Element parent, Vec2 place, float size, Color tint) {
    ClassicIcon(look, parent, "Book icon", "book-open", place, size, tint);
}

/// The crew's wizard, a tile of the atlas, where the menu has one.
void ClassicWizard(const ClassicLook& look, Element card) {
    constexpr int TileSize = 16;
    constexpr int WizardTile = 100;
    if (!card.Object().Child("Friendly wizard")) return ClassicBook(look, card, {26, 27}, 34, Palette.mint);
    const auto atlas = card.Object().Scene().Assets().LoadTexture(Presentation::PixelWorkshop::AtlasResource);
    const int columns = atlas->Width() / TileSize;
    // Works in shares of the atlas, whose rows of tiles count from the top while texture
    // coordinates count from the bottom. In an atlas 256 by 256, tile 100 is in column 4 of row 6:
    // x is 0.25, and y is 1 - 0.375 - 0.0625 = 0.5625.
    const Vec2 size = Vec2(TileSize) / Vec2(atlas->Width(), atlas->Height());
    const Vec2 fromTopLeft = size * Vec2(WizardTile % columns, WizardTile / columns);
    auto& wizard = look.Rect(card, "Friendly wizard", {21, 20, 44, 44}).As<TextureImage>();
    wizard.SetTexture(atlas);
    wizard.SetUvRect({fromTopLeft.x, 1 - fromTopLeft.y - size.y, size.x, size.y});
}

/// A card that opens a page: its shadow, face, accent, icon and words.
void ClassicCard(const ClassicLook& look, Element menu, const std::string& name, const Rect& area, Color accent,
                 const std::function<void(Element)>& icon) {
    // LayOutCard looks up the shadow and the card's parts by the names given here, and the icon by
    // the name that the `icon` callback uses, so a renamed part has to change in both places.
    look.Box(menu, name + " shadow", {area.x + 2, area.y + 6, area.width, area.height}, Color::Hex(0x151120));
    const Element card = look.Button(menu, name, area, Palette.menuCard);
    look.Box(card, "Card accent", {0, 0, area.width, 3}, accent);
    look.Box(card, "Icon plaque", {18, 19, 48, 48}, Palette.menuNight);
    icon(card);
    look.Label(card, "Card title", {81, 23, area.width - 97, 30}, 21, accent, Typeface::Display);
    look.Label(card, "Card description", {21, 81, area.width - 43, 48}, 17, Palette.paper);
    look.Label(card, "Card invitation", {area.width - 115, 137, 94, 21}, 13, accent, Typeface::Display,
               TextAlign::MiddleRight);
}

void LayOutSky(Element menu, const UI::MainMenuView& view) {
    // These flat bands and rules would otherwise stand in front of the backdrop, which goes behind
    // the menu's contents.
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
    // StarCount fixes the array's length: if it grew without new places, the extra stars would all
    // land at 0, 0. Places with a negative x, or one beyond 1600, lie outside the layout and show
    // on wider displays. Each third star, from the first, is the larger one.
    for (int star = 0; star < std::ssize(Places); ++star) {
        const float size = star % 3 == 0 ? 28 : 18;
        Picture(Element(*view.stars[star]).At(Places[star].x, Places[star].y, size, size), "sparkle");
    }
}

void LayOutHeader(Element menu, UI::MainMenuView& view) {
    // A help card and the library caption have a "Book icon" too, so this one has to be looked up
    // from the menu itself.
    menu["Book icon"].At(64, 42, 36, 36);
    Figure(menu["Menu wordmark"].At(112, 40, 280, 40)).FontSize(20);
    GlassButton(menu["MainMenuWorldMapButton"].At(768, 28, 216, 64), "map");
    GlassButton(menu["MainMenuMasterButton"].At(992, 28, 248, 64), "user");

    // Four places that end at 1536, which leaves the same margin of 64 as on the left. The
    // settings button takes the last.
    const Grid row{{1256, 28, 280, 64}, 4};
    const auto shortcut = [&](const char* name, int place, std::string_view icon, std::string_view hint) {
        return IconOnly(GlassButton(menu.Ensure(name).At(row[place])), icon, hint);
    };
    // ClassicMainMenu lays out no new-shop, saves or sound button, so these come through Ensure,
    // and the view is handed a pointer to each.
    view.newShopButton = shortcut("MainMenuNewShopButton", 0, "plus", "New shop").As<Button>();
    view.saveSettingsButton = shortcut("MainMenuSavesButton", 1, "save", "Saves").As<Button>();
    const Element sound = shortcut("MainMenuAudioButton", 2, "volume-2", "Sound and music");
    view.soundShortcutButton = sound.As<Button>();
    // The key must be the one given to `shortcut` for this button, since the icon is found by it.
    view.soundShortcutIcon = IconOf(sound, "volume-2").As<Image>();
    const Element settings = GlassButton(menu["MainMenuSettingsButton"].At(row[3])).ToFront();
    Hint(settings, "Settings")["Settings gear"].Centred(36, 36);
}

void LayOutTitle(Element menu) {
    Overline(menu["Menu eyebrow"].At(66, 168, 520, 24)).FontSize(16).Colour(Palette.menuRose);
    // Same size of type and same box as the title, only 8 lower, so that the letters line up and
    // the shadow shows beneath them. Change both together.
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
    // The window takes the size of its picture, and what stands inside is placed from the
    // picture's top-left corner. Moving the shop therefore moves the scriptorium and the sign with
    // it.
    const Element shop = PlaceScenery(menu["The library window"], "shop-front", 700, 84);
    HideFrameEdges(shop);
    shop["Library gilding"].Hide();
    shop["Living scriptorium"].At(72, 216, 720, 420);

    // In the classic look the caption is a child of the menu. Once moved into the shop it is
    // placed from the shop's corner, so 204, 64 here is 904, 148 on the menu.
    const Element sign = menu["Library caption"].MoveInto(shop).At(204, 64, 460, 80).Blank();
    HideFrameEdges(sign);
    sign["Book icon"].Hide();
    Title(sign["Library caption title"].At(8, 8, 444, 38)).FontSize(28).Align(TextAlign::MiddleCenter);
    Caption(sign["Library caption detail"].At(8, 46, 444, 24)).FontSize(16).Align(TextAlign::MiddleCenter);
}

void LayOutCard(Element menu, const std::string& name, const char* icon, const Rect& area) {
    menu[name + " shadow"].Hide();
    const Element card = GlassButton(menu[name].At(area));
    // The strip itself is hidden, but it still carries the accent that ClassicCard was given. That
    // colour tints the plaque, the title and the invitation.
    const Color accent = card["Card accent"].Hide().As<Image>().GetColor();
    Paint(card["Icon plaque"].At(20, 24, 80, 80), Shape::Tile, accent.WithAlpha(0.16f));
    // The wizard is a texture tile 16 pixels square, so 64 enlarges it exactly four times. The
    // line icons are sprites and take 48. Either one is centred in the plaque of 80.
    const float iconSize = card[icon].Object().Get<TextureImage>() ? 64 : 48;
    card[icon].MoveInto(card["Icon plaque"]).Centred(iconSize, iconSize);
    Heading(card["Card title"].At(120, 20, 250, 34)).FontSize(26).Colour(accent);
    // Starts right of the plaque and leaves 16 at the card's right edge: a card 480 wide gives it
    // 344. The title above keeps to a fixed 250 and ends at 370, short of the invitation, which
    // starts at 380.
    Paragraph(card["Card description"].At(120, 58, area.width - 136, 52));
    Heading(card["Card invitation"].Pin(Anchor::TopRight, 20, 24, 80, 26))
        .FontSize(18)
        .Colour(accent)
        .Align(TextAlign::MiddleRight);
}

void LayOutFooter(Element menu) {
    // Less two gaps of 16, the width of 1472 gives three cards of 480 each.
    const Grid cards{{64, 800, 1472, 128}, 3, 1, 16};
    LayOutCard(menu, "MainMenuManagersButton", "Friendly wizard", cards[0]);
    LayOutCard(menu, "MainMenuBoutiqueButton", "Boutique icon", cards[1]);
    LayOutCard(menu, "MainMenuHelpButton", "Book icon", cards[2]);
    // Shares its line with the short save status, which starts at 600. The long status spans 934
    // to 996 and so lies across both.
    Caption(menu["Menu progress promise"].At(66, 948, 520, 28)).FontSize(16);
    // Wide and bright, because it also carries this screen's notices.
    Body(menu["Menu save status"].At(600, 948, 934, 28)).Colour(Palette.gold).Align(TextAlign::MiddleRight);
    // All the foot between the cards and the screen's edge, for as many lines as the longest notice takes.
    Body(menu["Menu long save status"].At(64, 934, 1472, 62)).Colour(Palette.gold);
}

}  // namespace

void ClassicMainMenu(const ClassicLook& look, Element menu) {
    menu.At(WholeLayout).Colour(Palette.menuNight);
    look.Box(menu, "Upper atmosphere", {0, 0, 1600, 708}, Palette.menuPlum);
    look.Box(menu, "Lower atmosphere", {0, 708, 1600, 292}, Palette.menuNight);
    look.Box(menu, "Top rule", {64, 22, 1472, 2}, Palette.menuEdge);
    look.Box(menu, "Bottom rule", {64, 973, 1472, 2}, Palette.menuEdge);
    for (int star = 0; star < UI::MainMenuView::StarCount; ++star) {
        const float size = star % 3 == 0 ? 4 : 2;
        // Multiplying and taking the remainder spreads the stars without any randomness. Star 7
        // stands at x 84 + 1477 % 1428 = 133 and y 101 + 889 % 590 = 400. The remainders keep y at
        // 690 or less, within the upper atmosphere, which ends at 708.
        const Vec2 place(84 + 211 * star % 1428, 101 + 127 * star % 590);
        look.Box(menu, fmt::format("A little magic {}", star), {place.x, place.y, size, size}, Palette.menuRose);
    }

    ClassicBook(look, menu, {96, 47}, 36, Palette.gold);
    look.Label(menu, "Menu wordmark", {148, 48, 470, 28}, 19, Palette.paper, Typeface::Display);
    const Element settings = look.Button(menu, "MainMenuSettingsButton", {1456, 43, 56, 56}, Palette.menuCard);
    ClassicIcon(look, settings, "Settings gear", "settings-cog", {12, 12}, 32, Palette.paper);
    look.Button(menu, "MainMenuMasterButton", {1220, 43, 218, 56}, Palette.menuCard, 15);
    look.Button(menu, "MainMenuWorldMapButton", {980, 43, 222, 56}, Palette.menuCard, 15);

    look.Label(menu, "Menu eyebrow", {98, 126, 470, 23}, 13, Palette.menuRose);
    // Offset by 4 both ways from the title, in a box of the same size, so that the lines break
    // alike in both.
    look.Label(menu, "Menu title shadow", {99, 169, 492, 184}, 64, Shade, Typeface::Display);
    look.Label(menu, "Menu title", {95, 165, 492, 184}, 64, Palette.gold, Typeface::Display);
    look.Label(menu, "Menu promise", {99, 367, 465, 65}, 22, Palette.paper);

    look.Box(menu, "Enter shop shadow", {98, 461, 465, 82}, Shade);
    const Element play = look.Button(menu, "MainMenuPlayButton", {95, 454, 465, 82}, Palette.gold, 25);
    look.Box(play, "Enter shop glint", {6, 5, 453, 3}, Color::Hex(0xFFE9B8));
    const Element waiting = look.MenuFrame(menu, "Your shop is waiting", {95, 562, 465, 116}, Palette.menuNight);
    look.Label(waiting, "Welcome message", {19, 14, 425, 30}, 20, Palette.menuRose, Typeface::Display);
    look.Label(waiting, "Shop progress", {21, 53, 421, 48}, 16, Palette.menuSoft);

    const Element window = look.MenuFrame(menu, "The library window", {602, 119, 919, 560}, Color::Hex(0x1A1729));
    look.Box(window, "Library gilding", {7, 7, 905, 2}, Palette.gold);
    look.Rect(window, "Living scriptorium", {10, 17, 900, 525});
    // Belongs to the menu and not to the window, because it hangs over the window's lower edge:
    // the window ends at 679 and the caption at 703.
    const Element caption = look.MenuFrame(menu, "Library caption", {971, 632, 503, 71}, Palette.menuCard);
    ClassicBook(look, caption, {16, 17}, 32, Palette.menuRose);
    look.Label(caption, "Library caption title", {63, 12, 421, 26}, 17, Palette.gold, Typeface::Display);
    look.Label(caption, "Library caption detail", {65, 41, 416, 19}, 13, Palette.paper);

    ClassicCard(look, menu, "MainMenuManagersButton", {95, 738, 456, 166}, Palette.mint,
                [&](Element card) { ClassicWizard(look, card); });
    ClassicCard(look, menu, "MainMenuBoutiqueButton", {573, 738, 456, 166}, Palette.menuRose, [&](Element card) {
        ClassicIcon(look, card, "Boutique icon", "shopping-bag", {25, 23}, 36, Palette.menuRose);
    });
    // Is 470 wide where the others are 456, so that the row ends at 1521, in line with the window
    // above.
    ClassicCard(look, menu, "MainMenuHelpButton", {1051, 738, 470, 166}, Palette.gold, [&](Element card) {
        ClassicBook(look, card, {25, 29}, 34, Palette.gold);
    });

    look.Label(menu, "Menu progress promise", {97, 937, 917, 23}, 15, Palette.menuSoft);
    look.Label(menu, "Menu save status", {1053, 937, 466, 23}, 13, Palette.menuSoft, Typeface::Body,
               TextAlign::MiddleRight);
    look.Label(menu, "Menu long save status", {97, 912, 1424, 58}, 13, Palette.menuSoft);
}

void LayOutMainMenu(const ScreenDraft& draft) {
    // Dereferenced at once, so the HUD must already have its menu view; LayOutTitleScreen is the
    // caller, and DraftScreen asks for the main menu's layout on that screen. The view goes along
    // to the steps that need its stars and button pointers, while the others make do with names.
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
