#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Core/Growth.h"

namespace Quorvel::Core {
namespace {

using boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

/// The fraction that a double stands for.
Rational Exact(double value) {
    int exponent = 0;
    const auto whole = static_cast<std::int64_t>(std::ldexp(std::frexp(value, &exponent), 53));
    exponent -= 53;
    return exponent >= 0 ? Rational(cpp_int(whole) << exponent) : Rational(cpp_int(whole), cpp_int(1) << -exponent);
}

/// Whether no double is nearer to `exact` than `rounded`, and `rounded` is the even one of two as near.
bool IsNearest(double rounded, const Rational& exact) {
    const Rational here = Exact(rounded);
    const Rational below = (Exact(std::nextafter(rounded, 0.0)) + here) / 2;
    const Rational above = (Exact(std::nextafter(rounded, std::numeric_limits<double>::infinity())) + here) / 2;
    const bool even = std::bit_cast<std::uint64_t>(rounded) % 2 == 0;
    return (below < exact || (even && below == exact)) && (exact < above || (even && exact == above));
}

template <int Count>
void ExpectNearest(const ExactPowers<Count>& powers) {
    const Rational base = Exact(powers.Base());
    Rational exact = 1;
    int exponent = 0;
    for (const double power : powers) {
        EXPECT_TRUE(IsNearest(power, exact))
            << fmt::format("{:a} to the {} is not {:a}", powers.Base(), exponent, power);
        exact *= base;
        ++exponent;
    }
}

TEST(ExactPowers, EveryPowerOfTheRulesIsTheDoubleNearestTheExactOne) {
    ExpectNearest(UpgradeGrowthPowers);
    ExpectNearest(LateUpgradeGrowthPowers);
    ExpectNearest(EarlyResearchPowers);
    ExpectNearest(AdvancedResearchPowers);
    EXPECT_EQ(LateUpgradeGrowthPowers[126], 0x1.312bebb367b1cp+6);  // Level 226, a bit higher from some C libraries.
}

TEST(ExactPowers, RoundHalfWayToEvenAndUpIntoTheNextPowerOfTwo) {
    static constexpr ExactPowers<40> Three(3);
    static constexpr ExactPowers<12> NearTwo(0x1.10a688680a753p+0);
    static constexpr ExactPowers<40> BelowOne(0.9);
    ExpectNearest(Three);
    ExpectNearest(NearTwo);
    ExpectNearest(BelowOne);
    EXPECT_EQ(Three[34], 16'677'181'699'666'568.0);  // Half way from 3^34, which needs a bit more than a double holds.
    EXPECT_EQ(NearTwo[11], 2);                       // Less than half a step below 2.
}

}  // namespace
}  // namespace Quorvel::Core
