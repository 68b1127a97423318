/*
 * Builds a small screen, turns it into a draw list and checks the quads by value. Each call of
 * Drawn collects the scene anew, so two calls around a change show whether the picture really
 * differs. Quad picks one item out of such a list, and its corners are in screen pixels while its
 * uv is a fraction of the texture.
 */
#include "Engine/Ui/DrawList.h"

#include "Engine/Ui/ScreenFixture.h"
#include "Engine/Ui/Text.h"

namespace Quorvel::Testing {
namespace {

class DrawListTest : public ScreenFixture {
protected:
    DrawList Drawn() const {
        DrawList list;
        BuildDrawList(engine, list);
        return list;
    }
    DrawQuad Quad(int index) const { return std::get<DrawQuad>(Drawn().items.at(index)); }
};

TEST_F(DrawListTest, OnlyARealChangeMakesANewPicture) {
    Text& gold = screen.AddRect("gold", 0, 0, 200, 50).Add<Text>();
    gold.SetText("40");
    TextureImage& floor = screen.AddRect("floor", 0, 0, 720, 420).Add<TextureImage>();
    floor.SetTexture(std::make_shared<Texture>(2, 2));
    const DrawList before = Drawn();
    const TextLayout* layout = &gold.Layout();

    // All four calls cancel out: the text returns to "40", and moving gold and then floor to the
    // front restores their order. The unchanged address shows that the text was not laid out
    // again.
    gold.SetText("overwritten within the frame");
    gold.SetText("40");
    gold.Object().MoveToFront();
    floor.Object().MoveToFront();
    EXPECT_TRUE(Drawn() == before);
    EXPECT_EQ(&gold.Layout(), layout);

    const std::function<void()> changes[] = {
        [&] { gold.SetText("41"); },          [&] { gold.Style().alignment = TextAlign::LowerRight; },
        [&] { gold.Object().SetWidth(300); }, [&] { floor.GetTexture()->EditPixels()[0].r = 9; },
        [&] { floor.Object().MoveToBack(); },
    };
    for (const auto& change : changes) {
        // The changes pile up, so each is compared with the picture just before it. The streamed
        // pointer difference is the index of the failing change.
        const DrawList last = Drawn();
        change();
        EXPECT_FALSE(Drawn() == last) << &change - changes;
    }
}

TEST_F(DrawListTest, ColourTakesTintAndGroupsAndTheInvisibleIsLeftOut) {
    screen.Add<UiGroup>().alpha = 0.5f;
    Image& box = AddBox(screen, "box", {0, 0, 10, 10});
    box.SetColor({1, 0.25f, 0, 1});
    box.SetTint({2, 2, 2, 1});
    UiGroup& group = box.Object().Add<UiGroup>();
    group.alpha = 0.5f;
    // Red is 1 × 2, held at 1; green is 0.25 × 2 = 0.5; alpha is 1 × 0.5 × 0.5 = 0.25 from the two
    // nested groups.
    EXPECT_EQ(Quad(0).color, (Color{1, 0.5f, 0, 0.25f}));

    group.alpha = 0;
    EXPECT_THAT(Drawn().items, testing::IsEmpty());
    // Being invisible is not being culled: that takes a place off the screen, as below, where the
    // box spans -20 to -10.
    EXPECT_FALSE(box.IsCulled());
    box.Object().SetAnchoredPosition({-20, 0});
    EXPECT_TRUE(box.IsCulled());
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
    Sprite& sprite = host.assets.AddSprite("UI/Panel", 100, 100);
    sprite.border = {20, 40, 20, 20};
    sprite.texelsPerUnit = 2;
    Image& panel = AddBox(screen, "panel", {0, 0, 300, 200});
    panel.SetSprite(engine.Assets().LoadSprite("UI/Panel"));
    EXPECT_EQ(Drawn().items.size(), 9u);
    // At two texels to the unit the borders are 10 left, 20 bottom, 10 right and 10 top. The
    // middle quad is thus 300 - 20 = 280 wide and 200 - 30 = 170 high.
    EXPECT_THAT(BoundsOf(Quad(4).corners), IsRect(10, 20, 280, 170));
    EXPECT_THAT(Quad(4).uv, IsRect(0.2, 0.4, 0.6, 0.4));

    panel.Object().SetSize({300, 15});
    // The borders need 30 in height but get 15, so all are halved, the left one from 10 to 5 too.
    // The middle row has no height left, which leaves two rows of three.
    EXPECT_EQ(Drawn().items.size(), 6u);
    EXPECT_THAT(BoundsOf(Quad(0).corners), IsRect(0, 0, 5, 10));
}

TEST_F(DrawListTest, AnIconCanKeepItsShape) {
    host.assets.AddSprite("Art/Atlas", 64, 32).region = {16, 16, 16, 8};
    Image& icon = AddBox(screen, "icon", {0, 0, 100, 100});
    icon.SetSprite(engine.Assets().LoadSprite("Art/Atlas"));
    icon.SetPreserveAspect(true);
    // The 16 by 8 region is twice as wide as high, so it fills 100 by 50 and is centred with 25
    // below.
    EXPECT_THAT(BoundsOf(Quad(0).corners), IsRect(0, 25, 100, 50));
    EXPECT_THAT(Quad(0).uv, IsRect(0.25, 0.5, 0.25, 0.25));
}

}  // namespace
}  // namespace Quorvel::Testing
