#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "Authoring/Music/Score.h"
#include "Base/Errors.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Authoring {
namespace {

double Loudness(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

TEST(Music, TheBuiltTuneIsLongEvenAndLoopsWithoutAClick) {
    const auto clip = Platform::AssetFolder(Platform::DefaultAssetsFolder()).ReadAudio("Audio/OldTowerInnLoop");
    ASSERT_TRUE(clip);
    const std::span<const float> samples = clip->samples;
    EXPECT_GE(clip->Length(), 50);
    EXPECT_LT(std::ranges::max(samples), 0.9f);
    EXPECT_GT(std::ranges::min(samples), -0.9f);
    for (std::size_t start = 0; start + clip->sampleRate <= samples.size(); start += clip->sampleRate) {
        EXPECT_NEAR(Loudness(samples.subspan(start, clip->sampleRate)), 0.2, 0.13)
            << "second " << start / clip->sampleRate;
    }

    // A click is a kink in the wave: across the seam it must bend no more sharply than just before.
    const auto bend = [&](std::size_t at) {
        return std::abs(samples[at - 1] - 2 * samples[at % samples.size()] + samples[(at + 1) % samples.size()]);
    };
    float sharpest = 0;
    for (std::size_t at = samples.size() - 500; at < samples.size() - 1; ++at) sharpest = std::max(sharpest, bend(at));
    EXPECT_LE(bend(samples.size() - 1), sharpest);
    EXPECT_LE(bend(samples.size()), sharpest);
}

TEST(Music, ReadsPitchesAndLengthsAndRefusesMistakes) {
    const Score score = ParseScore("tempo 120 bar 2 # march\nvoice bass 1 0.5 A3 - C#5:1 |");
    EXPECT_EQ(score.seconds, 1);
    ASSERT_EQ(score.voices.at(0).notes.size(), 2u);
    EXPECT_EQ(score.voices[0].notes[0].frequency, 220);
    EXPECT_NEAR(score.voices[0].notes[1].frequency, 554.37, 0.01);
    EXPECT_EQ(score.voices[0].notes[1].start, 0.5);

    for (const char* text : {"", "A4", "voice bass 1 1 H4", "voice bass 1 1 A4:0", "voice bass 1 1 A4 |",
                             "voice bass 1 1 A4 voice lute 1 2 A4"}) {
        EXPECT_THROW(ParseScore(text), InvalidDataException) << text;
    }
}

}  // namespace
}  // namespace Quorvel::Authoring
