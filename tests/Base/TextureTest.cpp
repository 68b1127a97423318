#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "Base/Texture.h"

namespace Quorvel {
namespace {

// Pictures are read on other threads while the window opens, and a picture drawn is known by its revision.
TEST(Texture, NeverGivesTwoPicturesOrChangesOneRevisionAcrossThreads) {
    constexpr int Threads = 4;
    constexpr int Rounds = 20'000;
    std::vector<std::vector<std::uint64_t>> seen(Threads);
    {
        std::vector<std::jthread> threads;
        for (auto& revisions : seen) {
            threads.emplace_back([&revisions] {
                for (int round = 0; round < Rounds; ++round) {
                    Texture picture(1, 1);
                    revisions.push_back(picture.Revision());
                    picture.EditPixels();
                    revisions.push_back(picture.Revision());
                    picture.SetFilter(TextureFilter::Bilinear);
                    revisions.push_back(picture.Revision());
                }
            });
        }
    }
    std::vector<std::uint64_t> all;
    for (const auto& revisions : seen) all.insert(all.end(), revisions.begin(), revisions.end());
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
    EXPECT_NE(all.front(), 0u);  // No revision stands for "no picture".
}

}  // namespace
}  // namespace Quorvel
