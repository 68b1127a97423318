// Files that stand at the save's name though this session never wrote them: another program's, another user's, or
// another copy of the game's.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <set>

#include "Application/SaveDevice.h"
#include "Support/AnotherUser.h"

namespace Quorvel::Testing {
namespace {

using testing::StartsWith;

const std::string Unseen = Current + ".unseen-";
const std::string Newer =
    " It was saved after the shop you are playing: to go back to it, quit the game and copy it "
    "over shop-save-v7.json.";
const std::string SecondWriter =
    "Another copy of the game seems to be saving to this folder, perhaps on another computer that syncs it; the two "
    "will write over each other's shop until one of them is closed.";

std::string StampOf(UtcTicks now) {
    return FormatUtcTime(now, "%Y%m%d%H%M%S").value();
}

/// A shop as another copy of the game saved it.
std::string ForeignShop(int gems, UtcTicks savedAt) {
    Core::SaveState state = ShopWith(gems);
    state.lastSavedUtcTicks = savedAt;
    return Core::ToIndentedJson(state);
}

/// The names in the folder of the files kept as unseen.
std::vector<std::string> UnseenNames(const Device& device) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : device.Contents()) {
        if (name.starts_with(Unseen)) names.push_back(name);
    }
    return names;
}

// Whatever moment of a save a newer shop comes in at, and even when a look at the save misses it, it is kept, and the
// player is told: a save judges what it displaced only once it has displaced it.
TEST(ForeignSave, AShopThatComesInAtAnyMomentOfASaveIsKeptAndTold) {
    const std::string newest = ForeignShop(7, SomeMoment + 60 * TicksPerSecond);
    for (const bool lookMisses : {false, true}) {
        for (int moment = 1;; ++moment) {
            SCOPED_TRACE(fmt::format("before operation {}, a look misses it: {}", moment, lookMisses));
            Device device(Files{{Current, ShopText(1)}});
            device.Start();
            const Path save = device.folder / Current;
            bool arrived = false;
            bool firstSave = true;
            device.disk.fails = [&, operations = 0](std::string_view, const Path&) mutable {
                if (firstSave && ++operations == moment) {
                    FileSystem::Disk().Write(save, newest);
                    arrived = true;
                }
                return false;
            };
            if (lookMisses) {
                device.disk.hides = [&, looks = 0](const Path& path) mutable { return path == save && looks++ == 0; };
            }
            device.State().gems = 2;
            std::string news;
            for (int autosave = 0; autosave < 4; ++autosave) {
                device.now += 10 * TicksPerSecond;
                EXPECT_TRUE(device.shop.Save());
                firstSave = false;
                AddSentence(news, device.shop.TakeNews());
            }
            if (!arrived) break;
            const std::vector<std::string> kept = device.NamesOf(newest);
            EXPECT_EQ(kept.size(), 1u);
            if (kept.size() == 1) {
                EXPECT_THAT(kept[0], StartsWith(Unseen));
                EXPECT_EQ(news, KeptUnseen(kept[0]) + Newer);
            }
            EXPECT_EQ(device.GemsIn(Current), 2);
            if (lookMisses) break;  // The look that misses is the first of the save.
        }
    }
}

// Saving needs no read of what it displaces, so a save that may not be read is moved aside, whole and unread, however
// it came to be there, and the quit saves too.
TEST(ForeignSave, AFileAtTheSaveNameThatCannotBeReadIsMovedAsideAndSavingGoesOn) {
    enum class Unreadable { OwnSaveTurnedToNoMode, AnotherUsersShopPutThere };
    for (const Unreadable unreadable : {Unreadable::OwnSaveTurnedToNoMode, Unreadable::AnotherUsersShopPutThere}) {
        for (const bool swaps : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, swaps: {}", static_cast<int>(unreadable), swaps));
            const TempFolder elsewhere;
            const Path theirs = elsewhere / "theirs.json";
            const std::string theirBytes = ForeignShop(7, SomeMoment);
            FileSystem::Disk().Write(theirs, theirBytes);
            chmod(theirs.c_str(), 0600);  // Root's, in a folder that anyone may take it from.
            chmod(elsewhere.Get().c_str(), 0777);
            Device device(Files{{Current, ShopText(1)}});
            device.disk.swaps = swaps;
            const Path save = device.folder / Current;
            const int result = AsAnotherUser(device.folder.Get(), [&] {
                device.Start();
                if (unreadable == Unreadable::OwnSaveTurnedToNoMode) {
                    chmod(save.c_str(), 0);
                } else if (std::rename(theirs.c_str(), save.c_str()) != 0) {
                    return 10;
                }
                device.now += 10 * TicksPerSecond;
                if (!device.shop.Save()) return 11;
                const std::string kept = Unseen + StampOf(device.now);
                if (device.shop.TakeNews() != fmt::format("A save file that the game could not open took the place of "
                                                          "yours; it is kept as {}, and your shop is saved as before.",
                                                          kept)) {
                    return 12;
                }
                struct stat status {};
                if (stat((device.folder / kept).c_str(), &status) != 0) return 13;
                if (unreadable == Unreadable::OwnSaveTurnedToNoMode && (status.st_mode & 0777) != 0) return 14;
                for (int save = 0; save < 3; ++save) {
                    if (!device.shop.Save()) return 15;
                }
                return device.GemsIn(Current) == 1 ? 0 : 16;
            });
            SKIP_WITHOUT_ANOTHER_USER(result);
            EXPECT_EQ(result, 0);
            if (unreadable == Unreadable::AnotherUsersShopPutThere) {
                EXPECT_EQ(device.NamesOf(theirBytes), std::vector{Unseen + StampOf(SomeMoment + 10 * TicksPerSecond)});
            }
        }
    }
}

