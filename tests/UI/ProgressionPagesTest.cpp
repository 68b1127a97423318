/*
 * Plays the managers, recipes, boutique, decorate and settings pages as a player would, by
 * clicking controls found by name, and checks both what the screen then says and what the game
 * state holds. Each test builds its own TestGame, so nothing carries over between them. A test
 * usually prepares the state first, opens the page and lets it settle, and only then clicks and
 * reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "Core/Economy.h"
#include "Engine/Ui/DrawList.h"
#include "Engine/Ui/Image.h"
#include "Presentation/PixelWorkshop.h"
#include "Support/TestGame.h"

namespace Quorvel::Testing {
namespace {

// Settles before returning, so callers can measure and click the page straight away.
void Open(TestGame& game, UI::Page page) {
    game.Hud().OpenPage(page);
    game.Settle();
}

/// How many pictures lie wholly within the area of the screen.
long QuadsWithin(TestGame& game, const Rect& area) {
    DrawList list;
    BuildDrawList(game.Scene(), list);
    return std::ranges::count_if(list.items, [&](const auto& item) {
        const auto* quad = std::get_if<DrawQuad>(&item);
        const Rect drawn = quad ? BoundsOf(quad->corners) : Rect{};
        return quad && drawn.x >= area.x - 0.5f && drawn.y >= area.y - 0.5f && drawn.XMax() <= area.XMax() + 0.5f &&
               drawn.YMax() <= area.YMax() + 0.5f;
    });
}

TEST(ManagersPageTest, WithoutTheAtlasACardLeavesOutItsPortraitAndStillWorks) {
    TestGame game;
    // Opens the page and finds the portrait anew on each call, since the second call comes after a
    // relaunch.
    const auto portraits = [&] {
        Open(game, UI::Page::Managers);
        return QuadsWithin(game, game.Find("Manager portrait").ScreenBounds());
    };
    EXPECT_EQ(portraits(), 1);

    // The sprite must be gone before the relaunch, so that the page is built without it.
    game.Machine().assets.sprites[std::string(Presentation::PixelWorkshop::AtlasResource)] = nullptr;
    game.Relaunch();
    EXPECT_EQ(portraits(), 0) << "no blank square in its place";
    game.Click("Manager0Button");
    EXPECT_EQ(game.TextOf("Manager0Button"), "Cast 3×");
}

TEST(ManagersPageTest, APageThatDoesNotExistShowsNoCardUnlessItIsTurnedTo) {
    TestGame game;
    Open(game, UI::Page::Managers);
    // Setting the number alone leaves the page on something that has no cards, and running frames
    // does not correct it.
    game.Hud().SetManagerPage(9);
    game.Run();
    EXPECT_FALSE(game.Shows("Manager name"));

    // Turning to the same number lands on the last page instead, the fifth of five, which holds
    // manager 9 and has no next page.
    game.Hud().ShowManagerPage(9);
    EXPECT_EQ(game.TextOf("Manager page"), "GEMS · 5/5");
    EXPECT_TRUE(game.Shows("Manager9Button"));
    EXPECT_FALSE(game.IsUsable("ManagerNextButton"));
}

TEST(ManagersPageTest, OneButtonHiresThenCastsAndTheBarFollowsTheSpell) {
    TestGame game;
    Open(game, UI::Page::Managers);
    // The fill's width as a share of its track, so the result runs from 0 to 1 whatever the
    // drawer's scale.
    const auto bar = [&] { return game.Find("Spell timer").Size().x / game.Find("Spell timer track").Size().x; };
    EXPECT_EQ(bar(), 0);
    game.Click("Manager0Button");
    EXPECT_EQ(game.TextOf("Manager0Button"), "Cast 3×");
    game.Click("Manager0Button");

    // The waits add up: the button is read 15, 67.5 and 97.5 seconds after the cast. It can be
    // pressed again only at the last stage, the one with a full bar.
    const struct {
        double seconds;
        const char* action;
        float bar;
    } stages[] = {{15, "Active", 0.5f}, {52.5, "Recharging", 0.75f}, {30, "Cast 3×", 1}};
    for (const auto& stage : stages) {
        game.Game().Tick(stage.seconds);
        game.Run();
        EXPECT_EQ(game.TextOf("Manager0Button"), stage.action);
        EXPECT_EQ(game.IsUsable("Manager0Button"), stage.bar == 1);
        EXPECT_NEAR(bar(), stage.bar, 0.02) << stage.action;
    }
}

TEST(WorkshopPageTest, CommandsGoToTheRoomThatIsShown) {
    TestGame game({.save = CappedShop()});
    // Both rooms start out alike, so a command sent to the wrong room would show in either check
    // below.
    game.Game().SetSpecialization(0, Core::WorkshopSpecialization::Speed);
    game.Game().SetSpecialization(1, Core::WorkshopSpecialization::Speed);
    Open(game, UI::Page::Recipes);
    game.Click("RecipeRoom1Button");
    game.Click("Specialization2Button");
    EXPECT_EQ(game.Game().GetSpecialization(1), Core::WorkshopSpecialization::Quality);
    EXPECT_EQ(game.Game().GetSpecialization(0), Core::WorkshopSpecialization::Speed);
    game.Click("BackToStationButton");
    // Going back leads to the station of the room that was picked, 8, and not to room 0's station,
    // 6.
    EXPECT_EQ(game.Hud().SelectedStation(), 8);
}

TEST(BoutiquePageTest, ABundleCostsGemsOnlyOnceConfirmed) {
    TestGame game({.scene = Runtime::ShopSceneKind::MainMenu});
    // With 100 gems one bundle is out of reach, 25 short, while the other can be had for 90 and
    // leaves 10.
    game.Game().State().gems = 100;
    Open(game, UI::Page::Boutique);
    game.Click("BoutiqueTab1Button");
    EXPECT_TRUE(game.TextOf("Cosmetic bundle note").ends_with("\nNeed 25 more gems"));
    EXPECT_FALSE(game.IsUsable("CosmeticBundle0Button"));

    // This click only asks for confirmation, so the gems must still be untouched on the next line.
    game.Click("CosmeticBundle1Button");
    EXPECT_EQ(game.Game().State().gems, 100);
    game.Click("ConfirmActionButton");
    EXPECT_EQ(game.Game().State().gems, 10);
    EXPECT_EQ(game.TextOf("CosmeticBundle1Button"), "Owned");
}

TEST(DecoratePageTest, ADraftTouchesOnlyThePreviewUntilAnOwnedLookIsApplied) {
    TestGame game;
    const int room = game.Hud().ActiveRoom();
    game.Click("DecorateRoomButton");
    const Texture& preview = *game.Find("Room decoration preview").Get<TextureImage>()->GetTexture();
    // A copy, because `preview` refers to the live texture, whose pixels change in place when a
    // theme is picked.
    const std::vector<Color32> before(preview.Pixels().begin(), preview.Pixels().end());
    EXPECT_FALSE(game.IsUsable("ApplyRoomStyleButton"));

    game.Click("RoomTheme3Button");
    EXPECT_FALSE(std::ranges::equal(preview.Pixels(), before));
    // Theme 3 can be previewed but not applied, unlike theme 2 further down.
    EXPECT_FALSE(game.IsUsable("ApplyRoomStyleButton"));
    // An unchanged revision shows that switching tabs does not redraw the preview, which comparing
    // pixels could not tell.
    const auto revision = preview.Revision();
    game.Click("DecorateTab1Button");
    EXPECT_EQ(preview.Revision(), revision);

    // Leaving with Escape drops the draft: the reopened page reports the current look, not theme
    // 3.
    game.Press(Key::Escape);
    game.Click("DecorateRoomButton");
    EXPECT_EQ(game.TextOf("Room style status"), "This is your room's current look.");
    game.Click("RoomTheme2Button");
    game.Click("ApplyRoomStyleButton");
    EXPECT_FALSE(game.Hud().IsPopupOpen());
    EXPECT_EQ(game.Game().GetRoomTheme(room), 2);
    // Together with the line before, this holds only if the active room is not room 0, so it
    // proves that no other room was restyled.
    EXPECT_EQ(game.Game().GetRoomTheme(0), 0);
}

TEST(SettingsPageTest, SwitchesShowTheirStateAndPolicyLinksOpenTheirPages) {
    TestGame game;
    Open(game, UI::Page::Settings);
    // The first click turns the sound on, so the game under test starts with it off.
    for (const bool on : {true, false}) {
        game.Click("SoundButton");
        EXPECT_EQ(game.App().SoundOn(), on);
        // The icon is found by the same object name in both states; only the sprite it carries
        // changes.
        const auto* icon = game.Find("SoundButton").Find<Image>("Vuruvov icon volume-2");
        EXPECT_EQ(icon->GetSprite()->name, on ? "volume-2" : "volume-x");
    }
    game.Click("DataDeletionButton");
    // Must stop the test on failure, as the next line reads the first element.
    ASSERT_EQ(game.Machine().display.openedUrls.size(), 1u);
    EXPECT_TRUE(game.Machine().display.openedUrls[0].ends_with("/account-deletion"));
}

}  // namespace
}  // namespace Quorvel::Testing
