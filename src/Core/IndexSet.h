#pragma once

#include <bit>
#include <cstdint>

namespace Quorvel::Core {

/// A set of the numbers 0 to 31 that is walked in ascending order, at the cost of its members alone.
class IndexSet {
public:
    constexpr IndexSet() = default;
    /// The numbers whose bits are set.
    constexpr explicit IndexSet(std::uint32_t bits) : bits_(bits) {}

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Has(int index) const { return (bits_ >> index & 1) != 0; }
    constexpr void Add(int index) { bits_ |= 1u << index; }
    constexpr void AddIf(int index, bool condition) { bits_ |= std::uint32_t{condition} << index; }
    constexpr void Remove(int index) { bits_ &= ~(1u << index); }
    constexpr void Set(int index, bool member) { bits_ = (bits_ & ~(1u << index)) | std::uint32_t{member} << index; }

    constexpr IndexSet operator|(IndexSet other) const { return IndexSet(bits_ | other.bits_); }
    constexpr IndexSet operator-(IndexSet other) const { return IndexSet(bits_ & ~other.bits_); }
    constexpr IndexSet operator&(IndexSet other) const { return IndexSet(bits_ & other.bits_); }

    /// Visits the members from `first` upwards and then the ones below it. The set may change meanwhile.
    template <typename Visit>
    constexpr void ForEachFrom(int first, Visit visit) const {
        for (std::uint32_t left = std::rotr(bits_, first); left != 0; left &= left - 1) {
            visit((std::countr_zero(left) + first) & 31);
        }
    }

    template <typename Visit>
    constexpr void ForEach(Visit visit) const {
        ForEachFrom(0, visit);
    }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace Quorvel::Core
