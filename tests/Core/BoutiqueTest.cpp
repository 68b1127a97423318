/*
 * Exercises gem purchases, the looks they bring and the shop manager's identity through calls on
 * Economy. Cases often set the gem balance directly in State(), then make calls whose returned
 * bool tells whether they took effect. A purchase grants looks, which can then be worn by the
 * whole shop or by a single room, and Tick moves the time that ends a boost.
 */
#include <gmock/gmock.h>

#include "ShopChecks.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

using Testing::OpenShop;

TEST(Boutique, GemsNeverPassTheirCap) {
    Economy game(OpenShop());
    // One gem too many for the bundle to fit under MaxGems. The bundle is refused, not cut down to
    // fit; with one gem fewer it lands exactly on the cap and goes through.
    game.State().gems = 999'999'251;
    EXPECT_FALSE(game.PreviewGemBundle(2));
    game.State().gems = 999'999'250;
    EXPECT_TRUE(game.PreviewGemBundle(2));
    EXPECT_EQ(game.State().gems, Economy::MaxGems);
    game.State().gems = 999'999'996;
    EXPECT_FALSE(game.ClaimPreviewReward());
    game.State().gems = 999'999'995;
    EXPECT_TRUE(game.ClaimPreviewReward());
}

TEST(Boutique, TheBoostDoublesProducersForFiveMinutes) {
    Economy game(OpenShop());
    game.State().gems = 35;
    // The && runs the claim before the purchase, so the reward is already in the balance when the
    // boost is paid for.
    ASSERT_TRUE(game.ClaimPreviewReward() && game.BuyProductionBoost());
    game.Tick(299);
    EXPECT_EQ(game.ProducerRate(0), 0.5);
    EXPECT_FALSE(game.CanBuyProductionBoost() || game.CanClaimPreviewReward());
    game.Tick(1);
    EXPECT_EQ(game.ProducerRate(0), 0.25);
    EXPECT_TRUE(game.CanBuyProductionBoost() && game.CanClaimPreviewReward());
}

TEST(Boutique, ABundleIsBoughtOnceAndItsLooksCanBeWorn) {
    Economy game(OpenShop());
    game.State().gems = 250;
    // With ||, a call runs only while those before it returned false, so a pass means that all
    // four were tried and refused.
    EXPECT_FALSE(game.EquipTheme(3) || game.SetRoomDecor(0, 6) || game.UnlockTheme(1) || game.UnlockTheme(-1));
    ASSERT_TRUE(game.UnlockTheme(3));
    // Unlocking theme 3 bought bundle 0. The 125 gems left of 250 would pay for it again, so this
    // refusal comes from owning it and not from the price.
    EXPECT_FALSE(game.BuyCosmeticBundle(0));
    EXPECT_EQ(game.State().gems, 125);
    EXPECT_TRUE(game.SetRoomDecor(0, 6) && game.SetRoomDecor(5, 7));
    EXPECT_FALSE(game.OwnsDecor(8));

    EXPECT_TRUE(game.EquipTheme(3));
    EXPECT_FALSE(game.EquipTheme(3));
    // Changing one room leaves activeTheme at 3, yet equipping theme 3 succeeds again because room
    // 4 now differs. Equipping overwrites the rooms' own choices.
    EXPECT_TRUE(game.SetRoomTheme(4, 2));
    EXPECT_EQ(game.State().activeTheme, 3);
    EXPECT_TRUE(game.EquipTheme(3));
    EXPECT_EQ(game.GetRoomTheme(4), 3);
}

TEST(Boutique, SaysHowEachLookIsObtained) {
    EXPECT_EQ(Economy::ThemeUnlockDescription(3), "Crystal Palace bundle: 125 gems (local preview)");
    EXPECT_EQ(Economy::ThemeUnlockDescription(-1), "");
    const std::pair<int, const char*> decor[]{{0, "No decorative feature"},
                                              {1, "Claim 1 customer order"},
                                              {5, "Claim 21 customer orders"},
                                              {9, "Stargazer bundle: 90 gems (local preview)"},
                                              {10, ""}};
    for (const auto& [index, text] : decor) EXPECT_EQ(Economy::DecorUnlockDescription(index), text);
}

TEST(ShopManager, NamesAreCleaned) {
    // Tags go with their brackets, and an unclosed one takes the rest of the name. A tab is
    // dropped instead of becoming a space, but a no-break space becomes a plain one. The limit is
    // 20 characters, not bytes, and trimming follows the cut: 19 letters and a space end as 19
    // letters.
    const std::pair<const char*, const char*> cases[]{
        {"  Mira   the Great ", "Mira the Great"},
        {"Ann<b>ie</b>", "Annie"},
        {"Jo<hn", "Jo"},
        {"a>b <i x>c", "ab c"},
        {"O'Brien-Smith Jr.", "O'Brien-Smith Jr."},
        {"A\tB!C ! D", "ABC D"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrs word", "abcdefghijklmnopqrs"},
        {"ééééééééééééééééééé星星", "ééééééééééééééééééé星"},
        {"Zo\xFF\u00EB\u00A0\u2728\u0663", "Zo\u00EB \u0663"},
        {"<tag>", ""},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(Economy::NormalizeMasterName(typed), stored);
}

TEST(ShopManager, CanBeChangedBeforeTheShopOpens) {
    Economy game;
    // The name is judged after cleaning, so a lone tag counts as empty. The title has to match
    // exactly, including its capitals.
    EXPECT_FALSE(game.SetMasterIdentity("<tag>", "Shop Manager"));
    EXPECT_FALSE(game.SetMasterIdentity("Mira", "shop manager"));
    EXPECT_FALSE(game.SetMasterIdentity(" Aster ", "Shop Manager"));
    EXPECT_TRUE(game.SetMasterIdentity("Mira!", "Shop Manager"));
    for (int index = 0; index < Economy::MasterPartCount; ++index) {
        const auto part = static_cast<MasterPart>(index);
        const int count = static_cast<int>(Economy::MasterOptions(part).size());
        EXPECT_FALSE(game.SetMasterOption(part, count) || game.SetMasterOption(part, 0));
        EXPECT_TRUE(game.SetMasterOption(part, count - 1));
    }
    // The numbers are the last valid index of each part, so 5 means that the part has six options.
    EXPECT_EQ(game.State().arcaneMaster, (ArcaneMasterState{"Mira", "Shop Manager", 5, 7, 5, 4, 4, 9}));
}

}  // namespace
}  // namespace Quorvel::Core
