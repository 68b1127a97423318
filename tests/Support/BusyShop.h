#pragma once

#include <array>
#include <memory>

#include "Base/Texture.h"
#include "Core/Catalogue.h"
#include "Presentation/RenderInputs.h"

namespace Quorvel::Testing {

/// A fully developed shop in which everything that can move does, seen in view room `room`.
inline Presentation::RenderInputs BusyShop(int room, float time = 2.5f) {
    // By recipe, and long enough for the rooms and the managers too.
    using Catalogue = Core::Catalogue;
    constexpr int Entries = Catalogue::RecipeCount;
    static_assert(Entries >= Catalogue::RoomCount && Entries >= Catalogue::ManagerCount);
    static constexpr auto All = [] {
        std::array<bool, Entries> flags{};
        flags.fill(true);
        return flags;
    }();
    static constexpr auto Fractions = [] {
        std::array<double, Entries> fractions{};
        for (int i = 0; i < std::ssize(fractions); ++i) fractions[i] = (i * 7 % 20 + 1) / 20.0;
        return fractions;
    }();
    static constexpr std::array Waiting{9, 6, 4, 2, 3};
    static constexpr std::array Levels{100, 100, 100, 100, 100};
    static constexpr std::array Specializations{1, 2, 3, 1, 3};
    return {
        .time = time,
        .unlocked = Catalogue::RecipeCount,
        .producerProgress = Fractions,
        .selling = true,
        .rawFill = 0.6,
        .stockFill = 0.7,
        .room = room,
        .craftingProgress = Fractions,
        .deliveryProgress = Fractions,
        .delivering = All,
        .roomStock = Waiting,
        .craftingLevels = Levels,
        .specializations = Specializations,
        .rareRecipes = All,
        .managerHired = All,
        .managerBoostRemaining = Fractions,
        .unlockedRecipes = All,
    };
}

/// Stands in for the tile atlas, so that redrawing the real one changes no test. A pixel's red is its tile, its
/// green and blue are its column and its row from the top; the tiles' main diagonals are transparent.
inline std::shared_ptr<Texture> NumberedAtlas() {
    constexpr int Width = 192;
    constexpr int Height = 176;
    auto atlas = std::make_shared<Texture>(Width, Height);
    const auto pixels = atlas->EditPixels();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int tile = y / 16 * 12 + x / 16;
            pixels[(Height - 1 - y) * Width + x] =
                Color32::Hex(tile << 16 | x % 16 << 8 | y % 16, x % 16 == y % 16 ? 0 : 255);
        }
    }
    return atlas;
}

}  // namespace Quorvel::Testing