// Two copies of the game on two computers that sync one folder each save over the other's shop at every autosave, and
// the sync brings in the copies that the other keeps.
TEST(ForeignSave, ASecondWriterIsToldOnceAndItsNewestShopsAreKeptWithoutFillingTheDisk) {
    const std::string earlier = Unseen + "20000101000000";
    for (const int keptElsewhere : {0, 3}) {
        SCOPED_TRACE(keptElsewhere);
        Device device(Files{{Current, ShopText(1)}, {earlier, "kept by an earlier start"}});
        device.Start();
        std::vector<std::string> news;
        std::vector<std::string> theirs;
        for (int save = 0; save < 12; ++save) {
            device.now += 10 * TicksPerSecond;
            theirs.push_back(ForeignShop(100 + save, device.now - TicksPerSecond));
            FileSystem::Disk().Write(device.folder / Current, theirs.back());
            if (save == 2) {
                for (int copy = 0; copy < keptElsewhere; ++copy) {
                    FileSystem::Disk().Write(
                        device.folder / (Unseen + StampOf(device.now - (3 + copy) * TicksPerSecond)),
                        "kept by the other copy");
                }
            }
            EXPECT_TRUE(device.shop.Save());
            news.push_back(device.shop.TakeNews());
            // Something else takes the name of the oldest copy that this session kept: it is not the session's own.
            if (save == 6) {
                const auto oldest = std::find_if(theirs.begin(), theirs.end(), [&](const std::string& shop) {
                    return !device.NamesOf(shop).empty();
                });
                FileSystem::Disk().Write(device.folder / device.NamesOf(*oldest)[0], "the user's notes");
            }
        }
        EXPECT_THAT(news[0], StartsWith("A save file that the game had not opened took the place of yours;"));
        EXPECT_EQ(news[1], SecondWriter);
        EXPECT_EQ(std::count(news.begin(), news.end(), ""), 10);

        std::vector<std::string> names = UnseenNames(device);
        EXPECT_EQ(names.size(), UnseenCopies::MostKept + 1);
        EXPECT_EQ(device.Bytes(earlier), "kept by an earlier start");
        EXPECT_EQ(device.NamesOf("the user's notes").size(), 1u);
        EXPECT_EQ(device.NamesOf("kept by the other copy").size(), keptElsewhere);
        EXPECT_EQ(device.NamesOf(theirs.back()).size(), 1u);
        EXPECT_EQ(device.GemsIn(Current), 1);
    }
}

/// Makes the two folders hold the same files, as a sync tool that carries the newer of each name across and never
/// removes one does. The lock and the temporary names stay on their own computer.
void Sync(const Device& one, const Device& other) {
    namespace fs = std::filesystem;
    std::set<std::string> names;
    for (const Device* device : {&one, &other}) {
        for (const auto& entry : fs::directory_iterator(device->folder.Get())) names.insert(entry.path().filename());
    }
    for (const std::string& name : names) {
        if (name == "quorvel.lock" || name.ends_with(".tmp") || name.ends_with(".note")) continue;
        const Path here = one.folder / name;
        const Path there = other.folder / name;
        const bool newerHere =
            !fs::exists(there) || (fs::exists(here) && fs::last_write_time(here) > fs::last_write_time(there));
        const Path& from = newerHere ? here : there;
        const Path& to = newerHere ? there : here;
        if (fs::exists(to) && FileSystem::Disk().Read(to) == FileSystem::Disk().Read(from)) continue;
        FileSystem::Disk().Write(WithSuffix(to, ".sync"), FileSystem::Disk().Read(from));
        fs::last_write_time(WithSuffix(to, ".sync"), fs::last_write_time(from));
        fs::rename(WithSuffix(to, ".sync"), to);
    }
}

