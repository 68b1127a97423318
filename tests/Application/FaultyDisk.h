#pragma once

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "Base/Errors.h"
#include "Base/FileSystem.h"

namespace Quorvel::Testing {

/// The real disk, but for the operations that `fails` picks. A failed write leaves half a file, as a full disk does.
/// Nothing is flushed, which keeps hundreds of saves quick.
class FaultyDisk final : public FileSystem {
public:
    std::function<bool(std::string_view operation, const Path& path)> fails;
    /// The files that a look reports missing though they are there, as a look that answers ENOENT by mistake does.
    std::function<bool(const Path& path)> hides;
    /// False for a file system that cannot swap two names, as some network ones cannot.
    bool swaps = true;
    int operations = 0;
    /// What a failure says, and the system's reason that it gives.
    std::string message = "The disk is full.";
    std::string reason = "No space left on device";

    void FailEverything() {
        fails = [](auto&&...) { return true; };
    }
    /// Failures from now on are those of a file or folder that this user may not read.
    void DenyAccess() {
        message = "Permission denied.";
        reason = "Permission denied";
    }

    PathKind Kind(const Path& path) override {
        Check("Kind", path);
        if (hides && hides(path)) return PathKind::Missing;
        return FileSystem::Kind(path);
    }
    std::string Read(const Path& path, std::size_t limit) override {
        Check("Read", path);
        return FileSystem::Read(path, limit);
    }
    void Write(const Path& path, std::string_view bytes) override {
        std::ofstream file(path, std::ios::binary);
        if (!file) throw FileError(fmt::format("Could not write '{}'.", path.string()), "Is a directory");
        file << bytes.substr(0, bytes.size() / 2);
        Check("Write", path);
        file << bytes.substr(bytes.size() / 2);
    }
    void Rename(const Path& from, const Path& to) override {
        Check("Rename", to);
        FileSystem::Rename(from, to);
    }
    bool Displace(const Path& from, const Path& to) override {
        Check("Displace", to);
        if (!swaps) throw StepUnsupported("Could not swap: Invalid argument.", "Invalid argument");
        return FileSystem::Displace(from, to);
    }
    void Link(const Path& from, const Path& to) override {
        Check("Link", to);
        FileSystem::Link(from, to);
    }
    void Remove(const Path& path) override {
        Check("Remove", path);
        FileSystem::Remove(path);
    }
    void CreateFolder(const Path& path) override {
        Check("CreateFolder", path);
        FileSystem::CreateFolder(path);
    }
    std::optional<Path> LinkTarget(const Path& path) override {
        Check("LinkTarget", path);
        return FileSystem::LinkTarget(path);
    }
    std::vector<Path> List(const Path& folder) override {
        Check("List", folder);
        return FileSystem::List(folder);
    }
    void SyncFolder(const Path& path) override { Check("SyncFolder", path); }

private:
    void Check(std::string_view operation, const Path& path) {
        ++operations;
        if (fails && fails(operation, path)) throw FileError(message, reason);
    }
};

}  // namespace Quorvel::Testing
