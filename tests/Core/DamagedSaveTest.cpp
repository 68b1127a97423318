/*
 * Feeds randomly damaged saves through loading and play, and accepts two outcomes: the reader
 * refuses the text with InvalidDataException, or the resulting shop is sound both before and after
 * it is used. IntactSaves supplies the starting texts, Vandal damages one of them according to a
 * seed, and Play then works the shop that was loaded. The seed is traced, so a failing round can
 * be repeated on its own.
 */
#include <algorithm>
#include <random>

#include "Base/Errors.h"
#include "Core/SaveJson.h"
#include "ShopChecks.h"
#include "Support/Shops.h"

namespace Quorvel::Core {
namespace {

// JSON tokens at the edges of what a field can hold: the limits of a 32-bit int, doubles that
// overflow when doubled, a subnormal, and an integer too large for 64 bits.
constexpr const char* OddNumbers[]{
    "0",   "-1",  "1",          "2",           "4",     "19",     "64",     "128",
    "301", "0.5", "2147483647", "-2147483648", "1e308", "-1e308", "1e-320", "99999999999999999999"};
constexpr const char* OddValues[]{"null", "[]", "{}", "[null]", "[{},{}]", "\"x\"", "true", "1e999"};

class Vandal {
public:
    // The output of mt19937 is fixed by the standard, and Below uses a plain remainder instead of
    // a library distribution, so a seed draws the same numbers on every platform.
    explicit Vandal(unsigned seed) : random_(seed) {}

    /// Mostly damage that still parses, since that is what reaches the repairs.
    std::string Damage(std::string text) {
        // Between 1 and 60 values change first. After that, three cases in eight cut, overwrite or
        // erase raw text, two replace a whole record or array, and three add nothing.
        for (std::size_t count = 1 + Below(60); count > 0; --count) ChangeScalar(text);
        switch (Below(8)) {
            case 0: text.resize(Below(text.size())); break;
            case 1: text[Below(text.size())] = static_cast<char>(Below(256)); break;
            case 2: text.erase(Below(text.size()), Below(300)); break;
            case 3:
            case 4: ChangeRecordOrArray(text); break;
            default: break;
        }
        return text;
    }

private:
    // The limit must be above 0, since a remainder by 0 is undefined.
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    void ChangeScalar(std::string& text) {
        // The few shared fields at the front would seldom be hit if every place were as likely.
        const std::size_t mark = text.find_first_of(":[,", Below(Below(8) == 0 ? 700 : text.size()));
        // A container or string after the mark is left alone, so that replacing up to the next
        // delimiter cannot unbalance the brackets.
        if (mark == std::string::npos || std::string_view("{[]\"").find(text[mark + 1]) != std::string_view::npos)
            return;
        const std::size_t start = mark + 1;
        // A boolean is flipped and stays a boolean. Other scalars, null included, become an odd
        // number.
        const char* flipped = text[start] == 't' ? "false" : text[start] == 'f' ? "true" : nullptr;
        text.replace(start, text.find_first_of(",]}", start) - start,
                     flipped ? flipped : OddNumbers[Below(std::size(OddNumbers))]);
    }

    void ChangeRecordOrArray(std::string& text) {
        const std::size_t start = text.find_first_of("[{", Below(text.size()));
        if (start == std::string::npos) return;
        std::size_t end = start + 1;
        // Relies on balanced brackets, as the loop has no other end. In "[1,[2]]" the depth goes
        // 1, 2, 1, 0, and end stops one past the last bracket.
        for (int depth = 1; depth > 0; ++end) {
            depth += (text[end] == '[' || text[end] == '{') - (text[end] == ']' || text[end] == '}');
        }
        text.replace(start, end - start, OddValues[Below(std::size(OddValues))]);
    }

    std::mt19937 random_;
};

std::vector<std::string> IntactSaves() {
    Economy young(ShopWith({1, 2, 3, 4, 5}));
    young.AdvanceOfflineWithSummary(200);
    SaveState oldest = young.State();
    // Schema 2 had six recipes and a single crafting station, so this save goes through the
    // migrations as well as the repairs.
    oldest.schemaVersion = 2;
    oldest.recipes.resize(6);
    oldest.processor = oldest.roomProcessors[0];
    oldest.locationVersion = oldest.locationProgressVersion = oldest.customizationVersion = 0;
    return {ToCompactJson(young.State()), ToCompactJson(oldest), ToCompactJson(Testing::CappedShop())};
}

/// Uses the shop as the screens would, so that the sanitizers see anything the repairs let through.
void Play(Economy& game) {
    for (int location = 0; location < Economy::LocationCount; ++location) {
        game.Tick(0.3);
        game.TapCounter();
        game.ClaimAllOrders();
        game.UpgradeCounter(Economy::AllAffordable);
        EXPECT_GE(game.Flow().incomePerSecond, 0);
        EXPECT_NE(game.LocationAchievementProgress(location), "");
        game.TravelToLocation(location);
    }
    game.Renovate();
}

TEST(DamagedSave, IsRefusedOrBecomesASoundShop) {
    constexpr unsigned Rounds = 900;
    const std::vector<std::string> saves = IntactSaves();
    unsigned refused = 0;
    for (unsigned seed = 0; seed < Rounds; ++seed) {
        SCOPED_TRACE(seed);
        try {
            // The three saves take turns, which gives each of them 300 of the 900 seeds. An
            // exception of another type is not caught and fails the test.
            Economy game(ReadSaveJson(Vandal(seed).Damage(saves[seed % saves.size()])));
            ASSERT_TRUE(IsSound(game.State()));
            Play(game);
            ASSERT_TRUE(IsSound(game.State()));
        } catch (const InvalidDataException&) {
            ++refused;
        }
    }
    // Both outcomes must be common, or the damage proves little.
    EXPECT_GT(refused, Rounds / 5);
    // With 900 rounds, between 181 and 719 must be refused.
    EXPECT_LT(refused, Rounds * 4 / 5);
}

}  // namespace
}  // namespace Quorvel::Core
