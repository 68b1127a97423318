/*
 * Writes described structs to JSON and reads them back, fixing the rules for defaults, absent
 * records, number ranges and refused input. Kettle and Kitchen exist only to give the reader and
 * writer one field of each interesting kind.
 */
#include "Base/Json.h"

#include <gtest/gtest.h>

#include "Base/Geometry.h"

namespace Quorvel {
namespace {

struct Kettle {
    // Defaults other than zero let the tests tell a record with its defaults from one written as
    // zeros.
    int level = 1;
    double speed = 1;
    std::vector<int> batch = {0, 0};
};
BOOST_DESCRIBE_STRUCT(Kettle, (), (level, speed, batch))

enum class Mood { Calm, Busy };

struct Kitchen {
    double gold = 40;
    std::int64_t stamp = 0;
    Mood mood = Mood::Calm;
    std::string name;
    std::vector<bool> lit;
    std::optional<Kettle> spare;
    std::vector<std::optional<Kettle>> kettles;
};
BOOST_DESCRIBE_STRUCT(Kitchen, (), (gold, stamp, mood, name, lit, spare, kettles))

TEST(Json, WritesEveryFieldInOrderAndAbsentRecordsAsZeros) {
    // spare is absent, yet it is written as a record with level 0 and speed 0.0, not with the 1
    // that a new Kettle has.
    const Kitchen kitchen{.mood = Mood::Busy, .name = "é/\"\n", .lit = {true}};
    EXPECT_EQ(ToJson(kitchen), R"({"gold":40.0,"stamp":0,"mood":1,"name":"é/\"\n","lit":[true],)"
                               R"("spare":{"level":0,"speed":0.0,"batch":[]},"kettles":[]})");
}

TEST(Json, NumbersComeBackToTheLastBit) {
    // The sum is not the same double as 0.3, and the stamp lies above 2^53, so a detour through a
    // double could lose its last digits.
    const Kitchen kitchen{.gold = 0.1 + 0.2, .stamp = 3'155'378'975'999'999'999};
    const auto back = FromJson<Kitchen>(ToJson(kitchen, JsonStyle::Indented));
    EXPECT_EQ(back.gold, kitchen.gold);
    EXPECT_EQ(back.stamp, kitchen.stamp);
    EXPECT_EQ(FromJson<Vec2>(ToJson(Vec2(0.84f, -3))), Vec2(0.84f, -3));
}

TEST(Json, OverwritesOnlyWhatTheTextNames) {
    Kitchen kitchen{.gold = 7, .name = "old", .lit = {true, true}, .spare = Kettle{.speed = 9}};
    OverwriteFromJson(
        "\xEF\xBB\xBF"
        R"({"stamp":1,"later":{"a":[1]},"name":null,"lit":[false],"spare":{"level":3},)"
        R"("kettles":[null,{}],"stamp":2})",
        kitchen);
    // Unnamed fields keep their values and the unknown one is skipped. Of two stamps the last
    // wins, and a null name becomes empty. A named record starts afresh: speed is back at 1, not
    // 9.
    EXPECT_EQ(kitchen.gold, 7);
    EXPECT_EQ(kitchen.stamp, 2);
    EXPECT_EQ(kitchen.name, "");
    EXPECT_EQ(kitchen.lit, std::vector{false});
    EXPECT_EQ(kitchen.spare->speed, 1);
    ASSERT_EQ(kitchen.kettles.size(), 2u);
    EXPECT_FALSE(kitchen.kettles[0]);
    EXPECT_TRUE(kitchen.kettles[1]);
}

TEST(Json, IntegersTruncateAndSaturate) {
    constexpr int Highest = std::numeric_limits<int>::max();
    constexpr int Lowest = std::numeric_limits<int>::min();
    // 4294967297 is 2^32 + 1 and would become 1 if it wrapped round.
    EXPECT_EQ(FromJson<Kettle>(R"({"batch":[2.9,-2.9,4294967297,-4294967297,1e300,-1e300]})").batch,
              (std::vector{2, -2, Highest, Lowest, Highest, Lowest}));
    EXPECT_EQ(FromJson<Kitchen>(R"({"stamp":9223372036854775808})").stamp, std::numeric_limits<std::int64_t>::max());
}

TEST(Json, RefusesWhatItCannotTrust) {
    // The explicit length 4 keeps the zero byte and the x after it. The last two texts each break
    // only a limit: the object adds one level to MaxJsonDepth arrays, and the braces add two bytes
    // to MaxJsonBytes spaces.
    const std::string texts[] = {
        "",
        "[]",
        "null",
        "{",
        "{} x",
        std::string("{}\0x", 4),
        R"({"gold":"40"})",
        R"({"gold":null})",
        R"({"gold":1e999})",
        R"({"lit":[1]})",
        R"({"lit":{}})",
        R"({"spare":[]})",
        R"({"name":4})",
        "{\"name\":\"\xFF\"}",
        R"({"deep":)" + std::string(MaxJsonDepth, '[') + std::string(MaxJsonDepth, ']') + "}",
        "{}" + std::string(MaxJsonBytes, ' '),
    };
    for (const auto& text : texts) EXPECT_THROW(FromJson<Kitchen>(text), InvalidDataException) << text.substr(0, 40);
}

}  // namespace
}  // namespace Quorvel
