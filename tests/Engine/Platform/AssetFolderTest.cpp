/*
 * Round trips through a temporary folder check that sprites and sounds written by name read back
 * with their data, that absent assets read as empty, and that damaged ones throw.
 */
#include "Engine/Platform/AssetFolder.h"

#include <gmock/gmock.h>

#include "Base/Errors.h"
#include "Engine/Platform/ImageFile.h"
#include "Support/TempFolder.h"

namespace Quorvel::Platform {
namespace {

class Assets : public testing::Test {
protected:
    // Must stay declared before assets, whose initialiser calls folder.Get(); members are built in
    // order of declaration.
    Testing::TempFolder folder;
    AssetFolder assets{folder.Get()};
};

TEST_F(Assets, ASpriteComesBackAsItWasWritten) {
    Texture picture(1, 2, TextureFilter::Bilinear);
    // With an alpha of 4, premultiplied storage would round 1, 2 and 3 down to 0, so the exact
    // comparison below would catch it.
    picture.SetPixels(std::array{Color32{1, 2, 3, 4}, Color32{250, 0, 9, 255}});
    assets.WriteSprite("UI/Glass/edge", picture, {1, 2, 3, 4}, 2);

    const auto sprite = assets.ReadSprite("UI/Glass/edge");
    EXPECT_EQ(sprite->name, "edge");
    EXPECT_EQ(sprite->border, (Insets{1, 2, 3, 4}));
    EXPECT_EQ(sprite->texelsPerUnit, 2);
    EXPECT_EQ(sprite->texture->Filter(), TextureFilter::Bilinear);
    EXPECT_TRUE(std::ranges::equal(sprite->texture->Pixels(), picture.Pixels()));
}

TEST_F(Assets, ASoundComesBackClippedInItsChannels) {
    assets.WriteAudio("Audio/Bell", {"", 8000, {0, -0.25f, 3, -3}});
    const auto clip = assets.ReadAudio("Audio/Bell");
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->channels, 1);
    // The inputs 3 and -3 lie outside -1 to 1 and come back as the nearest limit.
    EXPECT_THAT(clip->samples, testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, -0.25f, 1.0f, -1.0f}));

    // Left and right stay apart, in their order.
    assets.WriteAudio("Audio/Chord", {"", 44100, {0.5f, -0.5f, 0.25f, 0, 2, -0.125f}, 2});
    const auto stereo = assets.ReadAudio("Audio/Chord");
    EXPECT_EQ(stereo->sampleRate, 44100);
    EXPECT_EQ(stereo->channels, 2);
    // Six interleaved samples over two channels make three frames.
    EXPECT_EQ(stereo->Frames(), 3u);
    EXPECT_THAT(stereo->samples,
                testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, -0.5f, 0.25f, 0.0f, 1.0f, -0.125f}));
}

TEST_F(Assets, MissingIsNothingAndDamagedThrows) {
    // Needs the folder still empty of "x"; a read that finds something ends the chain and fails
    // the check.
    EXPECT_FALSE(assets.ReadSprite("x") || assets.ReadFont("x") || assets.ReadAudio("x") || assets.ReadText("x"));
    for (const char* name : {"x.png", "x.ttf", "x.wav"}) FileSystem::Disk().Write(folder / name, "Nonsense");
    EXPECT_THROW(assets.ReadSprite("x"), IOException);
    EXPECT_THROW(assets.ReadFont("x"), InvalidDataException);
    EXPECT_THROW(assets.ReadAudio("x"), IOException);
    EXPECT_THROW(WritePng(Texture(1, 1), folder / "missing/x.png"), IOException);
}

}  // namespace
}  // namespace Quorvel::Platform
