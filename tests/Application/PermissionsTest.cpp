// The save folder as the system's modes leave it to a player, who unlike root cannot read past them.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Application/FolderLock.h"
#include "Application/LiveShop.h"
#include "Application/SampleShops.h"
#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/AnotherUser.h"
#include "Support/TempFolder.h"

namespace Quorvel::Testing {
namespace {

// The gems tell the two files apart, 1 in the save and 2 in the backup, so the reads at the end
// also show that neither took the other's place.
TEST(Permissions, AFolderThatCannotBeReadIsLeftAsItWasAndOpensOnceItCan) {
    const TempFolder folder;
    FileSystem& disk = FileSystem::Disk();
    const Path save = folder / "shop-save-v7.json";
    const Path backup = WithSuffix(save, ".bak");
    disk.Write(save, Core::ToIndentedJson(ShopWith(1)));
    disk.Write(backup, Core::ToIndentedJson(ShopWith(2)));

    const int result = AsAnotherUser(folder.Get(), [&] {
        // Mode 0 bars everyone but root from the folder, so Load can reach neither the save nor
        // its backup.
        chmod(folder.Get().c_str(), 0);
        LiveShop shop;
        const std::string message = shop.Load(
            SaveStore(disk, folder.Get()), [] { return SomeMoment; }, false);
        // The folder opens again before Save, so a refusal now comes from the failed Load and not
        // from the disk.
        chmod(folder.Get().c_str(), 0700);
        const bool saved = shop.Save();
        return message.starts_with("Your save could not be opened: Permission denied.") && !saved ? 0 : 1;
    });
    SKIP_WITHOUT_ANOTHER_USER(result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Get()), {}), 2);
    EXPECT_EQ(ReadSave(disk, save).gems, 1);
    EXPECT_EQ(ReadSave(disk, backup).gems, 2);
}

TEST(Permissions, OneCopyHoldsTheFolderWhateverItsMode) {
    // Mode 0300 grants writing and entering but not reading: files can be opened by name though
    // the folder cannot be listed.
    for (const mode_t mode : {0700, 0300}) {
        const TempFolder home;
        const Path folder = home / "quorvel";
        FileSystem::Disk().CreateFolder(folder);
        const int result = AsAnotherUser(home.Get(), [&] {
            chmod(folder.c_str(), mode);
            // Both locks live until the return, so the second is tried while the first still holds
            // the folder.
            const FolderLock first(folder);
            const FolderLock second(folder);
            return !first.IsHeldElsewhere() && second.IsHeldElsewhere() ? 0 : 1;
        });
        SKIP_WITHOUT_ANOTHER_USER(result);
        EXPECT_EQ(result, 0) << std::oct << mode;
    }
}

}  // namespace
}  // namespace Quorvel::Testing