TEST(ForeignSave, TwoGamesOnFoldersThatASyncKeepsEqualKeepAtMostFiveUnseenCopiesInEach) {
    Device first(Files{{Current, ShopText(1)}});
    Device second;
    first.Start();
    Sync(first, second);
    second.now += 5 * TicksPerSecond;
    second.Start();
    std::vector<std::string> news[2];
    for (int round = 0; round < 18; ++round) {
        for (Device* device : {&first, &second}) {
            device->now += 10 * TicksPerSecond;
            EXPECT_TRUE(device->shop.Save());
            news[device == &second].push_back(device->shop.TakeNews());
            Sync(first, second);
        }
    }
    for (const Device* device : {&first, &second}) {
        EXPECT_EQ(UnseenNames(*device).size(), UnseenCopies::MostKept);
        const auto& told = news[device == &second];
        EXPECT_EQ(std::count(told.begin(), told.end(), SecondWriter), 1);
        EXPECT_EQ(std::count(told.begin(), told.end(), ""), told.size() - 2);
    }
}

// The session plays the backup when a look misses the save at start; the first save then finds the real newest shop.
TEST(ForeignSave, AKeptShopSavedAfterTheOnePlayedIsToldAsNewerWithTheWayBack) {
    const UtcTicks backupSaved = SomeMoment - 120 * TicksPerSecond;
    const struct {
        UtcTicks savedAt;
        bool newer;
    } cases[] = {{backupSaved + TicksPerSecond, true}, {backupSaved - TicksPerSecond, false}, {0, false}};
    for (const auto& [savedAt, newer] : cases) {
        SCOPED_TRACE(savedAt);
        Device device(Files{{Current, ForeignShop(8, savedAt)}, {Backup, ForeignShop(7, backupSaved)}});
        const Path save = device.folder / Current;
        device.disk.hides = [&, looks = 0](const Path& path) mutable { return path == save && looks++ < 2; };
        const std::string message = device.Start();
        EXPECT_EQ(device.State().gems, 7);
        EXPECT_EQ(message, "Your shop was recovered from its backup save. " + KeptUnseen(Unseen + StampOf(SomeMoment)) +
                               (newer ? Newer : ""));
        EXPECT_EQ(device.NamesOf(ForeignShop(8, savedAt)).size(), 1u);
    }
}

// A link's target may change or go after the link is kept, so what is kept of a link put at the save's name is a copy
// of what it led to, and the file elsewhere stays as it was.
TEST(ForeignSave, ALinkPutAtTheSaveNameIsKeptAsACopyOfWhatItLedTo) {
    for (const bool swaps : {true, false}) {
        SCOPED_TRACE(fmt::format("swaps: {}", swaps));
        const TempFolder elsewhere;
        const Path theirs = elsewhere / "theirs.json";
        const std::string theirBytes = ForeignShop(7, SomeMoment);
        FileSystem::Disk().Write(theirs, theirBytes);
        Device device(Files{{Current, ShopText(1)}});
        device.disk.swaps = swaps;
        device.Start();
        const Path save = device.folder / Current;
        std::filesystem::create_symlink(theirs, device.folder / "link");
        std::filesystem::rename(device.folder / "link", save);
        device.now += 10 * TicksPerSecond;
        EXPECT_TRUE(device.shop.Save());
        const std::string kept = Unseen + StampOf(device.now);
        EXPECT_EQ(device.shop.TakeNews(), KeptUnseen(kept));
        EXPECT_EQ(device.NamesOf(theirBytes), std::vector{kept});  // A file of its own, as links are not counted.
        EXPECT_EQ(FileSystem::Disk().Read(theirs), theirBytes);
        EXPECT_EQ(device.GemsIn(Current), 1);
    }
}

/// The gems of the shops in the folder, and of the one played.
std::set<int> ShopsLeft(const Device& device) {
    std::set<int> gems{device.State().gems};
    for (const auto& [name, bytes] : device.Contents()) {
        try {
            gems.insert(Core::ReadSaveJson(bytes).gems);
        } catch (const std::exception&) {
            // A draft cut short.
        }
    }
    return gems;
}

// A stop at any step of a save that meets another copy's shop loses neither, and the next start removes neither
// unread, whatever the stop left under the draft's name.
TEST(ForeignSave, AStopAtAnyStepOfASaveThatMeetsAnotherShopLosesNeither) {
    const std::string theirs = ForeignShop(7, SomeMoment + TicksPerSecond / 2);
    ForEachFault({{Current, ShopText(1)}}, true, [&](Device& device) {
        FileSystem::Disk().Write(device.folder / Current, theirs);
        device.State().gems = 2;
        device.now += TicksPerSecond;
        device.shop.Save();
        const auto both = [](const std::set<int>& gems) {
            return gems.contains(7) && (gems.contains(1) || gems.contains(2));
        };
        EXPECT_TRUE(both(ShopsLeft(device)));
        Device next(device.Contents());
        next.now = device.now + TicksPerSecond;
        next.Start();
        EXPECT_TRUE(ShopsLeft(next).contains(7));
        EXPECT_TRUE(next.State().gems == 7 || both(ShopsLeft(next)));
    });
}

}  // namespace
}  // namespace Quorvel::Testing
