/*
 * Keeps integer settings in memory, read from the file on first use and written back only by
 * `Save`. Every access goes through `Loaded`, which reads once and settles for an empty set if
 * that fails.
 */
#include "Engine/Scene/Preferences.h"

#include <fmt/format.h>

#include "Base/FileSystem.h"
#include "Base/Json.h"
#include "Base/Log.h"

namespace Quorvel {

bool Preferences::Has(std::string_view key) {
    return Loaded().contains(key);
}

int Preferences::Get(std::string_view key, int fallback) {
    const auto entry = Loaded().find(key);
    return entry == Loaded().end() ? fallback : entry->second;
}

void Preferences::Set(std::string_view key, int value) {
    Loaded()[std::string(key)] = value;
}

bool Preferences::Save() {
    Json json = Json::object();
    // Reads the file first if nothing has yet, so saving after a single `Set` keeps the other
    // stored keys.
    for (const auto& [key, value] : Loaded()) json[key] = value;
    try {
        FileSystem::Disk().CreateFolder(file_.parent_path());
        FileSystem::Disk().WriteAtomically(file_, PrintJson(json, JsonStyle::Indented));
        return true;
    } catch (const IOException& error) {
        LogWarning(fmt::format("The preferences could not be saved: {}", error.what()));
        return false;
    }
}

Preferences::Values& Preferences::Loaded() {
    if (values_) return *values_;
    // Filled before the attempt, so a failed read is not tried again on every call.
    values_.emplace();
    try {
        // No file yet is normal and gives no warning.
        if (FileSystem::Disk().Kind(file_) == PathKind::Missing) return *values_;
        const Json json = ParseJson(FileSystem::Disk().Read(file_, MaxJsonBytes + 1));
        if (!json.is_object()) throw InvalidDataException("They are not a JSON object.");
        for (const auto& [key, value] : json.items()) Decode(value, (*values_)[key]);
    } catch (const std::runtime_error& error) {
        LogWarning(fmt::format("The preferences could not be read: {}", error.what()));
        // Drops what was decoded before the failure: if the third entry is bad, the first two go
        // as well.
        values_->clear();
    }
    return *values_;
}

}  // namespace Quorvel
