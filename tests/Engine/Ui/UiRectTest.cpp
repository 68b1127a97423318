/*
 * Places rectangles on a canvas and checks where they come out on the screen, which runs upwards
 * from the bottom-left. AddRect, in contrast, measures from the parent's top-left corner
 * downwards. Expected values combine the offsets of the parents, the canvas scale and the pivot.
 */
#include "Base/Errors.h"
#include "Engine/Ui/ScreenFixture.h"

namespace Quorvel::Testing {
namespace {

using UiRectTest = ScreenFixture;

TEST_F(UiRectTest, ALayoutFollowsTheScreenAndItsScale) {
    UiRect& backdrop = UiRect::Create(screen, "backdrop");
    backdrop.Stretch(10);
    UiRect& layout = UiRect::Create(screen, "layout");
    layout.PlaceCentered({1600, 1000});
    const UiRect& label = layout.AddRect("card", 100, 50, 400, 200).AddRect("label", 10, 20, 80, 30);
    // Across it is 100 + 10 = 110. Down it is 50 + 20 = 70 to the top edge and 30 more to the
    // bottom one, so 1000 - 100 = 900.
    EXPECT_THAT(label.ScreenBounds(), IsRect(110, 900, 80, 30));

    host.display.metrics = {.width = 1000, .height = 500};
    screen.Add<UiScaler>().scaleFactor = 0.5f;
    engine.RunFrame();
    // The canvas is now 2000 by 1000 units, so the centred layout starts at 200 and the label at
    // (200 + 110) × 0.5 = 155.
    EXPECT_THAT(label.ScreenBounds(), IsRect(155, 450, 40, 15));
    // Measured from the layout's centre: 110 - 800 = -690 and 900 - 500 = 400.
    EXPECT_THAT(label.BoundsIn(layout), IsRect(-690, 400, 80, 30));
    EXPECT_THAT(backdrop.ScreenBounds(), IsRect(5, 5, 990, 490));
    EXPECT_EQ(backdrop.Size(), Vec2(1980, 980));
}

TEST_F(UiRectTest, ScaleAndRotationWorkAboutThePivot) {
    UiRect& rect = UiRect::Create(screen, "rect");
    rect.PlaceCentered({40, 20}, {-680, 390});
    EXPECT_THAT(rect.ScreenBounds(), IsRect(100, 880, 40, 20));

    rect.SetScale({-2, 1});
    // The pivot is at (120, 890). Scaling by -2 mirrors the local left edge to the right: 120 + 20
    // × 2 = 160.
    EXPECT_EQ(rect.ScreenCorners()[0], Vec2(160, 880));
    EXPECT_EQ(rect.ScreenToLocal({160, 880}), Vec2(-20, -10));
    rect.SetScale(1);
    rect.SetRotation(90);
    EXPECT_THAT(rect.ScreenBounds(), IsRect(110, 870, 20, 40));
    EXPECT_GT(rect.LocalToScreen({1, 0}).y, rect.ScreenPosition().y);

    rect.SetScale(0);
    // A scale of zero cannot be inverted, so not even the pivot counts as inside.
    EXPECT_FALSE(rect.ContainsScreenPoint(rect.ScreenPosition()));
}

TEST_F(UiRectTest, SettersAllowForAScaledParentAndStretching) {
    UiRect& parent = screen.AddRect("parent", 200, 100, 300, 300);
    parent.SetScale(2);
    UiRect& child = UiRect::Create(parent, "child");
    child.Stretch();
    child.SetSize({50, 20});
    child.SetScreenPosition({400, 600});
    // The size is in the parent's units and is doubled on the screen, to 100 by 40 around (400,
    // 600).
    EXPECT_THAT(child.ScreenBounds(), IsRect(350, 580, 100, 40));
    EXPECT_EQ(child.ScreenPosition(), Vec2(400, 600));
}

TEST_F(UiRectTest, AGraphicNeedsARectangleOfItsOwn) {
    EXPECT_THROW(engine.CreateObject("plain").Add<Image>(), InvalidOperationException);
    EXPECT_THROW(AddBox(screen, "box", {}).Object().Add<TextureImage>(), InvalidOperationException);
}

}  // namespace
}  // namespace Quorvel::Testing
