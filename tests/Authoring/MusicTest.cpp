#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <utility>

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

float Loudest(std::span<const float> samples) {
    return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
}

/// What a loop holds above 10 kHz: the loop through a high-pass filter of the second order, run twice round it so
/// that the filter meets the seam as it does in play.
std::vector<double> Highs(std::span<const float> loop, int sampleRate) {
    const double turn = 2 * std::numbers::pi * 10000 / sampleRate, cosine = std::cos(turn);
    const double alpha = std::sin(turn) / std::numbers::sqrt2, a0 = 1 + alpha;
    const double b0 = (1 + cosine) / 2 / a0, b1 = -(1 + cosine) / a0, a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
    std::vector<double> highs(loop.size());
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t at = 0; at < loop.size(); ++at) {
            highs[at] = b0 * loop[at] + b1 * in1 + b0 * in2 - a1 * out1 - a2 * out2;
            in2 = std::exchange(in1, loop[at]);
            out2 = std::exchange(out1, highs[at]);
        }
    }
    return highs;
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
    // Music under play: -20 dB of full scale.
    EXPECT_NEAR(Loudness(clip->samples), 0.1, 0.002);

    const std::vector<float> left = Channel(*clip, 0), right = Channel(*clip, 1);
    const auto second = static_cast<std::size_t>(clip->sampleRate);
    for (const std::span<const float> side : {std::span(left), std::span(right)}) {
        for (std::size_t start = 0; start + second <= side.size(); start += second) {
            EXPECT_NEAR(Loudness(side.subspan(start, second)), 0.1, 0.055) << "second " << start / second;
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
    const std::span<const float> start = std::span(loop.right).first(4000);
    EXPECT_GT(Loudest(start), 0.05f);
    EXPECT_GT(Loudness(start), 2 * Loudness(std::span(loop.left).first(4000)));

    EXPECT_THROW(RenderLoop(ParseScore("voice kazoo 1 1 A4"), 8000), InvalidDataException);
}

TEST(Music, BringsALoopToOneLoudnessUnlessItsLoudestSampleWouldPassTheLimit) {
    const struct {
        const char* score;
        bool toTheLimit;
    } cases[] = {
        {"tempo 120 bar 2 voice strings 1 1 A3 E4 |", false},
        {"tempo 120 bar 2 voice harp 1 1 - A4 |", false},
        // One short note in a long silence would have to be very loud.
        {"tempo 60 bar 8 voice bass 1 0.25 A2 -:7.75 |", true},
    };
    for (const auto& [text, toTheLimit] : cases) {
        const std::vector<float> samples = RenderLoop(ParseScore(text), MusicSampleRate).Interleaved();
        if (toTheLimit) {
            EXPECT_NEAR(Loudest(samples), 0.85f, 1e-4f) << text;
            EXPECT_LT(Loudness(samples), 0.09) << text;
        } else {
            EXPECT_NEAR(Loudness(samples), 0.1, 1e-4) << text;
            EXPECT_LT(Loudest(samples), 0.85f) << text;
        }
    }
}

TEST(Music, TheBandComesInWithoutATick) {
    // The opening bars, with the bells and the harp brought in early.
    const Score score = ParseScore(R"(tempo 96 bar 3
        voice flute 0.42 1 B4:1.5 C5:0.5 D5 | A4:2 F#4:0.5 A4:0.5 | G4:1.5 A4:0.5 B4 | E5:2 D5:0.5 C5:0.5 |
        voice lute 0.32 0.5 G3 D4 G4 B3 D4 G4 | F#3 D4 F#4 A3 D4 F#4 | E3 B3 E4 G3 B3 E4 | E3 C4 E4 G3 C4 E4 |
        voice bass 0.32 3 G2 | F#2 | E2 | C3:2 A2:1 |
        voice bell 0.1 1 -:3 | - A5 D6 | G5:3 | - B5 D6 |
        voice strings 0.1 3 D4 | D4 | E4 | E4 |
        voice harp 0.35 0.5 -:1 F#5 B5 D6:1 | -:3 | -:1 G5 B5 D6:1 | -:1 E5 G5 B5:1 |)");
    const StereoLoop loop = RenderLoop(score, MusicSampleRate);
    std::set<long> onsets;
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) onsets.insert(std::lround(note.start * MusicSampleRate));
    }
    const long ms = MusicSampleRate / 1000;
    for (const std::vector<float>* side : {&loop.left, &loop.right}) {
        const std::vector<double> highs = Highs(*side, MusicSampleRate);
        const auto size = static_cast<long>(highs.size());
        const auto tenFrom = [&](long from) {
            double energy = 0;
            for (long at = from; at < from + 10 * ms; ++at) energy += std::pow(highs[(at % size + size) % size], 2);
            return energy;
        };
        // A tick is a burst of highs. The 10 ms that a note starts (its player may come in up to 6 ms late) is set
        // against the 10 ms before it and the 10 ms from 20 ms on, when its own highs have settled: above 10 kHz it
        // may hold twice as much at a typical onset, and eight times at the brightest.
        std::vector<double> jumps;
        for (const long onset : onsets) {
            double first = 0;
            for (long late = 0; late <= 8 * ms; late += ms / 2) first = std::max(first, tenFrom(onset + late));
            jumps.push_back(first / std::max(tenFrom(onset - 10 * ms), tenFrom(onset + 20 * ms)));
        }
        std::ranges::sort(jumps);
        EXPECT_LT(jumps[jumps.size() / 2], 2) << (side == &loop.left ? "left" : "right");
        EXPECT_LT(jumps.back(), 8) << (side == &loop.left ? "left" : "right");
    }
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
