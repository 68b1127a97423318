/*
 * Exercises how small figures move and are drawn: the timing of a patrol, strokes on a scaled and
 * mirrored canvas, and whole portraits built from a set of looks. The patrol is tested as plain
 * arithmetic, the canvas by the rectangle it changes, and the portraits mostly by digests, which
 * show that options differ and that the pictures stay as pinned. A portrait is painted into a
 * texture that the caller supplies, and its size is a precondition.
 */
#include "Presentation/Portrait.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Base/Errors.h"
#include "Presentation/AvatarCanvas.h"
#include "Presentation/Palette.h"
#include "Presentation/ShopStyle.h"
#include "Presentation/WorkerPatrol.h"
#include "Support/Pictures.h"

namespace Quorvel::Presentation {
namespace {

using namespace Testing;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The texture needs exactly these dimensions, or the update throws.
Texture Portrait(const MasterLooks& looks, float time = 0) {
    Texture portrait(MasterPortraitWidth, MasterPortraitHeight);
    UpdateArcaneMasterPortrait(&portrait, looks, time);
    return portrait;
}

TEST(WorkerPatrol, WalksOutAndBackFromAnyStart) {
    // A walk takes one duration each way, so a cycle is twice that, and the phase is added to the
    // time. With 3, 4 and 3 the walker is 6 into a cycle of 8: halfway back, facing left. Negative
    // sums wrap, so -2 becomes 6. The zero duration and the NaN and infinite inputs give the
    // start, facing right. So does a duration of 1e308, whose double overflows, while 8e307 still
    // has a finite cycle of 1.6e308.
    const struct {
        double time, duration, phase, position;
        bool facingLeft;
    } cases[] = {
        {0, 4, 0, 0, false},           {2, 4, 0, 0.5, false},
        {3.999999, 4, 0, 1, false},    {4, 4, 0, 1, true},
        {7.999999, 4, 0, 0, true},     {8.000001, 4, 0, 0, false},
        {3, 4, 3, 0.5, true},          {7, 4, 3, 0.5, false},
        {-2, 4, 0, 0.5, true},         {1, 4, -7, 0.5, false},
        {1, 0, 0, 0, false},           {NaN, 4, 0, 0, false},
        {1, Infinity, 0, 0, false},    {5, 4, Infinity, 0, false},
        {1.5e308, 1e308, 0, 0, false}, {1.2e308, 8e307, 0, 0.5, true},
    };
    for (const auto& [time, duration, phase, position, facingLeft] : cases) {
        SCOPED_TRACE(testing::Message() << time << " " << duration << " " << phase);
        EXPECT_NEAR(WorkerPatrol::Position(time, duration, phase), position, 1e-9);
        EXPECT_EQ(WorkerPatrol::FacingLeft(time, duration, phase), facingLeft);
    }
}

TEST(AvatarCanvas, ScalesAndMirrorsStrokesButNotOffsets) {
    const auto painted = [](bool mirrored, int offsetX) {
        Texture picture(20, 20);
        const AvatarCanvas canvas(Raster(picture.EditPixels(), 20, 20), 10, 12, 2, mirrored);
        // A unit is 2 pixels and the origin is (10, 12), so the stroke starts at 10 + 1 * 2 = 12
        // across and 12 + (-2 - 1) * 2 = 6 down. Mirroring turns units 1 to 3 into -3 to -1, which
        // start at 10 - 3 * 2 = 4. The offset is scaled but keeps its direction: 1 moves the
        // mirrored stroke right, from 4 to 6.
        canvas.Offset(offsetX, -1).R(1, -2, 3, 1, Gold);
        return ChangedArea(Texture(20, 20), picture);
    };
    EXPECT_EQ(painted(false, 0), (Rect{12, 6, 6, 2}));
    EXPECT_EQ(painted(true, 0), (Rect{4, 6, 6, 2}));
    EXPECT_EQ(painted(true, 1), (Rect{6, 6, 6, 2}));
    // Offset 3 puts the stroke at 18, where 2 of its 6 pixels fit into a width of 20.
    EXPECT_EQ(painted(false, 3), (Rect{18, 6, 2, 2})) << "clipped at the edge";
}

TEST(Portrait, GivesEveryOptionALookOfItsOwnAndUnknownOnesTheFirst) {
    const std::pair<int MasterLooks::*, int> choices[] = {
        {&MasterLooks::skin, 6}, {&MasterLooks::hair, 8},     {&MasterLooks::robe, 6},
        {&MasterLooks::hat, 5},  {&MasterLooks::familiar, 5}, {&MasterLooks::hairStyle, 10},
    };
    const std::string plain = Digest(*CreateArcaneMasterPortrait({}));
    std::set<std::string> seen{plain};
    std::string all = plain;
    for (const auto& [choice, count] : choices) {
        // Goes from one below the options to one above. For skin, 1 to 5 must be new to the set,
        // which all the fields share, while -1, 0 and 6 must equal the plain portrait.
        for (int option = -1; option <= count; ++option) {
            MasterLooks looks;
            looks.*choice = option;
            const std::string digest = Digest(Portrait(looks));
            const bool ownLook = option > 0 && option < count;
            EXPECT_TRUE(ownLook ? seen.insert(digest).second : digest == plain) << option << " of " << count;
            all += digest + Digest(Portrait(looks, 5.2f));
        }
    }
    EXPECT_EQ(Sha256Hex(all).substr(0, 12), "1f9cf1e039b7");
    EXPECT_EQ(Digest(Portrait({.hair = 7, .hairStyle = 9})), Digest(Portrait({.hairStyle = 9}))) << "bald";
}

TEST(Portrait, KeepsEachFigureToItsSideOfAClearBackground) {
    const Texture clear(MasterPortraitWidth, MasterPortraitHeight);
    for (int frame = 0; frame < 100; ++frame) {
        const float time = 0.09f * frame;
        // Styles change with every frame and hats with every tenth, so 100 frames meet each of the
        // 50 pairs twice, at different times.
        MasterLooks looks{.hat = frame / 10 % 5, .hairStyle = frame % 10};
        const Texture alone = Portrait(looks, time);
        looks.familiar = 1 + frame % 4;
        EXPECT_TRUE(DifferOnlyWithin(clear, alone, Rect::FromEdges(2, 4, 64, 108))) << frame;
        // The areas allowed to the two figures overlap from 48 to 64 across, so the familiar may
        // change pixels of the master there.
        EXPECT_TRUE(DifferOnlyWithin(alone, Portrait(looks, time), Rect::FromEdges(48, 0, 95, 112))) << frame;
    }
}

TEST(Portrait, RepaintsOnlyATextureOfItsOwnSize) {
    Texture reused = Portrait({.hat = 1, .familiar = 2, .hairStyle = 7});
    reused.SetFilter(TextureFilter::Bilinear);
    // The texture still holds another figure and another filter, and neither may survive. A NaN
    // time has to paint the same picture as time 0.
    UpdateArcaneMasterPortrait(&reused, {}, static_cast<float>(NaN));
    EXPECT_EQ(Digest(reused), Digest(Portrait({})));
    EXPECT_EQ(reused.Filter(), TextureFilter::Point);

    Texture narrow(95, 112), tall(96, 113);
    for (Texture* target : {&narrow, &tall, static_cast<Texture*>(nullptr)}) {
        EXPECT_THROW(UpdateArcaneMasterPortrait(target, {}), ArgumentException);
    }
    // The untouched texture shows that a wrong size is refused before any painting, not halfway
    // through.
    EXPECT_TRUE(ChangedArea(Texture(96, 113), tall).IsEmpty());
}

}  // namespace
}  // namespace Quorvel::Presentation
