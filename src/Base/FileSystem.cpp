/*
 * Carries out disk steps as direct system calls and turns refusals into exceptions that name the
 * path and the system's reason. OpenFile holds the descriptor for reads, writes and folder syncs,
 * so it is closed even when a step throws. The steps keep no state between calls; only
 * WriteAtomically chains several, and its order matters: the new bytes reach the disk before they
 * take the final name, and the folder is synced last.
 */
#include "Base/FileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Base/Errors.h"

namespace Quorvel {
namespace {

// `errno` is read as the call is made, before the formatting below can overwrite it; a caller
// whose code came from elsewhere passes it.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int code = errno) {
    throw FileError(fmt::format("Could not {} '{}': {}.", verb, path.string(), std::strerror(code)),
                    std::strerror(code));
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) Fail("open", path_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Descriptor() const { return descriptor_; }

    /// A full disk may show itself only here. EINVAL comes from file systems that have nothing to flush.
    void SyncAndClose() {
        if (fsync(descriptor_) != 0 && errno != EINVAL) Fail("write", path_);
        // The descriptor is given up before close reports, so after a failure the destructor
        // cannot close the same number again, which another thread may hold by then.
        if (close(std::exchange(descriptor_, -1)) != 0) Fail("write", path_);
    }

private:
    Path path_;
    int descriptor_;
};

}  // namespace

FileSystem& FileSystem::Disk() {
    static FileSystem disk;
    return disk;
}

PathKind FileSystem::Kind(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) return PathKind::File;
        return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
    }
    if (errno == ELOOP) return PathKind::Other;
    if (errno != ENOENT && errno != ENOTDIR) Fail("reach", path);
    // A link whose target is missing is still there.
    return lstat(path.c_str(), &status) == 0 ? PathKind::Other : PathKind::Missing;
}

std::string FileSystem::Read(const Path& path, std::size_t limit) {
    // Opening a pipe would wait for a writer, for good.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // Asks about the descriptor, not the path, so the check holds for the very file that is read.
    // A folder opens for reading without error and is turned away here.
    if (fstat(file.Descriptor(), &status) != 0) Fail("read", path);
    if (!S_ISREG(status.st_mode)) {
        throw IOException(fmt::format("Could not read '{}': it is not a file.", path.string()));
    }
    std::string bytes;
    std::array<char, 65536> block;
    while (bytes.size() < limit) {
        // Asks for no more than is still wanted: with a limit of 100000, a first read of 65536
        // bytes leaves at most 34464 for the next.
        const ssize_t count = read(file.Descriptor(), block.data(), std::min(block.size(), limit - bytes.size()));
        if (count == 0) break;
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void FileSystem::Write(const Path& path, std::string_view bytes) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            Fail("write", path);
        }
    }
    file.SyncAndClose();
}

void FileSystem::Rename(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

bool FileSystem::Displace(const Path& from, const Path& to) {
    // What stands at `to` may go or come between the two tries, as a sync tool moves it; each try is whole.
    for (int attempt = 1;; ++attempt) {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return false;
        int code = errno;
        if (code == EEXIST) {
            if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) return true;
            code = errno;
            // ENOENT here means that one of the two names is gone. If `from` is still there, `to`
            // vanished after the first try, so the pair starts over, three rounds at most. `code`
            // keeps the error, as access may overwrite errno.
            if (code == ENOENT && attempt < 3 && access(from.c_str(), F_OK) == 0) continue;
        }
        if (code == EINVAL || code == ENOSYS || code == EOPNOTSUPP) {
            throw StepUnsupported(fmt::format("Could not swap '{}' into place: {}.", to.string(), std::strerror(code)),
                                  std::strerror(code));
        }
        Fail("replace", to, code);
    }
}

void FileSystem::Link(const Path& from, const Path& to) {
    if (link(from.c_str(), to.c_str()) != 0) Fail("create", to);
}

void FileSystem::Remove(const Path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void FileSystem::CreateFolder(const Path& path) {
    std::error_code error;
    // True only when the last folder is new, so one that already stood keeps its mode; parents
    // made on the way get the default mode.
    if (std::filesystem::create_directories(path, error)) chmod(path.c_str(), S_IRWXU);
    if (error) Fail("create", path, error.value());
}

std::optional<Path> FileSystem::LinkTarget(const Path& path) {
    std::error_code error;
    Path target = std::filesystem::read_symlink(path, error);
    if (!error) return target;
    // EINVAL is the answer for something that exists but is no link.
    if (error.value() == EINVAL || error.value() == ENOENT || error.value() == ENOTDIR) return std::nullopt;
    Fail("reach", path, error.value());
}

std::vector<Path> FileSystem::List(const Path& folder) {
    std::error_code error;
    std::vector<Path> entries;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    if (error) Fail("list", folder, error.value());
    return entries;
}

void FileSystem::SyncFolder(const Path& path) {
    OpenFile(path, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes) {
    const Path temporary = WithSuffix(path, ".tmp");
    // Write would follow a link left at this name and truncate its target, so the name is cleared
    // first.
    Remove(temporary);
    try {
        Write(temporary, bytes);
        Rename(temporary, path);
    } catch (const IOException&) {
        unlink(temporary.c_str());  // At best; the first error is the one to report.
        throw;
    }
    try {
        // A bare name such as "save.json" has no parent path; its folder is the current one.
        SyncFolder(path.has_parent_path() ? path.parent_path() : ".");
    } catch (const IOException& error) {
        throw NotDurable(error.what());
    }
}

Path WithSuffix(Path path, std::string_view suffix) {
    // += adds text without a separator, where /= would begin a new path element: "a/b" and ".tmp"
    // give "a/b.tmp".
    return path += suffix;
}

}  // namespace Quorvel
