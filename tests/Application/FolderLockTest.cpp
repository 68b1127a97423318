// The claim on the data folder, over whatever may stand at its lock file's name.

#include "Application/FolderLock.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <optional>

#include "Support/NamedPipe.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

namespace fs = std::filesystem;

// Takes the lock twice for each kind of thing at the lock's name. The first claim must succeed
// without a warning and the second must find the folder held, so the lock still works though the
// name cannot serve as a plain lock file.
TEST(FolderLock, WhatIsNoPlainFileAtItsNameIsLeftAsItIsAndTheFolderIsHeldWithoutWaiting) {
    enum class Odd { Pipe, LinkToAPipe, LinkToNowhere, LinkToAFile, Folder };
    for (const Odd odd : {Odd::Pipe, Odd::LinkToAPipe, Odd::LinkToNowhere, Odd::LinkToAFile, Odd::Folder}) {
        SCOPED_TRACE(static_cast<int>(odd));
        const TempFolder home;
        const Path folder = home / "quorvel";
        const Path lock = folder / FolderLock::FileName;
        const Path elsewhere = home / "elsewhere";
        fs::create_directories(folder);
        // Only two of the five kinds need a pipe, which stands at the lock's own name or at the
        // place a link leads to.
        std::optional<NamedPipe> pipe;
        if (odd == Odd::Pipe) pipe.emplace(lock);
        if (odd == Odd::LinkToAPipe) pipe.emplace(elsewhere);
        if (odd == Odd::LinkToAFile) FileSystem::Disk().Write(elsewhere, "mine");
        if (odd == Odd::Folder) fs::create_directory(lock);
        // The three link kinds share this line. For LinkToNowhere nothing was made at the target,
        // so the link dangles.
        if (odd != Odd::Pipe && odd != Odd::Folder) fs::create_symlink(elsewhere, lock);
        // symlink_status does not follow links, so this records the link itself and shows later if
        // it was replaced.
        const auto type = fs::symlink_status(lock).type();

        const FolderLock first(folder);
        // The first lock must still be alive here, or there would be no holder to find.
        const FolderLock second(folder);
        EXPECT_FALSE(first.IsHeldElsewhere());
        EXPECT_EQ(first.Warning(), "");
        EXPECT_TRUE(second.IsHeldElsewhere());
        EXPECT_FALSE(pipe && pipe->SomebodyWaited());
        EXPECT_EQ(fs::symlink_status(lock).type(), type);
        // Nothing is made where a link leads, and nothing there is changed.
        EXPECT_EQ(fs::exists(fs::symlink_status(elsewhere)), odd == Odd::LinkToAPipe || odd == Odd::LinkToAFile);
        if (odd == Odd::LinkToAFile) {
            EXPECT_EQ(FileSystem::Disk().Read(elsewhere), "mine");
        }
    }
}

// A locker returns an errno value. ENOLCK and EIO mean that locking itself failed, which warns but
// does not count as held; EWOULDBLOCK means that somebody else has the lock, which needs no
// warning. The last row uses the real locker on a fresh folder.
TEST(FolderLock, ALockThatTheFileSystemRefusesIsToldAndPlayGoesOn) {
    const struct {
        FolderLock::Locker locker;
        bool heldElsewhere;
        std::string warning;
    } cases[] = {
        {[](int) { return ENOLCK; }, false,
         "Your save folder could not be locked: No locks available. A second copy of the game on it could write over "
         "this one."},
        {[](int) { return EIO; }, false,
         "Your save folder could not be locked: Input/output error. A second copy of the game on it could write over "
         "this one."},
        {[](int) { return EWOULDBLOCK; }, true, ""},
        {FolderLock::TryLock, false, ""},
    };
    for (const auto& [locker, heldElsewhere, warning] : cases) {
        const TempFolder folder;
        const FolderLock lock(folder.Get(), locker);
        EXPECT_EQ(lock.IsHeldElsewhere(), heldElsewhere);
        EXPECT_EQ(lock.Warning(), warning);
    }
}

}  // namespace
}  // namespace Quorvel::Testing
