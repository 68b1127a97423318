#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Core/SaveState.h"

// A `SaveState` as JSON text, without the cost of including the codec. Readers throw `InvalidDataException`.
namespace Quorvel::Core {

/// The largest save file that is read, and so the largest that may be written.
inline constexpr std::size_t MaxSaveBytes = std::size_t{16} << 20;

/// Without any white space: the form of cloud copies.
std::string ToCompactJson(const SaveState& state);
/// The form of the save file.
std::string ToIndentedJson(const SaveState& state);

/// Sets the fields that the text names and leaves the others as they are.
void OverwriteFromJson(std::string_view json, SaveState& state);
/// A fresh record overwritten by the text. Nothing checks that the text is a whole save.
SaveState SaveStateFromJson(std::string_view json);

/// Reads a save of schema 2 to 7, refusing a text that lacks the recipes or stations of its schema.
/// The record comes back as stored: migrating and repairing it is the `Economy` constructor's work.
SaveState ReadSaveJson(std::string_view json);

/// A save as `ReadSaveJson` reads it, and whether the reading made up for something that the file should hold.
struct SaveReading {
    SaveState state;
    /// The text is of the current schema yet lacks a key or value that the writer always writes, or a text in it
    /// was too long and has been cut. Such a file once held more than the shop that opens from it.
    bool repaired = false;
};
SaveReading ReadSaveJsonNotingRepairs(std::string_view json);

}  // namespace Quorvel::Core
