/*
 * Lays out the boutique page: two tabs, a purse row, and two content areas that share one
 * rectangle, the first for gems and timed offers and the second for cosmetic bundles.
 * ClassicBoutiquePage gives the named elements their first look, including the bundle colours.
 * LayOutBoutiquePage then finds them by name, widens them to the page and adds icons and pictures.
 * It reads a colour back from the first pass, so the order of the two matters.
 */
#include <fmt/format.h>

#include "Authoring/Look/Look.h"
#include "Authoring/Scenes/Layouts.h"
#include "Authoring/Scenes/Pages/CosmeticPreviews.h"
#include "Core/Catalogue.h"

namespace Quorvel::Authoring {

namespace {

constexpr float Width = WidePage.width;
// The area begins 16 below the purse row, which ends at 72 + 48 = 120.
constexpr Rect Content{0, 136, Width, 620};

void Footnote(Element note) {
    // The note ends at 572 + 48 = 620, the full height of the content area, so both tabs keep it
    // at the same bottom edge.
    Paragraph(note.At(0, 572, Width, 48)).FontSize(15).Align(TextAlign::MiddleCenter);
}

/// A larger preview shows more gems.
void LayOutGemPreview(Element button, int gems) {
    // The label takes the lower part, from 124, because the backing above it ends at 12 + 104 =
    // 116.
    Priced(SpecialButton(button))["Label"].Across(8, 124, 8, 56);
    const Element well = Paint(button.Add("Gem backing").Across(12, 12, 12, 104), Shape::Tile, Palette.panel);
    // Added before the gems so that the glow lies behind them.
    Paint(well.Add("Aura"), Shape::Glow, Palette.lilac.WithAlpha(0.4f));
    for (int gem = 0; gem < gems; ++gem) {
        // Offsets count from the centre, and subtracting half the row's span keeps it centred: one
        // gem is at 0, two are at -30 and 30, three at -60, 0 and 60. Gems are 64 wide, so
        // neighbours overlap by 4.
        const float x = 60 * static_cast<float>(gem) - 30 * static_cast<float>(gems - 1);
        Picture(well.Add("Gem").Pin(Anchor::Centre, x, 0, 64, 64), "gem");
    }
}

/// `name` begins the names of the card's texts.
void LayOutTimedOffer(Element card, const std::string& name, std::string_view icon, Color accent, Element button) {
    // The name is a prefix: "Reward" leads to "Reward title" and "Reward description". The button
    // is passed separately, since its name follows no such pattern, but its position still counts
    // from the card that holds it.
    Icon(Well(Card(card).Add("Emblem").At(16, 28, 88, 88)).Add("Icon").Centred(48, 48), icon, accent);
    Figure(card[name + " title"].At(120, 24, 368, 36)).FontSize(22).Colour(accent);
    Paragraph(card[name + " description"].At(120, 66, 368, 56)).FontSize(16).Colour(Palette.paper);
    Priced(FilledButton(button.At(496, 44, 200, 56), accent)).FontSize(18);
}

void LayOutGemsAndBoosts(Element content) {
    Heading(content["Gem previews title"].At(0, 0, Width, 32)).Colour(Palette.lilac);
    const Grid previews{{0, 40, Width, 196}, 3, 1, 16};
    // This loop goes by the grid's columns, while the classic look goes by the list of gem
    // amounts, so the two counts must agree. Bundle 0 shows one gem and bundle 2 shows three.
    for (int bundle = 0; bundle < previews.columns; ++bundle) {
        LayOutGemPreview(content[fmt::format("GemBundle{}Button", bundle)].At(previews[bundle]), bundle + 1);
    }
    // Each offer is (304 - 16) / 2 = 144 high, which centres the 88 high emblem at 28.
    const Grid offers{{0, 252, Width, 304}, 1, 2, 16};
    LayOutTimedOffer(content["Optional reward"].At(offers[0]), "Reward", "gift", Palette.gold,
                     content["PreviewRewardButton"]);
    LayOutTimedOffer(content["Production boost"].At(offers[1]), "Boost", "zap", Palette.mint,
                     content["ProductionBoostButton"]);
    Footnote(content["Preview note"]);
}

void LayOutCosmeticCard(Element card, int bundle) {
    const Element tile = Card(card)["Bundle colour"].At(16, 16, 168, 204);
    // The tile is repainted in a new shape with the colour it already has. That colour was set by
    // the classic look, which must therefore have run before.
    Paint(tile, Shape::Tile, tile.As<Image>().GetColor());
    Paint(tile.Add("Shade").ToBack(), Shape::Card, Night.WithAlpha(0.6f));
    BundleShowcase(tile, bundle);

    Heading(card["Cosmetic bundle name"].At(208, 16, 488, 44)).FontSize(32);
    Body(card["Cosmetic bundle contents"].At(208, 60, 488, 28));
    Paragraph(card["Cosmetic bundle note"].At(208, 100, 488, 52)).FontSize(16);
    Priced(SpecialButton(card[fmt::format("CosmeticBundle{}Button", bundle)].At(208, 164, 488, 56)));
}

void LayOutCosmetics(Element content) {
    // With two bundles each card is (488 - 16) / 2 = 236 high, which fits the 204 high tile with
    // 16 above and below. Another bundle would make the cards too low for their contents.
    const Grid cards{{0, 0, Width, 488}, 1, Core::Catalogue::CosmeticBundleCount, 16};
    for (int bundle = 0; bundle < cards.rows; ++bundle) {
        LayOutCosmeticCard(content[fmt::format("Cosmetic bundle {}", bundle)].At(cards[bundle]), bundle);
    }
    PrimaryButton(content["BoutiqueDecorateButton"].At(0, 504, Width, 56), "brush");
    Footnote(content["Cosmetic note"]);
}

}  // namespace

void ClassicBoutiquePage(const ClassicLook& look, Element page) {
    for (int tab = 0; tab < 2; ++tab) {
        look.Button(page, fmt::format("BoutiqueTab{}Button", tab), {296 * static_cast<float>(tab), 0, 288, 40},
                    Palette.raised, 14);
    }
    look.Label(page, "Boutique balance", {0, 56, 440, 24}, 16, Palette.paper);
    look.Button(page, "BoutiqueManagersButton", {456, 48, 128, 40}, Palette.raised, 13);
    // Both content areas have the same rectangle, so just one of them may show at a time,
    // according to the tab.
    const Element gems = look.Rect(page, "Boutique content 0", {0, 96, 584, 450});
    const Element cosmetics = look.Rect(page, "Boutique content 1", {0, 96, 584, 450});

    look.Label(gems, "Gem previews title", {0, 0, 584, 28}, 21, Palette.lilac, Typeface::Display);
    for (int bundle = 0; bundle < std::ssize(Core::Catalogue::PreviewGemBundleAmounts); ++bundle) {
        look.Button(gems, fmt::format("GemBundle{}Button", bundle), {200 * static_cast<float>(bundle), 36, 184, 88},
                    Palette.lilac, 15);
    }
    look.Label(gems, "Preview note", {0, 400, 584, 44}, 14, Palette.muted);
    // Shared by the two offers. The coordinates count from each frame's corner, so the same values
    // serve both.
    constexpr Rect Title{16, 16, 360, 28}, Description{16, 56, 376, 48}, Action{400, 36, 168, 48};
    const Element reward = look.Frame(gems, "Optional reward", {0, 136, 584, 120}, Palette.raised);
    look.Label(reward, "Reward title", Title, 20, Palette.gold, Typeface::Display);
    look.Label(reward, "Reward description", Description, 15, Palette.paper);
    look.Button(reward, "PreviewRewardButton", Action, Palette.gold, 14);
    const Element boost = look.Frame(gems, "Production boost", {0, 268, 584, 120}, Palette.raised);
    look.Label(boost, "Boost title", Title, 20, Palette.mint, Typeface::Display);
    look.Label(boost, "Boost description", Description, 15, Palette.paper);
    look.Button(boost, "ProductionBoostButton", Action, Palette.mint, 14);

    // The array's size is tied to the number of bundles, so a new bundle needs its colour added
    // here.
    constexpr std::array<Color, Core::Catalogue::CosmeticBundleCount> BundleColours{Color::Hex(0x77CEDB),
                                                                                    Color::Hex(0x7772AD)};
    for (int bundle = 0; bundle < Core::Catalogue::CosmeticBundleCount; ++bundle) {
        // Frames repeat every 168, a height of 160 and a gap of 8. The second ends at 328, above
        // the decorate button at 340.
        const Element frame = look.Frame(cosmetics, fmt::format("Cosmetic bundle {}", bundle),
                                         {0, 168 * static_cast<float>(bundle), 584, 160}, Palette.raised);
        const Element tile = look.Box(frame, "Bundle colour", {16, 16, 64, 64}, BundleColours[bundle]);
        look.Label(tile, "Bundle emblem", {0, 0, 64, 64}, 31, Palette.paper, Typeface::Display,
                   TextAlign::MiddleCenter);
        look.Label(frame, "Cosmetic bundle name", {96, 16, 472, 32}, 23, Palette.paper, Typeface::Display);
        look.Label(frame, "Cosmetic bundle contents", {96, 56, 472, 24}, 15, Palette.paper);
        look.Label(frame, "Cosmetic bundle note", {16, 100, 360, 40}, 13, Palette.muted);
        look.Button(frame, fmt::format("CosmeticBundle{}Button", bundle), {392, 96, 176, 48}, Palette.lilac, 13);
    }
    look.Button(cosmetics, "BoutiqueDecorateButton", {0, 340, 584, 48}, Palette.mint, 13);
    look.Label(cosmetics, "Cosmetic note", {0, 400, 584, 44}, 14, Palette.muted);
}

void LayOutBoutiquePage(const ScreenDraft& draft) {
    const Element page = draft.PageRoot(UI::Page::Boutique);
    const Grid tabs{{0, 0, Width, 56}, 2};
    SecondaryButton(page["BoutiqueTab0Button"].At(tabs[0]), "zap");
    SecondaryButton(page["BoutiqueTab1Button"].At(tabs[1]), "sparkles");

    const Element purse = Well(page.Add("Purse").At(0, 72, 528, 48));
    Picture(purse.Add("Gem").At(12, 8, 32, 32), "gem");
    // The balance starts at 56 to clear the gem, which ends at 12 + 32 = 44 inside the purse.
    Figure(page["Boutique balance"].MoveInto(purse).Fill(56, 0, 16, 0)).FontSize(18);
    SecondaryButton(page["BoutiqueManagersButton"].At(536, 72, 176, 48), "users");

    LayOutGemsAndBoosts(page["Boutique content 0"].At(Content));
    LayOutCosmetics(page["Boutique content 1"].At(Content));
}

}  // namespace Quorvel::Authoring
