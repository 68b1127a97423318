/*
 * Opens the trial scene on an offscreen display and judges fonts and panels by their layout data
 * and by the pixels of captured frames. The fixture builds a fresh engine for each test, so a test
 * may change the scene freely.
 */
#include <gtest/gtest.h>

#include "Base/Utf8.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Platform/OffscreenDisplay.h"
#include "Engine/Scene/Engine.h"
#include "Engine/Scene/SteppedClock.h"
#include "Engine/Ui/Text.h"
#include "Support/TrialScene.h"

namespace Quorvel::Testing {
namespace {

class Trial : public testing::Test {
protected:
    Trial() { engine.OpenScene(TrialScene::ScenePath); }

    /// The red of a capture under a rectangle, summed.
    int Light(std::string_view name) {
        const Texture picture = display.Capture(engine);
        const Rect area = engine.Find<UiRect>(name)->ScreenBounds();
        int sum = 0;
        for (int y = RoundToInt(area.y); y < RoundToInt(area.YMax()); ++y)
            for (int x = RoundToInt(area.x); x < RoundToInt(area.XMax()); ++x) sum += picture.Pixel(x, y).r;
        return sum;
    }

    // The order matters: members are built from top to bottom, assets needs the folder of scene,
    // and engine needs the clock, assets and display. Destruction runs the other way, so engine
    // goes first.
    TrialScene scene;
    SteppedClock clock{UnixEpochTicks};
    Platform::AssetFolder assets{scene.AssetsFolder()};
    Platform::OffscreenDisplay display{TrialScene::Screen};
    Engine engine{{clock, assets, display}};
};

TEST_F(Trial, BothFontsWrapAndHaveEverySymbol) {
    for (const char* name : {"Display", "Body", "Bold"}) {
        const TextLayout& layout = engine.Find<Text>(name)->Layout();
        EXPECT_GT(layout.lineCount, 1) << name;
        EXPECT_FALSE(layout.truncated) << name;
        // A cast to a reference throws if the font is of another type, so the test cannot go on
        // with a wrong one.
        const auto& font = dynamic_cast<const Platform::FontStack&>(*layout.font);
        for (const char32_t symbol : Utf8::Decode(TrialScene::Symbols))
            EXPECT_TRUE(font.FaceFor(symbol, layout.bold).Has(symbol)) << name << ' ' << static_cast<int>(symbol);
    }
}

TEST_F(Trial, BoldIsHeavierAndPairsAreKerned) {
    EXPECT_GT(Light("Bold"), Light("Body") * 1.03);
    EXPECT_LT(engine.Assets().DefaultFont()->Kerning('A', 'V', false), 0);
}

TEST_F(Trial, ASlicedPanelHasNoSeamsAtAnyScale) {
    UiRect& panel = *engine.Find<UiRect>("Panel");
    // Texts drawn over the panel would be taken for breaks in its fill.
    for (const auto& text : panel.Children()) text->SetActive(false);
    for (const float scale : {0.37f, 0.5f, 0.813f, 1.0f}) {
        panel.SetScale(scale);
        const Texture picture = display.Capture(engine);
        const Rect area = panel.ScreenBounds();
        const int middleX = RoundToInt(area.Center().x);
        const int middleY = RoundToInt(area.Center().y);
        const Color32 fill = picture.Pixel(middleX, middleY);
        // Without this, a panel that was not drawn at all would pass, since plain background has
        // no seams either.
        ASSERT_GT(fill.b, picture.Pixel(0, 0).b + 40);
        const auto isFill = [&](int x, int y) { return std::abs(picture.Pixel(x, y).b - fill.b) <= 2; };
        for (int x = RoundToInt(area.x) + 2; x < area.XMax() - 2; ++x) ASSERT_TRUE(isFill(x, middleY)) << scale;
        for (int y = RoundToInt(area.y) + 2; y < area.YMax() - 2; ++y) ASSERT_TRUE(isFill(middleX, y)) << scale;
    }
}

TEST_F(Trial, TextSurvivesAGlyphAtlasThatFillsWithinAFrame) {
    const int before = Light("Small");
    Text& huge = *engine.Find<Text>("Display");
    huge.Style() = {.size = 300, .wrap = false, .truncate = false};
    huge.SetText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // This is less than one step of 255, so the huge letters hardly tint the picture, yet it is
    // not zero.
    huge.SetAlpha(0.003f);
    // The tolerance is a whole number, one percent of the first sum rounded down.
    EXPECT_NEAR(Light("Small"), before, before / 100);
}

}  // namespace
}  // namespace Quorvel::Testing
