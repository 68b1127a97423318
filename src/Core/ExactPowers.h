#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace Quorvel::Core {

/// base^0 to base^(Count - 1), each the double nearest to the exact power, ties to even: the same bits on every
/// processor. The compiler works each out in whole numbers, exactly, and rounds it once, so none can be off by a bit.
template <int Count>
class ExactPowers {
    static_assert(Count > 0);

public:
    consteval explicit ExactPowers(double base) : base_(base) {
        const auto bits = std::bit_cast<std::uint64_t>(base);
        const int field = static_cast<int>(bits >> FractionBits);  // The sign too, so that a negative base fails.
        if (field == 0 || field >= MaxField) throw std::domain_error("A base must be a positive normal number.");
        std::uint64_t mantissa = (bits & (Implicit - 1)) | Implicit;
        int scale = field - Bias - FractionBits;  // base = mantissa * 2^scale
        while (mantissa % 2 == 0) {
            mantissa /= 2;
            ++scale;
        }
        Number power{1};  // mantissa^n
        int used = 1;
        for (int n = 0; n < Count; ++n) {
            if (n > 0) used = MultiplyBy(power, used, mantissa);
            powers_[n] = Rounded(power, used, scale * n);
        }
    }

    constexpr double Base() const { return base_; }
    /// For an exponent from 0 to `Count` - 1.
    constexpr double operator[](int exponent) const { return powers_[exponent]; }
    constexpr auto begin() const { return powers_.begin(); }
    constexpr auto end() const { return powers_.end(); }

private:
    __extension__ using Wide = unsigned __int128;
    static constexpr int FractionBits = 52;
    static constexpr int Digits = FractionBits + 1;
    static constexpr std::uint64_t Implicit = std::uint64_t{1} << FractionBits;
    static constexpr int Bias = 1023;
    static constexpr int MaxField = 2047;
    /// A whole number in limbs of 64 bits, the lowest first, with room for mantissa^(Count - 1), which is below
    /// 2^(53 (Count - 1)), and for reading a limb past its top.
    using Number = std::array<std::uint64_t, Digits*(Count - 1) / 64 + 2>;

    static constexpr int MultiplyBy(Number& number, int used, std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            const Wide product = Wide{number[i]} * factor + carry;
            number[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0) number[used++] = carry;
        return used;
    }

    /// The double nearest to number * 2^scale.
    static constexpr double Rounded(const Number& number, int used, int scale) {
        const int length = 64 * (used - 1) + std::bit_width(number[used - 1]);
        if (length <= Digits) return Composed(number[0] << (Digits - length), scale - (Digits - length));
        const int dropped = length - Digits;
        const std::uint64_t kept = BitsFrom(number, dropped - 1) & ((Implicit << 2) - 1);  // 53 bits and the next
        std::uint64_t significand = kept >> 1;
        if ((kept & 1) != 0 && (significand % 2 != 0 || AnyBelow(number, dropped - 1))) ++significand;
        if (significand == Implicit << 1) return Composed(Implicit, scale + dropped + 1);
        return Composed(significand, scale + dropped);
    }

    /// The 64 bits of a number from bit `from` on.
    static constexpr std::uint64_t BitsFrom(const Number& number, int from) {
        const int limb = from / 64;
        const int offset = from % 64;
        return offset == 0 ? number[limb] : number[limb] >> offset | number[limb + 1] << (64 - offset);
    }

    static constexpr bool AnyBelow(const Number& number, int bit) {
        for (int limb = 0; limb < bit / 64; ++limb) {
            if (number[limb] != 0) return true;
        }
        return bit % 64 != 0 && (number[bit / 64] & ((std::uint64_t{1} << bit % 64) - 1)) != 0;
    }

    /// significand * 2^exponent, for a significand of 53 bits.
    static constexpr double Composed(std::uint64_t significand, int exponent) {
        const int field = exponent + FractionBits + Bias;
        if (field <= 0 || field >= MaxField) throw std::range_error("A power must be a normal number.");
        return std::bit_cast<double>(std::uint64_t(field) << FractionBits | (significand & (Implicit - 1)));
    }

    double base_;
    std::array<double, Count> powers_{};
};

}  // namespace Quorvel::Core
