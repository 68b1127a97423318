#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <optional>
#include <type_traits>
#include <vector>

// A record lists its fields once, with BOOST_DESCRIBE_STRUCT (or BOOST_DESCRIBE_CLASS for private ones).
// Saving, loading, comparing and cloning all walk that list.

namespace Quorvel {

template <class T>
concept Record = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsVector = false;
template <class T>
inline constexpr bool IsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool IsArray = false;
template <class T, std::size_t Size>
inline constexpr bool IsArray<std::array<T, Size>> = true;

/// Calls `visit(name, pointerToMember)` for each field of `T` in declaration order, inherited ones first.
template <Record T, class Visitor>
void ForEachField(Visitor&& visit) {
    namespace describe = boost::describe;
    using Fields = describe::describe_members<std::remove_cv_t<T>, describe::mod_any_access | describe::mod_inherited>;
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(Field::name, Field::pointer), ...);
    }(Fields{});
}

}  // namespace Quorvel
