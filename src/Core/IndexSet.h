#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <type_traits>

namespace Quorvel::Core {

/// A number in one index space, such as a recipe or a crafting room, which converts to no other space's. `Space` says
/// how many there are (`Space::Count`) and what one is called (`Space::Name`), by which a failing test names a number.
/// Like an `int`, it is 0 when made with `{}`, and left as it is otherwise.
template <typename Space>
class Index {
public:
    static constexpr int Count = Space::Count;
    static_assert(std::is_convertible_v<decltype(Space::Name), std::string_view>,
                  "An index space names its members: give it a `static constexpr std::string_view Name`.");

    Index() = default;
    constexpr explicit Index(int value) : value_(value) {}

    constexpr int Value() const { return value_; }
    constexpr auto operator<=>(const Index&) const = default;

private:
    int value_;
};

/// Prints the number by its space's name ("Recipe 9"), and a workplace by what it is, as a failing test shows it. Made
/// once for each space of the floor, so that every test prints them alike, whatever it includes.
template <typename Space>
void PrintTo(Index<Space> index, std::ostream* out);

/// The indices of a space from `from` up to `to`, in ascending order, for a range `for`.
template <typename I>
struct IndexRange {
    int from = 0;
    int to = I::Count;

    struct Iterator {
        int value;
        constexpr I operator*() const { return I(value); }
        constexpr Iterator& operator++() {
            ++value;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;
    };
    constexpr Iterator begin() const { return {from}; }
    constexpr Iterator end() const { return {to}; }
};

/// Every index of a space.
template <typename I>
inline constexpr IndexRange<I> Every{};

/// An array with an entry for each index of a space (or `Size` entries, for spares), read by that space's indices
/// alone.
template <typename I, typename T, int Size = I::Count>
class IndexedArray {
public:
    static_assert(Size >= I::Count);
    using Raw = std::array<T, Size>;

    constexpr T& operator[](I index) { return entries_[index.Value()]; }
    constexpr const T& operator[](I index) const { return entries_[index.Value()]; }
    constexpr Raw& Entries() { return entries_; }
    constexpr const Raw& Entries() const { return entries_; }
    constexpr void Fill(const T& value) { entries_.fill(value); }

private:
    Raw entries_{};
};

/// A set of the indices of one space, at most 32 of them, that is walked in ascending order at the cost of its members
/// alone.
template <typename I>
class IndexSet {
public:
    static_assert(I::Count <= 32, "An IndexSet holds 32 members at the most: this index space has more.");

    constexpr IndexSet() = default;
    /// The indices whose bits are set.
    constexpr explicit IndexSet(std::uint32_t bits) : bits_(bits) {}

    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr int Size() const { return std::popcount(bits_); }
    constexpr bool Has(I index) const { return (bits_ >> index.Value() & 1) != 0; }
    constexpr void Add(I index) { bits_ |= 1u << index.Value(); }
    constexpr void AddIf(I index, bool condition) { bits_ |= std::uint32_t{condition} << index.Value(); }
    constexpr void Remove(I index) { bits_ &= ~(1u << index.Value()); }
    constexpr void Set(I index, bool member) {
        bits_ = (bits_ & ~(1u << index.Value())) | std::uint32_t{member} << index.Value();
    }

    constexpr IndexSet operator|(IndexSet other) const { return IndexSet(bits_ | other.bits_); }
    constexpr IndexSet operator-(IndexSet other) const { return IndexSet(bits_ & ~other.bits_); }
    constexpr IndexSet operator&(IndexSet other) const { return IndexSet(bits_ & other.bits_); }
    constexpr bool operator==(const IndexSet&) const = default;

    /// Visits the members from `first` upwards and then the ones below it. The set may change meanwhile.
    template <typename Visit>
    constexpr void ForEachFrom(I first, Visit visit) const {
        const int start = first.Value();
        for (std::uint32_t left = std::rotr(bits_, start); left != 0; left &= left - 1) {
            visit(I((std::countr_zero(left) + start) & 31));
        }
    }

    template <typename Visit>
    constexpr void ForEach(Visit visit) const {
        ForEachFrom(I(0), visit);
    }

private:
    std::uint32_t bits_ = 0;
};

/// Prints the set by its members ("{Recipe 1, Recipe 3}"), as a failing test shows it. Made once for each set of the
/// floor.
template <typename I>
void PrintTo(IndexSet<I> set, std::ostream* out);

}  // namespace Quorvel::Core
