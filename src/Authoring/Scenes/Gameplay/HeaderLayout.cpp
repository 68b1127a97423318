/*
 * Gives the top of the gameplay screen and its floor shortcuts their looks, in two passes that
 * meet through element names. The classic functions place and style the elements by absolute
 * rectangles. LayOutHeader then finds the same names under the draft's root, retires what has no
 * place in the new header, and moves the others into glass panels. A renamed element must
 * therefore be renamed in both passes. Along the way, holders and the HUD are given the objects
 * and texts they work with, and the classic and glass layouts part ways where they differ.
 */
#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Gameplay/GameplayLayers.h"
#include "Authoring/Scenes/Layouts.h"
#include "Engine/Scene/SceneOwner.h"
#include "UI/Kit/ShopUiIcons.h"
#include "UI/Layout/ShopVuruvovGlassLayout.h"
#include "UI/Overlays/ShopFeedbackOverlay.h"
#include "UI/ShopHud.h"

namespace Quorvel::Authoring {
namespace {

constexpr float BarTop = HeaderTop;
constexpr float BarHeight = HeaderBottom - HeaderTop;

/// The logo, the captions and the shortcuts whose pages the dock now leads to.
constexpr std::array UnusedElements{"Bottle badge",
                                    "Stopper",
                                    "Neck",
                                    "Potion",
                                    "Glint",
                                    "Gold caption",
                                    "Income caption",
                                    "Essence caption",
                                    "ManagersButton",
                                    "GoalsButton",
                                    "QuickRecipesButton",
                                    "HelpButton",
                                    "WorldMapButton"};

/// Each panel of the header comes through here, so that what must keep clear of the header knows of it.
Element InHeader(const ScreenDraft& draft, Element panel) {
    // The panel is recorded and then handed back unchanged, so a call can wrap a panel while it is
    // being built. A header panel made without this call would be missing from the list.
    draft.headerPanels.push_back(&panel.Object());
    return panel;
}

// Both layouts share the emblem and the wordmark, but the second line differs. The classic layout
// keeps the bound "Location" text and gives the title to the HUD. The glass layout retires that
// text, adds a "Room title" in the same rectangle, and gives both texts to its holder. That is why
// "Location" is not among the unused elements.
void LayOutLocationPlate(const ScreenDraft& draft) {
    const Element root = draft.root;
    const Element plate =
        InHeader(draft, GlassPanel(Chrome(draft).Add("Location plate").At(24, BarTop, 344, BarHeight)));
    Icon(plate.Add("Emblem").Pin(Anchor::Left, 16, 0, 36, 36), "map-pin", Palette.gold);
    Text& title = Wordmark(root["Brand"].MoveInto(plate).At(64, 6, 268, 36)).FontSize(28).As<Text>();
    const Rect secondLine{64, 42, 272, 20};

    if (draft.IsClassic()) {
        Overline(root["Location"].MoveInto(plate).At(secondLine));
        draft.hud.titles.vuruvovLayout = true;
        draft.hud.titles.vuruvovLocationTitle = title;
        // Leaving here keeps "Location" in use and the glass holder's two title fields untouched.
        return;
    }
    Retire(draft, "Location");
    auto& glass = draft.Holder<UI::ShopVuruvovGlassLayout>();
    glass.locationTitle = title;
    glass.roomTitle = Overline(plate.Add("Room title").At(secondLine)).As<Text>();
}

/// A currency's picture with its amount, from `x` in `parent`.
Element Amount(Element parent, Element figure, std::string_view picture, float x, float width) {
    // The width covers the picture and the figure together: 32 for the picture, a gap of 8, and
    // the rest for the figure. For gold, with x 20 and width 188, the picture spans 20 to 52 and
    // the figure 60 to 208, just short of the flow button at 212.
    Picture(parent.Add("Currency").Pin(Anchor::Left, x, 0, 32, 32), picture);
    return Figure(figure.MoveInto(parent).Pin(Anchor::Left, x + 40, 0, width - 40, 48));
}

// From left to right the wallet holds gold, the flow button, essence and gems. Their spans are 20
// to 208, 212 to 496, 516 to 648 and 652 to 820 in a panel 832 wide, so widening one means moving
// its neighbours.
void LayOutWallet(const ScreenDraft& draft) {
    const Element root = draft.root;
    const Element wallet =
        InHeader(draft, GlassPanel(Chrome(draft).Add("Wallet").Pin(Anchor::Top, 0, BarTop, 832, BarHeight)));
    draft.Holder<UI::ShopVuruvovGlassLayout>().wallet = wallet.Object();
    Amount(wallet, root["Gold"], "gold", 20, 188).FontSize(30).Colour(Palette.gold);
    // This lookup comes while gold's picture is the only "Currency" in the wallet, because the
    // essence and gem amounts below add elements of the same name. The feedback overlay must
    // already be on the screen.
    draft.root.Find<UI::ShopFeedbackOverlay>()->goldDestination = wallet["Currency"].Object();

    const Element flow = QuietButton(root["FlowButton"].MoveInto(wallet).At(212, 12, 284, 48));
    // The button's own label would lie across the trend icon and the income figure, which take its
    // place; the hint carries the wording instead.
    Hint(flow, "How your shop flows")["Label"].Hide();
    Icon(flow.Add("Trend").Pin(Anchor::Left, 12, 0, 24, 24), "trending-up", Palette.mint);
    // One line high, so that a long figure shrinks instead of wrapping.
    Figure(flow["Income"].Fill(40, 10, 12, 10)).FontSize(20).Colour(Palette.mint).Align(TextAlign::MiddleCenter);

    Amount(wallet, root["Essence"], "essence", 516, 132).Colour(Palette.lilac);

    const Element gems = Hint(QuietButton(root["BoutiqueButton"].MoveInto(wallet).At(652, 12, 168, 48)), "Gems");
    // The button's own label becomes the gem figure. It spans 52 to 136, which leaves the last 32
    // of the 168 for the plus icon and its margin of 8.
    Amount(gems, gems["Label"], "gem", 12, 124);
    Icon(gems.Add("More").Pin(Anchor::Right, 8, 0, 24, 24), "plus", Palette.mint);
}

// Settings keeps the corner in both layouts. Beside it, at 104, stands the main menu button in the
// classic layout and the boutique button in the glass one.
void LayOutCornerButtons(const ScreenDraft& draft) {
    const Element root = draft.root;
    // Going through InHeader here means that each corner button is recorded as a header panel. The
    // x is the inset from the right edge.
    const auto corner = [&](Element button, float x, float width) {
        return InHeader(draft, GlassButton(button.Pin(Anchor::TopRight, x, BarTop, width, BarHeight)));
    };
    // The bar's height serves as the width too, which makes the button square; the boutique button
    // below does the same.
    const Element settings = Hint(corner(root["SettingsButton"].MoveInto(Chrome(draft)), 24, BarHeight), "Settings");
    settings["Settings gear"].Centred(36, 36).ToFront();

    // The menu goes into the shop view and not the chrome, because the chrome is cleared away
    // during the tour, which is when the glass layout needs this button.
    const Element menu = root["MainMenuButton"].MoveInto(ShopView(draft));
    if (draft.IsClassic()) {
        corner(menu, 104, 184);
        return;
    }
    // It shows only during the tour, when the corner is free.
    draft.Holder<UI::ShopVuruvovGlassLayout>().tutorialMenuButton = corner(menu, 24, 184).As<Button>();
    const Element bag = corner(Chrome(draft).Add("VuruvovBoutiqueButton"), 104, BarHeight);
    draft.hud.vuruvovBoutiqueShortcut = IconOnly(bag, "shopping-bag", "Boutique").As<Button>();
}

void LayOutFloorShortcuts(const ScreenDraft& draft) {
    const Element root = draft.root;
    const Element panel = GlassPanel(Chrome(draft).Add("Floor shortcuts").At(1120, BottomBarTop, 456, BottomBarHeight));
    // The two cells share a row, orders on the left and decorate on the right, although decorate
    // is laid out first.
    const Grid places{{8, 8, 440, 56}, 2};
    const Element decorate = QuietButton(root["DecorateRoomButton"].MoveInto(panel).At(places[1]), "brush");
    IconOf(decorate.Say("DECORATE"), "brush").Pin(Anchor::Left, 16, 0, 36, 36).Colour(Palette.lilac);
    // The text begins at 56 to clear the icon, which ends at 16 + 36 = 52.
    decorate["Label"].Fill(56, 0, 12, 0).FontSize(22);

    const Element orders = QuietButton(root["OrdersButton"].MoveInto(panel).At(places[0]));
    Picture(orders.Add("Picture").Pin(Anchor::Left, 12, 0, 48, 48), "order");
    orders["Label"].Fill(56, 0, 12, 0);
    if (draft.IsGlass()) {
        // The badge has the count, so the word stands alone.
        orders["Label"].Hide();
        Heading(orders.Add("Caption").Fill(56, 0, 12, 0)).Say("ORDERS").Align(TextAlign::MiddleCenter);
        // The badge's top is as high as the bar reaches.
        const float badgeTop = BottomBarReach - BottomBarTop - places[0].y;
        const Element disc = orders.Add("Order ready badge background").Pin(Anchor::TopRight, 4, badgeTop, 32, 32);
        const Element count = Figure(Paint(disc, Shape::Disc, Palette.gold).Add("Order ready badge")).FontSize(18);
        // The holder keeps the count's text and not the disc. No number is set here, so the count
        // has to come from whoever uses the holder.
        draft.Holder<UI::ShopVuruvovGlassLayout>().orderReadyBadge =
            count.Colour(Palette.ink).Align(TextAlign::MiddleCenter).As<Text>();
    } else {
        Priced(orders);
    }
    // The buttons end at 8 + 56 = 64, so the status line at 66 fits just beneath them inside the
    // same panel.
    Caption(root["Save status"].MoveInto(panel).Across(16, 66, 16, 22)).FontSize(14).Align(TextAlign::MiddleCenter);
}

}  // namespace

// Coordinates are relative to the element passed in. The names are what LayOutHeader later looks
// up, so they matter more than the rectangles, most of which it replaces.
void ClassicHeader(const ClassicLook& look, Element root) {
    look.Box(root, "Bottle badge", {80, 16, 56, 56}, Palette.raised);
    look.Box(root, "Stopper", {102, 22, 12, 6}, Palette.gold);
    look.Box(root, "Neck", {104, 28, 8, 10}, Palette.paper);
    look.Box(root, "Potion", {94, 38, 28, 26}, Palette.mint);
    look.Box(root, "Glint", {98, 42, 4, 10}, Palette.paper);
    look.Label(root, "Brand", {152, 14, 380, 38}, 28, Palette.paper, Typeface::Display);
    look.Label(root, "Location", {152, 54, 380, 18}, 11, Palette.muted);

    look.Label(root, "Gold caption", {548, 14, 180, 16}, 12, Palette.gold);
    look.Label(root, "Gold", {548, 30, 190, 40}, 30, Palette.gold, Typeface::Display);
    // The income texts belong to the button, so their rectangles count from its corner, and the
    // figure travels along when the button is moved into the wallet.
    const Element flow = look.Button(root, "FlowButton", {748, 12, 240, 58}, Palette.panel);
    look.Label(flow, "Income caption", {12, 4, 216, 16}, 12, Palette.muted);
    look.Label(flow, "Income", {12, 22, 216, 32}, 22, Palette.mint, Typeface::Display);
    look.Label(root, "Essence caption", {1008, 14, 140, 16}, 12, Palette.lilac);
    look.Label(root, "Essence", {1008, 30, 140, 40}, 27, Palette.lilac, Typeface::Display);
    look.Button(root, "BoutiqueButton", {1160, 12, 124, 52}, Palette.lilac);

    look.Button(root, "MainMenuButton", {1300, 16, 156, 44}, Palette.raised);
    // Right-aligned text ends at 1220 + 300 = 1520, in line with the right edge of the settings
    // button at 1472 + 48.
    look.Label(root, "Save status", {1220, 64, 300, 18}, 10, Palette.muted, Typeface::Body, TextAlign::MiddleRight);
    look.Label(root, "Notice", {152, 72, 1000, 16}, 11, Palette.gold);
}

void ClassicShortcuts(const ClassicLook& look, Element root) {
    look.Button(root, "DecorateRoomButton", {1320, 884, 184, 40}, Palette.lilac);
    look.Button(root, "WorldMapButton", {96, 884, 184, 40}, Palette.raised, 15);
    struct Opener {
        const char* name;
        float x;
        Color colour;
        int size;
    };
    // The openers stand 276 apart, which is a width of 260 and a gap of 16, so the last one ends
    // at 1444.
    for (const Opener& opener :
         {Opener{"ManagersButton", 80, Palette.raised, 15}, Opener{"GoalsButton", 356, Palette.panel, 15},
          Opener{"OrdersButton", 632, Palette.gold, 15}, Opener{"QuickRecipesButton", 908, Palette.panel, 16},
          Opener{"HelpButton", 1184, Palette.panel, 16}}) {
        look.Button(root, opener.name, {opener.x, 88, 260, 44}, opener.colour, opener.size);
    }
    const Element settings = look.Button(root, "SettingsButton", {1472, 12, 48, 48}, Palette.panel);
    Image& gear = look.Rect(settings, "Settings gear", {8, 8, 32, 32}).As<Image>();
    // Assets come from the scene that the button is in, so the button must already belong to one.
    gear.SetSprite(UI::ShopUiIcons::Load(settings.Object().Scene().Assets(), "settings-cog"));
    gear.SetColor(Palette.paper);
    gear.SetPreserveAspect(true);
}

// Retiring comes first, so the steps after it deal with the elements that remain. The notice is
// placed last and belongs to no panel.
void LayOutHeader(const ScreenDraft& draft) {
    for (const char* name : UnusedElements) Retire(draft, name);
    LayOutLocationPlate(draft);
    LayOutWallet(draft);
    LayOutCornerButtons(draft);
    LayOutFloorShortcuts(draft);
    // Wide enough that a long notice keeps to one line and so stays clear of the station name above it.
    const Element notice = Body(Element(draft.root)["Notice"].Pin(Anchor::Bottom, 0, 118, 1040, 72));
    // Text sits at the bottom of its box, so a short notice keeps the same baseline and a longer
    // one grows upwards.
    Plate(Balanced(notice).Colour(Palette.gold).Align(TextAlign::LowerCenter));
}

}  // namespace Quorvel::Authoring
