/*
 * Tries the ordered search for a readable save against a folder of fixtures. Good saves of three
 * schemas are written first, then the newer ones are spoilt in steps, so that successive searches
 * settle on the v7 backup, the v3 save and the v2 save. After each search the state found is
 * migrated and compared with the expected one. At the end each spoilt file must still be as
 * written and have an exact copy beside it.
 */
#include "QA/Saves/SaveFallback.h"

#include <fmt/core.h>

#include "Application/SaveReader.h"
#include "Base/Digest.h"
#include "Core/SaveJson.h"
#include "QA/Harness/StateChecks.h"
#include "QA/Saves/FixtureFile.h"

namespace Quorvel::QA {
namespace {

// The order is the search order: newest schema first, and each main file before its backup. The
// numbers 0 to 4 used in CheckSaveFallback are positions in this list, so a change here must be
// made there too.
constexpr std::array CandidateNames{"shop-save-v7.json",     "shop-save-v7.json.bak", "shop-save-v3.json",
                                    "shop-save-v3.json.bak", "shop-save-v2.json",     "shop-save-v2.json.bak"};

/// A new folder in the output folder that stands in for the player's.
class SaveFolder {
public:
    explicit SaveFolder(const RuntimeSmoke& run) : run_(run) {
        // A new name for each run keeps earlier files out, so the copies that IsPreserved counts
        // come from this run.
        const Path folder = run.OutputDirectory() / ("fallback-fixtures-" + NewGuid());
        FileSystem::Disk().CreateFolder(folder);
        for (const char* name : CandidateNames) candidates_.push_back(folder / name);
    }

    bool Has(int candidate) const { return exists(candidates_[candidate]); }
    FixtureFile Write(int candidate, std::string text) const { return {run_, candidates_[candidate], std::move(text)}; }
    SaveSearch Search() const { return ReadFirstAvailableSave(FileSystem::Disk(), candidates_, run_.Scene().UtcNow()); }

private:
    // Held by reference, so the run must outlive the folder.
    const RuntimeSmoke& run_;
    std::vector<Path> candidates_;
};

bool Found(const SaveSearch& search, int candidate, int schema) {
    // The state is tested before it is read through. Its schema is the one in the file, such as 3
    // for a v3 save, because the search does not migrate.
    return search.state && search.sourceIndex == candidate && search.state->schemaVersion == schema;
}

/// At least one copy was put aside, and every copy is exact.
bool IsPreserved(const FixtureFile& broken) {
    // The full file name is part of the prefix, so copies of "shop-save-v7.json.bak" are not taken
    // for copies of "shop-save-v7.json".
    const std::string prefix = broken.File().filename().string() + ".unreadable-";
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(broken.File().parent_path())) {
        const Path& file = entry.path();
        if (!file.filename().string().starts_with(prefix)) continue;
        // Several copies are allowed, as a file can be met broken by more than one search, but a
        // single inexact one fails the check.
        if (FileSystem::Disk().Read(file) != broken.Json()) return false;
        ++copies;
    }
    return copies > 0;
}

}  // namespace

void CheckSaveFallback(RuntimeSmoke& run, const std::string& legacyJson, const Core::SaveState& migrated,
                       const std::string& roomJson, const Core::SaveState& migratedRooms) {
    run.Require(std::is_function_v<decltype(ReadFirstAvailableSave)>,
                "The actual ordered save fallback reader is available.");
    const SaveFolder folder(run);
    const FixtureFile backup = folder.Write(1, Core::ToCompactJson(migratedRooms));
    const FixtureFile schema3 = folder.Write(2, roomJson);
    const FixtureFile schema2 = folder.Write(4, legacyJson);

    SaveSearch search = folder.Search();
    run.Require(Found(search, 1, 7),
                "A missing v7 main save recovers from its valid v7 backup before considering older saves.");
    RequireSerializedState(run, migratedRooms, Normalized(*search.state),
                           "Missing-main recovery preserves the complete v7 backup state.");
    run.Require(!folder.Has(0) && backup.IsUnchanged(),
                "Reading a backup does not create the missing main file or alter the valid source.");

    // This overwrites the good backup, so that fixture had to be checked above and can no longer
    // count as unchanged.
    std::vector broken{folder.Write(0, "This is deliberately invalid save data."), folder.Write(1, "{}")};
    search = folder.Search();
    run.Require(Found(search, 2, 3), "Corrupt v7 main and backup files fall through to the valid v3 fixture.");
    RequireSerializedState(run, migratedRooms, Normalized(*search.state),
                           "Fallback recovery migrates every field from the valid v3 source.");
    run.Require(schema3.IsUnchanged(), "Recovery leaves the valid v3 save bytes and modification time unchanged.");

    // The v3 fixture is overwritten in its turn, after its own check. These two are added in
    // candidate order, so that a position in the list is also the candidate's number.
    broken.push_back(folder.Write(2, "Invalid legacy room data."));
    broken.push_back(folder.Write(3, "{}"));
    search = folder.Search();
    run.Require(Found(search, 4, 2), "Corrupt current and v3 candidates fall through to the remaining valid v2 save.");
    RequireSerializedState(run, migrated, Normalized(*search.state),
                           "Final fallback preserves and migrates the valid v2 progress.");
    run.Require(schema2.IsUnchanged(), "Recovery leaves the valid v2 save bytes and modification time unchanged.");

    for (int index = 0; index < std::ssize(broken); ++index) {
        run.Require(
            IsPreserved(broken[index]) && broken[index].IsUnchanged(),
            fmt::format("Corrupt candidate {} remains unchanged and receives an exact preservation copy.", index));
    }
}

}  // namespace Quorvel::QA
