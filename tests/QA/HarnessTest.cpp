/*
 * Checks the two tools that verification leans on: Difference, which gives the path and kind of
 * the first mismatch or nothing when the values agree, and FrameSurvey, which judges whether a
 * picture has enough colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Core/SaveState.h"
#include "QA/Harness/Difference.h"
#include "QA/Harness/FrameSurvey.h"

namespace Quorvel::QA {
namespace {

// Each case changes a fresh default state and compares it with another default one. The first case
// alters recipes 3 and 4, yet only 3 may be named.
TEST(Difference, NamesTheFirstFieldThatDiffers) {
    using Core::SaveState;
    const std::pair<void (*)(SaveState&), const char*> cases[] = {
        {[](SaveState& s) { s.recipes[3].level = s.recipes[4].level = 2; }, "state.recipes[3].level"},
        {[](SaveState& s) { s.counter.batch.pop_back(); }, "state.counter.batch.Length"},
        {[](SaveState& s) { s.shopLots.emplace_back(); }, "state.shopLots.Count"},
        {[](SaveState& s) { s.offlineSummary.emplace(); }, "state.offlineSummary null mismatch"},
        {[](SaveState& s) { s.ownedThemes[2] = true; }, "state.ownedThemes[2]"},
        {[](SaveState& s) { s.gold = 40.5; }, "state.gold: 40 vs 40.5"},
    };
    for (const auto& [change, expected] : cases) {
        SaveState changed;
        change(changed);
        EXPECT_EQ(Difference(SaveState(), changed, "state"), expected);
    }
    EXPECT_FALSE(Difference(SaveState(), SaveState(), "state"));
}

TEST(Difference, AllowsOneStepOnlyAfterJson) {
    const double next = std::nextafter(1.0, 2.0);
    EXPECT_TRUE(Difference(1.0, next, "x"));
    EXPECT_FALSE(Difference(1.0, next, "x", Comparison::Serialized));
    EXPECT_TRUE(Difference(1.0, std::nextafter(next, 2.0), "x", Comparison::Serialized));
    // By value these are one step apart, but on opposite sides of the sign, and that still counts
    // as a difference.
    EXPECT_TRUE(Difference(-0.0, std::nextafter(0.0, 1.0), "x", Comparison::Serialized));
    EXPECT_FALSE(Difference(0.0, -0.0, "x"));
    // NaN is reported even against itself.
    EXPECT_EQ(Difference(std::nan(""), std::nan(""), "x"), "x nonfinite");
}

TEST(FrameSurvey, NeedsTwelveColours) {
    for (const int shades : {11, 12}) {
        Texture frame(640, 360);
        const auto pixels = frame.EditPixels();
        // Each row gets one grey, row number modulo shades: with 12, row 11 is 0xB0B0B0 and row 12
        // is black again.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Color32::Hex(0x101010 * (i / 640 % shades));
        EXPECT_EQ(FrameSurvey(frame).IsVariedAndVisible(), shades == 12);
        EXPECT_TRUE(FrameSurvey(frame).Describe().starts_with("640x360, samples=8229, "));
    }
}

}  // namespace
}  // namespace Quorvel::QA
