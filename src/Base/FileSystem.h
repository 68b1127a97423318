#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Errors.h"

namespace Quorvel {

using Path = std::filesystem::path;

/// A step on the disk that the system refused. `reason` is the system's own word for why ("Permission denied").
struct FileError : IOException {
    FileError(const std::string& message, std::string why) : IOException(message), reason(std::move(why)) {}

    std::string reason;
};

/// A change that is in place, but that the disk did not confirm: a power cut may still undo it.
struct NotDurable : IOException {
    using IOException::IOException;
};

/// A step that this file system does not offer at all, as some network and older file systems lack one.
struct StepUnsupported : FileError {
    using FileError::FileError;
};

/// `Other` is whatever holds no file and no folder: a pipe, a device, or a link that leads nowhere or round in a loop.
enum class PathKind { Missing, File, Folder, Other };

/// The disk. Each virtual operation is one step that can fail, by throwing IOException; tests override them to
/// fail each in turn.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The real one.
    static FileSystem& Disk();

    /// Throws when it cannot tell, so that an unreachable file never passes for a missing one.
    virtual PathKind Kind(const Path& path);
    /// The file's bytes, or its first `limit` bytes. Refuses anything but a file, without waiting for a pipe's writer.
    virtual std::string Read(const Path& path, std::size_t limit = std::string::npos);
    /// Creates or truncates the file and returns once the bytes are on the disk. May leave a partial file.
    virtual void Write(const Path& path, std::string_view bytes);
    /// Replaces `to` in one step; refuses to replace a folder with a file.
    virtual void Rename(const Path& from, const Path& to);
    /// Puts `from` at `to` in one step, and whatever stood at `to` at `from` in the same step: true when something
    /// did. Nothing is ever destroyed. Throws StepUnsupported where the file system cannot swap two names.
    virtual bool Displace(const Path& from, const Path& to);
    /// Gives a file a second name, which must be free.
    virtual void Link(const Path& from, const Path& to);
    /// Removes a file, never a folder. A missing file is no error.
    virtual void Remove(const Path& path);
    /// Creates the folder and its parents. A folder it creates at `path` is the user's alone.
    virtual void CreateFolder(const Path& path);
    /// What a symbolic link at `path` leads to; none when there is no link there.
    virtual std::optional<Path> LinkTarget(const Path& path);
    /// The paths of the folder's entries, in no order.
    virtual std::vector<Path> List(const Path& folder);
    /// Returns once the folder's renames are on the disk.
    virtual void SyncFolder(const Path& path);

    /// Writes through `path` + ".tmp", so the file holds either its old bytes or all the new ones. Throws NotDurable
    /// when only the last step, making the rename last, failed.
    void WriteAtomically(const Path& path, std::string_view bytes);
};

/// `path` with `suffix` added to its name.
Path WithSuffix(Path path, std::string_view suffix);

}  // namespace Quorvel
