#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>

#include "Authoring/Music/Score.h"
#include "Authoring/Music/Synthesizer.h"
#include "Base/Errors.h"
#include "Engine/Platform/AssetFolder.h"
#include "Engine/Scene/Assets.h"

namespace Quorvel::Authoring {
namespace {

double Loudness(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

/// One channel of an interleaved clip.
std::vector<float> Channel(const AudioClip& clip, int channel) {
    std::vector<float> samples;
    for (std::size_t at = channel; at < clip.samples.size(); at += clip.channels) samples.push_back(clip.samples[at]);
    return samples;
}

TEST(Music, TheBuiltTuneIsLongEvenStereoAndLoopsWithoutAClick) {
    const auto clip = Platform::AssetFolder(Platform::DefaultAssetsFolder()).ReadAudio("Audio/OldTowerInnLoop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 44100);
    ASSERT_EQ(clip->channels, 2);
    EXPECT_GE(clip->Length(), 50);
    EXPECT_LT(std::ranges::max(clip->samples), 0.9f);
    EXPECT_GT(std::ranges::min(clip->samples), -0.9f);

    const std::vector<float> left = Channel(*clip, 0), right = Channel(*clip, 1);
    const auto second = static_cast<std::size_t>(clip->sampleRate);
    for (const std::span<const float> side : {std::span(left), std::span(right)}) {
        for (std::size_t start = 0; start + second <= side.size(); start += second) {
            EXPECT_NEAR(Loudness(side.subspan(start, second)), 0.2, 0.13) << "second " << start / second;
        }
    }
    // The players stand apart, so the two sides differ.
    double apart = 0;
    for (std::size_t at = 0; at < left.size(); ++at) apart += std::abs(left[at] - right[at]);
    EXPECT_GT(apart / left.size(), 0.01);

    // A click is a kink in the wave: across the seam it must bend no more sharply than just before.
    for (const std::vector<float>& samples : {left, right}) {
        const auto bend = [&](std::size_t at) {
            return std::abs(samples[at - 1] - 2 * samples[at % samples.size()] + samples[(at + 1) % samples.size()]);
        };
        float sharpest = 0;
        for (std::size_t at = samples.size() - 500; at < samples.size() - 1; ++at) {
            sharpest = std::max(sharpest, bend(at));
        }
        EXPECT_LE(bend(samples.size() - 1), sharpest);
        EXPECT_LE(bend(samples.size()), sharpest);
    }
}

TEST(Music, WhatRingsAtTheEndIsHeardAtTheStartOnItsOwnSide) {
    // One harp note on the last beat, at the right of the band.
    const StereoLoop loop = RenderLoop(ParseScore("tempo 120 bar 2 voice harp 1 1 - A4 |"), MusicSampleRate);
    ASSERT_EQ(loop.left.size(), 44100u);
    const auto loudest = [](std::span<const float> samples) {
        return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
    };
    EXPECT_NEAR(std::max(loudest(loop.left), loudest(loop.right)), 0.85f, 1e-4f);
    const std::span<const float> start = std::span(loop.right).first(4000);
    EXPECT_GT(loudest(start), 0.05f);
    EXPECT_GT(Loudness(start), 2 * Loudness(std::span(loop.left).first(4000)));

    EXPECT_THROW(RenderLoop(ParseScore("voice kazoo 1 1 A4"), 8000), InvalidDataException);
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
