#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Base/Errors.h"
#include "Base/Fields.h"
#include "Base/JsonFwd.h"
#include "Base/JsonStyle.h"

// The JSON form of any record. This header is slow to compile: include it from sources only.
//
// Writing gives every field in declaration order and never `null`: an absent record becomes an object of zeros.
// Reading leaves a field alone when its key is missing, skips unknown keys, and throws InvalidDataException for a
// value of the wrong type, because a silent default could cost the player a wallet.

namespace Quorvel {

inline constexpr std::size_t MaxJsonBytes = std::size_t{16} << 20;
inline constexpr std::size_t MaxJsonDepth = 64;

/// Throws InvalidDataException for bad syntax, bad UTF-8, trailing text, or a text past the limits above.
Json ParseJson(std::string_view text);
std::string PrintJson(const Json& json, JsonStyle style = JsonStyle::Compact);

/// The last member of that name, or none. `object` must be an object.
const Json* FindMember(const Json& object, std::string_view name);

/// Teaches the codec further types (object references, assets): give an extension of your own the members
/// `Json Write(const X&)` and `void Read(const Json&, X&)`.
struct NoJsonExtension {};

namespace JsonDetail {

void Expect(bool holds, const char* what);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
double ReadNumber(const Json& json, double largest);

template <class T>
Json Blank() {
    if constexpr (IsOptional<T>) {
        return Blank<typename T::value_type>();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField<T>(
            [&]<class Field, class Owner>(const char* name, Field Owner::*) { object[name] = Blank<Field>(); });
        return object;
    } else if constexpr (IsVector<T> || IsArray<T>) {
        return Json::array();
    } else {
        return T{};
    }
}

template <class T>
T ReadScalar(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        Expect(json.is_boolean(), "true or false");
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
        return static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        return static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max()));
    }
}

}  // namespace JsonDetail

template <class T, class Extension = NoJsonExtension>
Json Encode(const T& value, Extension&& extension = {}) {
    if constexpr (requires { extension.Write(value); }) {
        return extension.Write(value);
    } else if constexpr (IsOptional<T>) {
        return value ? Encode(*value, extension) : JsonDetail::Blank<T>();
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField<T>([&](const char* name, auto field) { object[name] = Encode(value.*field, extension); });
        return object;
    } else if constexpr (IsVector<T> || IsArray<T>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push_back(Encode(item, extension));
        return array;
    } else {
        return value;
    }
}

template <class T, class Extension = NoJsonExtension>
void Decode(const Json& json, T& value, Extension&& extension = {});

/// Overwrites those fields of `record` that `json` names.
template <Record T, class Extension = NoJsonExtension>
void DecodeFields(const Json& json, T& record, Extension&& extension = {}) {
    JsonDetail::Expect(json.is_object(), "an object");
    ForEachField<T>([&](const char* name, auto field) {
        if (const Json* member = FindMember(json, name)) Decode(*member, record.*field, extension);
    });
}

/// Replaces `value` whole: a nested record starts again from its constructor, and `null` means absent.
template <class T, class Extension>
void Decode(const Json& json, T& value, Extension&& extension) {
    if constexpr (requires { extension.Read(json, value); }) {
        extension.Read(json, value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        value = JsonDetail::ReadScalar<T>(json);
    } else {
        value = T{};
        if (json.is_null()) return;
        if constexpr (IsOptional<T>) {
            Decode(json, value.emplace(), extension);
        } else if constexpr (Record<T>) {
            DecodeFields(json, value, extension);
        } else if constexpr (IsVector<T> || IsArray<T>) {
            JsonDetail::Expect(json.is_array(), "an array");
            if constexpr (IsVector<T>) value.resize(json.size());
            for (std::size_t i = 0; i < std::min(value.size(), json.size()); ++i) {
                typename T::value_type item{};  // A vector of bools hands out no references.
                Decode(json[i], item, extension);
                value[i] = std::move(item);
            }
        } else {
            JsonDetail::Expect(json.is_string(), "a text");
            value = json.get<std::string>();
        }
    }
}

/// True when `json` names every field that `Encode` writes for a `T`, at every depth, and holds no `null`, which
/// `Encode` never writes. A value of another type is the decoder's to refuse, so it counts as present here.
template <class T>
bool HasEveryField(const Json& json) {
    if (json.is_null()) return false;
    if constexpr (IsOptional<T>) {
        return HasEveryField<typename T::value_type>(json);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) return true;
        bool whole = true;
        ForEachField<T>([&]<class Field, class Owner>(const char* name, Field Owner::*) {
            const Json* member = FindMember(json, name);
            whole = whole && member && HasEveryField<Field>(*member);
        });
        return whole;
    } else if constexpr (IsVector<T> || IsArray<T>) {
        if (!json.is_array()) return true;
        return std::all_of(json.begin(), json.end(),
                           [](const Json& item) { return HasEveryField<typename T::value_type>(item); });
    } else {
        return true;
    }
}

template <Record T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    return PrintJson(Encode(record), style);
}

/// Overwrites those fields of `record` that the text names. After a throw `record` may be partly overwritten.
template <Record T>
void OverwriteFromJson(std::string_view text, T& record) {
    DecodeFields(ParseJson(text), record);
}

template <Record T>
T FromJson(std::string_view text) {
    T record{};
    OverwriteFromJson(text, record);
    return record;
}

}  // namespace Quorvel
