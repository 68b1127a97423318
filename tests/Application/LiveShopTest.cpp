/*
 * Puts a live shop on a disk whose operations can be made to fail, hide a file or refuse access,
 * and checks what the player is told, which bytes stay in the folder and what the next start
 * opens. Gem counts serve as labels: each stored shop holds a different number, so the count after
 * a restart tells which file was opened. A test hands its files to a Device, starts or loads the
 * shop, then changes, saves or resets it. Where a second session matters, the contents of the
 * first folder go into a new Device.
 */
#include "Application/LiveShop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

#include "Application/FaultyDisk.h"
#include "Application/SampleShops.h"
#include "Application/SaveDevice.h"
#include "Application/SaveReader.h"
#include "Base/Json.h"
#include "Core/SaveJson.h"
#include "Support/NamedPipe.h"
#include "Support/Shops.h"
#include "Support/TempFolder.h"
#include "Support/TextDifference.h"

namespace Quorvel::Testing {
namespace {

using Core::SaveState;
using testing::AnyOf;
using testing::ElementsAre;

// The digits belong to the device's clock as it stands at first, so a test that expects this exact
// suffix starts its shop before it moves device.now.
const std::string Stamp = ".unreadable-20010909014640";
const std::string SaveFailed = "Save failed — check disk access";
const std::string FromBackup = "Your shop was recovered from its backup save.";
const std::string FromLegacy =
    "Your shop was recovered from the previous version's save. Unreadable files were preserved.";
const std::string FromNothing = "Your save could not be read. A fresh shop has opened; unreadable files are preserved.";
const std::string FromRepaired = "Parts of your save were damaged and have been reset; the original file is preserved.";
const std::string NotSaved = "Not saved — your save could not be opened";

// The reason is the system's own wording: an injected fault reads "No space left on device", and
// after DenyAccess it reads "Permission denied".
std::string OutOfReach(std::string_view reason) {
    return fmt::format(
        "Your save could not be opened: {}. Nothing will be written over it, and nothing is saved until you restart.",
        reason);
}

/// The text without that key of the save.
std::string Without(const std::string& text, const std::string& key) {
    // Only a key at the top level can be taken out. Erasing a key that is not there does nothing,
    // so a wrong name would give back an undamaged save and the test would prove nothing.
    Json json = ParseJson(text);
    json.erase(key);
    return PrintJson(json, JsonStyle::Indented);
}

/// The text with one key at a time misspelt, and one value at a time made null, at every depth. The first entry of
/// an array stands for all of them.
std::vector<std::string> EachDamageOf(const std::string& text) {
    // Each damage works on a fresh copy of this value, so a text carries exactly one fault. For
    // {"a":{"b":1}} the result is four texts: a misspelt, a null, b misspelt, b null.
    const Json whole = ParseJson(text);
    std::vector<std::string> damaged;
    const auto damage = [&](const std::function<void(Json&)>& change) {
        Json copy = whole;
        change(copy);
        damaged.push_back(PrintJson(copy, JsonStyle::Indented));
    };
    // A std::function rather than a plain lambda, because the walk calls itself by name.
    std::function<void(const Json::json_pointer&)> visit = [&](const Json::json_pointer& at) {
        const Json& value = whole[at];
        // An empty array has no first entry to spoil and adds no text.
        if (value.is_array() && !value.empty()) {
            damage([&](Json& copy) { copy[at / 0] = nullptr; });
            visit(at / 0);
        }
        // Plain values end the walk here. Their own damage was already made by the object or array
        // that holds them.
        if (!value.is_object()) return;
        for (const auto& [key, member] : value.items()) {
            damage([&](Json& copy) {
                // The old key goes first and the value is put back under the new one. The member
                // refers into the undamaged value, not into the copy, so it outlives the erase.
                copy[at].erase(key);
                // Only the last letter changes, and always to a different one: "gold" becomes
                // "gole", while "code" becomes "codx".
                copy[at][key.substr(0, key.size() - 1) + (key.back() == 'e' ? 'x' : 'e')] = member;
            });
            damage([&](Json& copy) { copy[at / key] = nullptr; });
            visit(at / key);
        }
    };
    visit(Json::json_pointer());
    return damaged;
}

TEST(SaveFaults, ASaveLeavesTheOldShopOrTheNew) {
    // Bodies run with true use the shop straight away, while those run with false call Start
    // themselves, so that the fault can also strike during loading.
    ForEachFault({{Current, ShopText(1)}}, true, [](Device& device) {
        device.State().gems = 2;
        // The clock moves on so that a save stamp taken from it can be told from SomeMoment below.
        device.now += TicksPerSecond;
        if (device.shop.Save()) {
            EXPECT_EQ(GemsAfterRestart(device), 2);
            // The last step may fail alone, and the save then stands, if perhaps not through a power cut.
            EXPECT_THAT(
                device.shop.SaveStatus(),
                testing::MatchesRegex("Saved locally  [0-9]{2}:[0-9]{2}(, but it may not survive a power cut)?"));
        } else {
            // A failed save may still have put the new shop in place before the step that failed,
            // so both counts are right. Any other count would mean a lost or torn shop.
            EXPECT_THAT(GemsAfterRestart(device), AnyOf(1, 2));
            EXPECT_EQ(device.shop.SaveStatus(), SaveFailed);
            // The stamp must not move on a failure, or time that was never saved would count as
            // saved.
            EXPECT_EQ(device.State().lastSavedUtcTicks, SomeMoment);
        }
        // With the disk well again the same session must recover by itself, and exactly two files
        // may remain, so no temporary file of the failed attempt is left over.
        device.disk.fails = nullptr;
        EXPECT_TRUE(device.shop.Save());
        EXPECT_THAT(device.Contents(), ElementsAre(testing::Key(Current), testing::Key(Backup)));
    });
}

TEST(SaveFaults, ANewShopOpensOnlyOnceTheUnsavedOldOneIsBackedUp) {
    const std::string copy = Current + ".before-reset";
    // The copy from an earlier reset holds 9 gems, which shows whether it was replaced whole or
    // left alone. The unsaved change to 2 gems is what the reset has to back up.
    ForEachFault({{Current, ShopText(1)}, {copy, ShopText(9)}}, true, [&](Device& device) {
        device.State().gems = 2;
        try {
            device.shop.Reset();
            EXPECT_FALSE(device.State().shopOpened);
            EXPECT_EQ(device.GemsIn(copy), 2);
            const int reopened = GemsAfterRestart(device);
            // The old shop may come back after a reset only if the save of the fresh one failed
            // and the status says so.
            EXPECT_TRUE(reopened == 0 || (reopened == 2 && device.shop.SaveStatus() == SaveFailed));
        } catch (const IOException&) {
            // When the backup cannot be made, Reset throws and the running shop keeps its 2 gems.
            // The copy then holds either its old content or the new one, never something in
            // between.
            EXPECT_EQ(device.State().gems, 2);
            EXPECT_THAT(device.GemsIn(copy), AnyOf(9, 2));
            EXPECT_THAT(GemsAfterRestart(device), AnyOf(1, 2));
        }
    });
}

TEST(SaveFaults, ARestoreTakesPlaceWhollyOrLeavesTheLocalShop) {
    const std::string copy = Current + ".before-cloud-restore";
    ForEachFault({{Current, ShopText(1)}, {copy, ShopText(9)}}, true, [&](Device& device) {
        device.State().gems = 2;
        const auto local = device.shop.Game();
        const bool restored = device.shop.TryRestore(ShopText(3));
        // The running game is exchanged for another exactly when the call reports success.
        EXPECT_EQ(device.shop.Game() != local, restored);
        // Once the restored shop is the one that opens, the local shop with its unsaved 2 gems
        // must already be in the copy. Otherwise the restore has to have reported failure, and the
        // local shop opens in its old or new state.
        if (GemsAfterRestart(device) == 3) {
            EXPECT_EQ(device.GemsIn(copy), 2);
        } else {
            EXPECT_FALSE(restored);
            EXPECT_THAT(GemsAfterRestart(device), AnyOf(1, 2));
            EXPECT_THAT(device.GemsIn(copy), AnyOf(9, 2));
        }
    });
}

TEST(SaveFaults, RecoveryNeverDestroysAFileItHadToMendOrCouldNotRead) {
    // A save without this key still opens, with that part reset, so its bytes differ from whatever
    // the shop writes next and have to be kept separately.
    const std::string mended = Without(ShopText(1), "roomDecor");
    // Each case lists the stored files and the exact bytes that must survive. In the last one the
    // backup is listed as well, because the save before it was opened with a part made up.
    const struct {
        Files files;
        std::vector<std::string> kept;
    } cases[] = {
        {{{Current, "torn save"}, {Backup, ShopText(1)}}, {"torn save"}},
        {{{Current, mended}}, {mended}},
        {{{Current, "torn save"}, {Backup, mended}}, {"torn save", mended}},
        {{{Current, mended}, {Backup, ShopText(2)}}, {mended, ShopText(2)}},
    };
    for (const auto& [files, kept] : cases) {
        ForEachFault(files, false, [&](Device& device) {
            device.Start();
            // The first round saves while the fault may still be in force, the second after it is
            // gone. The kept bytes have to survive both.
            for (const bool diskMended : {false, true}) {
                if (diskMended) device.disk.fails = nullptr;
                device.shop.Save();
                // One save is not enough, since it is the second that would replace the backup.
                device.shop.Save();
                const auto contents = device.Contents();
                // The search goes by content and not by name, because the fault decides whether
                // the bytes were moved, copied or left where they were.
                for (const std::string& bytes : kept) EXPECT_TRUE(SomeFileHolds(contents, bytes));
                // If a fault hid the backup too, a fresh shop opened, and the backup must still be somewhere.
                if (device.State().gems == 0 && files.contains(Backup)) {
                    EXPECT_TRUE(SomeFileHolds(contents, files.at(Backup)));
                }
            }
        });
    }
}

TEST(SaveFaults, AStartThatMeetsAFaultOpensTheNewestShopOrSaysItCouldNotAndChangesNothing) {
    const Files stored{{Current, ShopText(1)}, {Backup, ShopText(2)}};
    ForEachFault(stored, false, [&](Device& device) {
        const std::string message = device.Start();
        // One gem means that the newest save was opened. Any other count, be it 2 from the backup
        // or 0 from a fresh shop, has to come with the message, a refused save and both files
        // unchanged to the byte.
        if (device.State().gems == 1) {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_EQ(message, OutOfReach("No space left on device"));
            EXPECT_FALSE(device.shop.Save());
            for (const auto& [name, bytes] : stored) EXPECT_TRUE(SameText(device.Bytes(name), bytes)) << name;
        }
    });
}

TEST(SaveFaults, NoSaveIsWrittenThatTheNextStartWouldRefuse) {
    SaveState state = ShopWith(1);
    std::string compact = Core::ToCompactJson(state);
    // The customer's name is sized from the first compact text so that the whole ends at least
    // 1000 bytes below the limit. The file is therefore small enough to be read, though its name
    // is far too long.
    state.orders[0].customer = std::string(Core::MaxSaveBytes - compact.size() - 1000, 'x');
    compact = Core::ToCompactJson(state);
    Device device(Files{{Current, compact}});
    EXPECT_EQ(device.Start(), FromRepaired);
    // Loading cuts the name to 256 characters. That counts as a repair, so the bytes as they were
    // must still be found in exactly one file.
    EXPECT_EQ(device.State().orders[0].customer.size(), 256u);
    EXPECT_TRUE(device.shop.Save());
    EXPECT_EQ(device.NamesOf(compact).size(), 1u);
    EXPECT_EQ(GemsAfterRestart(device), 1);

    // However the shop came to be that large.
    device.State().gems = 2;
    // The name alone now fills the limit, so the save passes it in whatever layout it is printed.
    // It must be refused before it replaces the good save with 1 gem.
    device.State().orders[0].customer = std::string(Core::MaxSaveBytes, 'x');
    EXPECT_FALSE(device.shop.Save());
    EXPECT_EQ(device.shop.SaveStatus(), SaveFailed);
    EXPECT_EQ(GemsAfterRestart(device), 1);
}

// A sync tool may move the save away for a moment, a look at it may answer that it is not there, and another copy of
// the shop may be written over it: each time a file stands at the save's name that the game never read.
TEST(SaveFaults, ASaveThatTheGameNeverReadIsKeptWholeAndOnceWhateverItsSavesDo) {
    enum class Way { PutBackAfterTheFirstSave, MissedByTheFirstLook, WrittenWhileReadAhead };
    // The name carries the time of the start. It is the only name under which the unread save may
    // be found at the end.
    const std::string unseen = Current + ".unseen-20010909014640";
    const std::string newest = ShopText(7);
    for (const Way way : {Way::PutBackAfterTheFirstSave, Way::MissedByTheFirstLook, Way::WrittenWhileReadAhead}) {
        for (const bool copyFails : {false, true}) {
            SCOPED_TRACE(fmt::format("way {}, copy fails: {}", static_cast<int>(way), copyFails));
            // In the first way the newest save is absent at the start and appears later, so only
            // the backup is stored. The other two ways have it in place from the beginning.
            Device device(way == Way::PutBackAfterTheFirstSave ? Files{{Backup, ShopText(1)}}
                                                               : Files{{Current, newest}, {Backup, ShopText(1)}});
            if (copyFails) {
                // Only writes to the set-aside name fail, matched by its beginning so that longer
                // names built on it fail too. All expectations below stay the same, so the bytes
                // must reach that name even if they cannot be written there.
                device.disk.fails = [](std::string_view operation, const Path& path) {
                    return operation == "Write" && path.filename().string().starts_with(Current + ".unseen-");
                };
            }
            std::string message;
            if (way == Way::MissedByTheFirstLook) {
                // The counter lives inside the lambda and rises only when the save's own name is
                // asked for. The first such look finds nothing, and every later one sees the file.
                device.disk.hides = [looks = 0](const Path& path) mutable {
                    return path.filename() == Current && looks++ == 0;
                };
                message = device.Start();
                EXPECT_EQ(device.State().gems, 1);
            } else if (way == Way::WrittenWhileReadAhead) {
                // The shop with 1 gem is read ahead, and then the newest one takes its place
                // before Load. The session holds a shop that no longer matches the file at its
                // name.
                device.disk.Write(device.folder / Current, ShopText(1));
                LiveShop::Opened opened = LiveShop::Open(SaveStore(device.disk, device.folder.Get()), device.now);
                device.disk.Write(device.folder / Current, newest);
                message = device.shop.Load(std::move(opened), [&device] { return device.now; });
            } else {
                EXPECT_EQ(device.Start(), FromBackup);
                device.disk.Write(device.folder / Current, newest);
                EXPECT_TRUE(device.shop.Save());
                // Start and Load return their message, but what a later save finds out has to be
                // fetched with TakeNews.
                message = device.shop.TakeNews();
            }
            // Only the missed look opens the backup within this very message. In the first way the
            // backup was already announced by Start, and the read-ahead shop came from the save
            // itself.
            EXPECT_EQ(message, (way == Way::MissedByTheFirstLook ? FromBackup + " " : "") + KeptUnseen(unseen));
            for (int save = 0; save < 3; ++save) EXPECT_TRUE(device.shop.Save());
            // Put back once more, by a tool that restores what it had: those bytes are kept already.
            device.disk.Write(device.folder / Current, newest);
            for (int save = 0; save < 3; ++save) EXPECT_TRUE(device.shop.Save());
            // The bytes were put back a second time, yet one file holds them, under the first
            // name.
            EXPECT_EQ(device.NamesOf(newest), std::vector{unseen});
            EXPECT_EQ(device.shop.TakeNews(), "");  // The player heard of those bytes once.

            // A new session sees an ordinary folder: it opens the saved shop and has nothing to
            // report.
            Device next(device.Contents());
            EXPECT_EQ(next.Start(), "");
            EXPECT_EQ(next.State().gems, 1);
        }
    }
}

TEST(SaveFaults, AFolderSyncThatFailsAfterARenameIsAWarningAndKeepsNoSecondCopy) {
    Device device(Files{{Current, "torn save"}, {Backup, ShopText(1)}});
    bool synced = false;
    device.disk.fails = [&](std::string_view operation, const Path&) {
        // The exchange returns the old flag and sets it, so the first folder sync fails and all
        // later ones succeed. Other operations do not reach it and leave the flag alone.
        return operation == "SyncFolder" && !std::exchange(synced, true);
    };
    EXPECT_EQ(device.Start(), FromBackup);
    device.shop.Save();
    // The rename had already happened when the sync failed. Treating that as a failed move and
    // copying the file as well would leave a second name here.
    EXPECT_EQ(device.NamesOf("torn save"), std::vector{Current + Stamp});

    // From here on every folder sync fails, while the files themselves can still be written and
    // renamed.
    device.disk.fails = [](std::string_view operation, const Path&) { return operation == "SyncFolder"; };
    device.State().gems = 2;
    device.now += 60 * TicksPerSecond;
    EXPECT_TRUE(device.shop.Save());
    EXPECT_THAT(device.shop.SaveStatus(),
                testing::MatchesRegex("Saved locally  [0-9]{2}:[0-9]{2}, but it may not survive a power cut"));
    // The save counts as done in spite of the warning: its stamp moves with the clock and the new
    // gems are in the file.
    EXPECT_EQ(device.State().lastSavedUtcTicks, device.now);
    EXPECT_EQ(device.GemsIn(Current), 2);
}

TEST(SaveFaults, AFolderInASaveFilesPlaceFailsTheSaveAndStays) {
    // Only a folder that cannot swap two files has saves make the backup through a name of its own.
    const std::pair<std::string, bool> cases[] = {{Current, true},
                                                  {Backup, true},
                                                  {Current + ".tmp", true},
                                                  {Current + ".tmp.note", true},
                                                  {Backup + ".tmp", false}};
    // Every name that a save touches on its way gets a folder put in its place. The last one is
    // used only when two files cannot be swapped, hence the separate setting.
    for (const auto& [name, swaps] : cases) {
        Device device;
        device.disk.swaps = swaps;
        device.Start();
        // A file that Start left under this name has to go before the folder can be created.
        // Removing a name that does not exist is no error.
        std::filesystem::remove(device.folder / name);
        std::filesystem::create_directory(device.folder / name);
        EXPECT_FALSE(device.shop.Save()) << name;
        EXPECT_TRUE(std::filesystem::is_directory(device.folder / name)) << name;
        // The status gives the full path, so the player can find the folder, which the game itself
        // does not remove.
        EXPECT_EQ(device.shop.SaveStatus(), "Save failed — a folder is in the way: " + (device.folder / name).string());
    }
}

TEST(Loading, UnreadableSavesAreKeptAsideAndSpareTheBackup) {
    const std::string whole = ShopText(1);
    SaveState newer = ShopWith(0);
    newer.schemaVersion = 8;
    // The newer schema is a well-formed save refused for its version, and the huge one is a good
    // save followed by 17 MiB of spaces, which JSON allows, so only its size speaks against it.
    // The binary text is given its length of 7 because it contains a zero byte, which would
    // otherwise end it.
    const Files kinds{
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"binary", std::string("{\0\xFF\xFE\x80\r\n", 7)},
        {"wrong shape", R"({"schemaVersion": 7, "recipes": []})"},
        {"newer schema", Core::ToIndentedJson(newer)},
        {"huge", whole + std::string(17 << 20, ' ')},
    };
    for (const auto& [kind, bytes] : kinds) {
        SCOPED_TRACE(kind);
        Device device(Files{{Current, bytes}, {Backup, whole}});
        EXPECT_EQ(device.Start(), FromBackup);
        EXPECT_TRUE(SameText(device.Bytes(Current + Stamp), bytes));
        // The backup is the only good copy left at this moment, so the start must not rotate it
        // away while it writes the recovered shop to the save's name.
        EXPECT_TRUE(SameText(device.Bytes(Backup), whole));
        EXPECT_EQ(device.GemsIn(Current), 1);
    }
}

TEST(Loading, TheFirstReadableCandidateOpensWithItsMessage) {
    // The candidates are tried from the save to its backup and then from newer to older versions.
    // An older version opens silently unless the present save or its backup was there and
    // unreadable. A leading byte order mark and blank space do no harm, and a leftover temporary
    // file is not a candidate.
    const struct {
        Files files;
        int gems;
        std::string message;
    } cases[] = {
        {{}, 0, ""},
        {{{Current, "\xEF\xBB\xBF \n" + ShopText(1)}, {Backup, ShopText(2)}}, 1, ""},
        {{{Backup, ShopText(2)}, {"shop-save-v6.json", ShopText(3)}}, 2, FromBackup},
        {{{"shop-save-v6.json", ShopText(3)}, {"shop-save-v5.json", ShopText(4)}}, 3, ""},
        {{{"shop-save-v6.json", "[]"}, {"shop-save-v2.json", ShopText(4)}}, 4, ""},
        {{{Backup, "{}"}, {"shop-save-v6.json", ShopText(3)}}, 3, FromLegacy},
        {{{Current, "{}"}, {"shop-save-v2.json.bak", ShopText(5)}}, 5, FromBackup},
        {{{"shop-save-v4.json", "{}"}}, 0, FromNothing},
        {{{Current + ".tmp", ShopText(6)}}, 0, ""},
    };
    for (const auto& [files, gems, message] : cases) {
        Device device(files);
        EXPECT_EQ(device.Start(), message) << gems;
        // Start also writes what it opened, even a fresh shop with 0 gems, so the save's own name
        // is filled in every case.
        EXPECT_EQ(device.GemsIn(Current), gems);
        for (const auto& [name, bytes] : files) {
            // Names that begin with the save's own may be rewritten or set aside. Files of earlier
            // versions must stay as they were.
            if (!name.starts_with(Current)) {
                EXPECT_TRUE(SameText(device.Bytes(name), bytes)) << name;
            }
        }
    }
}

TEST(Loading, ASaveThatOpensWithPartsMadeUpIsKeptAsItWas) {
    SaveState rich = CappedShop();
    // The summary is filled in so that its keys are part of the text and get damaged too.
    rich.offlineSummary = Core::OfflineSummaryState{.simulatedSeconds = 60};
    const std::string whole = Core::ToIndentedJson(rich);
    for (const std::string& damaged : EachDamageOf(whole)) {
        Device device(Files{{Current, damaged}});
        const std::string message = device.Start();
        device.shop.Save();  // The second, which would replace the backup.
        const auto kept = device.NamesOf(damaged);
        // Exactly one file holds the damaged bytes: none would be a loss, two would be a needless
        // copy. The damaged text is printed on failure, since nothing else tells which key it was.
        ASSERT_EQ(kept.size(), 1u) << damaged;
        // Some keys are the bones of a save, which cannot be read without them.
        if (message == FromNothing) {
            EXPECT_EQ(kept[0], Current + Stamp);
        } else {
            ASSERT_EQ(message, FromRepaired) << damaged;
            EXPECT_EQ(kept[0], Current + ".repaired-20010909014640");
        }
    }
    // An older schema lacks keys by nature.
    SaveState older = ShopWith(1);
    // The same kind of gap that counts as damage in a current save is expected here, so there is
    // no message.
    older.schemaVersion = 6;
    Device upgrading(Files{{Current, Without(Core::ToIndentedJson(older), "locationShops")}});
    EXPECT_EQ(upgrading.Start(), "");
    EXPECT_EQ(upgrading.Contents().size(), 2u);
}

TEST(Loading, TheWholeBackupOfARepairedSaveOutlastsEverySave) {
    // The six characters replaced are the four letters with their quotes, so the length stays the
    // same and only this key is hit. If the key were not there, replace would throw instead of
    // leaving the text undamaged.
    const std::string misspelt = ShopText(1).replace(ShopText(1).find("\"gems\""), 6, "\"gemz\"");
    const Files stored{{Current, misspelt}, {Backup, ShopText(2)}};
    const std::string intact = Backup + ".intact-20010909014640";
    Device device(stored);
    EXPECT_EQ(device.Start(),
              "Parts of your save were damaged and reset; the original is kept, and the whole save "
              "before it is " +
                  intact + ".");
    // The start puts the whole backup under a name of its own but leaves the backup in place. The
    // later saves are what replace it.
    EXPECT_TRUE(SameText(device.Bytes(Backup), ShopText(2)));
    Files files = device.Contents();
    // Each round starts from the files of the round before, with the clock 60, 120 and then 180
    // seconds on. A copy made anew would bear another time in its name and show up as a second
    // entry.
    for (int restart = 1; restart <= 3; ++restart) {
        Device next(files);
        next.now += restart * 60 * TicksPerSecond;
        EXPECT_EQ(next.Start(), "");
        for (int save = 0; save < 3; ++save) EXPECT_TRUE(next.shop.Save());
        EXPECT_EQ(next.NamesOf(ShopText(2)), std::vector{intact});
        EXPECT_EQ(next.NamesOf(misspelt), std::vector{Current + ".repaired-20010909014640"});
        files = next.Contents();
    }
}

TEST(Loading, AFailedLookIsTriedAgainAndASaveStillOutOfReachIsLeftAsItIs) {
    const Files stored{{Current, ShopText(1)}, {Backup, ShopText(2)}};
    for (const std::string_view step : {"Kind", "Read"}) {
        // One or two failures must be overcome within a single start. A hundred stand for a fault
        // that outlasts its attempts.
        for (const int failures : {1, 2, 100}) {
            SCOPED_TRACE(fmt::format("{} fails {} times", step, failures));
            Device device(stored);
            int count = 0;
            device.disk.fails = [&](std::string_view operation, const Path& path) {
                // The count rises only for the chosen step on the save itself, because the earlier
                // conditions cut the expression short.
                return operation == step && path.filename() == Current && count++ < failures;
            };
            const std::string message = device.Start();
            device.shop.Save();
            if (failures < 100) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(device.State().gems, 1);
                // The save that was finally read has moved on to the backup, as after any normal
                // save, and nothing was set aside.
                EXPECT_EQ(device.GemsIn(Backup), 1);
                EXPECT_EQ(device.Contents().size(), 2u);
            } else {
                EXPECT_EQ(message, OutOfReach("No space left on device"));
                EXPECT_TRUE(SameFiles(device.Contents(), stored));
            }
        }
    }
}

TEST(Loading, ASaveOutOfReachIsNeitherSetAsideNorWrittenOverAndOpensNextTime) {
    using Denial = std::function<bool(std::string_view operation, const Path& path)>;
    const Files whole{{Current, ShopText(1)}, {Backup, ShopText(2)}};
    const Files torn{{Current, "torn save"}, {Backup, ShopText(2)}};
    // Two gem counts per case: what is shown while access is denied, and what opens next time.
    // With only the save denied, the backup's 2 gems are shown now, but the next start must return
    // to the save with 1.
    const struct {
        std::string what;
        Denial denied;
        Files files;
        int gems;
        int gemsNextTime;
        std::string messageNextTime;
    } cases[] = {
        {"the folder", [](auto, const Path&) { return true; }, whole, 0, 1, ""},
        {"the save", [](auto step, const Path& path) { return step == "Read" && path.filename() == Current; }, whole, 2,
         1, ""},
        {"the backup of a torn save", [](auto, const Path& path) { return path.filename() == Backup; }, torn, 0, 2,
         FromBackup},
    };
    for (const auto& [what, denied, files, gems, gemsNextTime, messageNextTime] : cases) {
        SCOPED_TRACE(what);
        Device device(files);
        device.disk.DenyAccess();
        device.disk.fails = denied;
        EXPECT_EQ(device.Start(), OutOfReach("Permission denied"));
        EXPECT_EQ(device.State().gems, gems);
        // A change made in this session must not reach the disk, neither now nor after access
        // returns.
        device.State().gems = 9;
        EXPECT_FALSE(device.shop.Save());
        EXPECT_EQ(device.shop.SaveStatus(), NotSaved);

        device.disk.fails = nullptr;  // Access comes back while the game runs.
        device.now += 60 * TicksPerSecond;
        device.shop.CatchUp();
        // The refusal lasts for the whole session. Saving now would put a shop that never saw the
        // stored one over it.
        EXPECT_FALSE(device.shop.Save());
        for (const auto& [name, bytes] : files) EXPECT_TRUE(SameText(device.Bytes(name), bytes)) << name;
        Device next(device.Contents());
        EXPECT_EQ(next.Start(), messageNextTime);
        EXPECT_EQ(next.State().gems, gemsNextTime);
    }
}

TEST(Loading, APipeOrALinkToNothingAtASaveNameIsSetAsideItselfWithoutWaiting) {
    enum class Odd { Pipe, Loop, Dangling };
    const struct {
        std::string name;
        Odd odd;
        std::string message;
    } cases[] = {
        {Current, Odd::Pipe, FromBackup},
        {Current, Odd::Loop, FromBackup},
        {Current, Odd::Dangling, FromBackup},
        {"shop-save-v5.json.bak", Odd::Pipe, FromNothing},
    };
    for (const auto& [name, odd, message] : cases) {
        SCOPED_TRACE(name + " " + std::to_string(static_cast<int>(odd)));
        // When the odd thing stands at the save's name, the good shop is its backup. Otherwise it
        // lies under an unrelated name, so that no candidate can be read and a fresh shop opens.
        Device device(Files{{name == Current ? Backup : "unrelated", ShopText(1)}});
        const Path path = device.folder / name;
        // The pipe must exist until the end of the case, but only in the cases that use one.
        std::optional<NamedPipe> pipe;
        if (odd == Odd::Pipe) pipe.emplace(path);
        // The loop is a link to its own name, and the other link points to a name that is never
        // created. Neither can be followed to a file.
        if (odd != Odd::Pipe) std::filesystem::create_symlink(odd == Odd::Loop ? path.filename() : "gone", path);
        // symlink_status does not follow links, so it sees the link itself where status would
        // report an error or a file not found.
        const auto type = std::filesystem::symlink_status(path).type();

        EXPECT_EQ(device.Start(), message);
        EXPECT_TRUE(device.shop.Save());
        // Opening a pipe for reading can block until a writer comes, which would hang the start.
        EXPECT_FALSE(pipe && pipe->SomebodyWaited());
        // What stood at the save's name stands under another; an earlier version's name is never written.
        EXPECT_EQ(std::filesystem::symlink_status(name == Current ? WithSuffix(path, Stamp) : path).type(), type);
    }
}

TEST(Loading, ALinkToASaveIsReadAndNeverWrittenThroughAndTheTitleSaysSo) {
    const std::string linked =
        "Your save was a link to my-shop.json elsewhere; the game now saves in its own folder, and that file stays as "
        "it was.";
    const struct {
        std::string target;
        std::string message;
    } cases[] = {
        {ShopText(3), linked},
        {Without(ShopText(3), "roomDecor"), FromRepaired + " " + linked},
    };
    for (const auto& [bytes, message] : cases) {
        // The target lies in a folder of its own, outside the device's, so the comparison below
        // shows whether anything was written through the link.
        const TempFolder elsewhere;
        const Path target = elsewhere / "my-shop.json";
        FileSystem::Disk().Write(target, bytes);
        Device device;
        std::filesystem::create_symlink(target, device.folder / Current);
        EXPECT_EQ(device.Start(), message);
        EXPECT_EQ(device.State().gems, 3);
        device.shop.Save();
        EXPECT_TRUE(SameText(FileSystem::Disk().Read(target), bytes));
        // A regular file has replaced the link, which is why the following start has nothing to
        // say.
        EXPECT_EQ(std::filesystem::symlink_status(device.folder / Current).type(), std::filesystem::file_type::regular);
        EXPECT_EQ(Device(device.Contents()).Start(), "");
    }
}

TEST(Loading, ADamagedSavePutBackBeforeEachStartKeepsTheWholeBackupOnce) {
    const std::string misspelt = ShopText(1).replace(ShopText(1).find("\"gems\""), 6, "\"gemz\"");
    Files files{{Current, misspelt}, {Backup, ShopText(2)}};
    // Each start finds the damaged save again, next to whatever earlier starts kept, and at a
    // later time. Without a comparison by content, four starts would leave four copies of each
    // kind.
    for (int start = 0; start < 4; ++start) {
        Device device(files);
        device.now += start * 60 * TicksPerSecond;
        device.Start();  // And nothing more: the session ends before its next save.
        files = device.Contents();
        files[Current] = misspelt;
    }
    // Counts by the part of the name that tells the kind, such as ".intact-", whatever time
    // follows it.
    const auto kept = [&](std::string_view kind) {
        return std::count_if(files.begin(), files.end(), [&](const auto& file) {
            return file.first.find(std::string(".") + std::string(kind) + "-") != std::string::npos;
        });
    };
    EXPECT_EQ(kept("intact"), 1);
    EXPECT_EQ(kept("repaired"), 1);
}

TEST(Loading, NoCopyIsKeptTwiceAndNoUnfinishedOneStays) {
    const std::string earlier = ".unreadable-20010909014000";
    // The torn bytes are already kept under an earlier time, so no new copy may appear. Unfinished
    // copies go, even one of an older version's save, but a temporary file whose name is not of
    // that form belongs to someone else and stays.
    Files files{{Current, "torn save"},
                {Backup, ShopText(1)},
                {Current + earlier, "torn save"},
                {Current + Stamp + ".tmp", "torn"},
                {"shop-save-v3.json.repaired-20010909014000.tmp", "torn"},
                {"notes.tmp", "mine"}};
    // A copy of every kind that a stop cut short.
    for (std::size_t kind = 0; kind < KeptKindNames.size(); ++kind) {
        // The names come from the same function that the code under test uses, and the loop runs
        // over the table of kinds, so a kind added there is covered here too.
        files.emplace(KeptPrefix(Path(Backup), static_cast<KeptKind>(kind)) + "20010909013000.tmp", "torn");
    }
    Device device(files);
    EXPECT_EQ(device.Start(), FromBackup);
    EXPECT_THAT(device.Contents(),
                testing::UnorderedElementsAre(testing::Key(Current), testing::Key(Backup),
                                              testing::Key(Current + earlier), testing::Key("notes.tmp")));
}

TEST(Loading, ATakenNameIsNeverOverwritten) {
    Device device(Files{{Current, "newest"}, {Current + Stamp, "oldest"}, {Current + Stamp + "-1", "older"}});
    EXPECT_EQ(device.Start(), FromNothing);
    EXPECT_EQ(device.Bytes(Current + Stamp), "oldest");
    EXPECT_EQ(device.Bytes(Current + Stamp + "-1"), "older");
    // The time is taken and so is its first numbered variant, so the search goes on to the next
    // number.
    EXPECT_EQ(device.Bytes(Current + Stamp + "-2"), "newest");
}

TEST(Loading, TimeAwayIsCreditedFromASoundStampOnly) {
    // The last row has a stamp so long ago that the credit hits its ceiling of 28,800 seconds,
    // which is eight hours. Zero and the extreme values earn nothing, and neither does a shop that
    // was never opened.
    const UtcTicks minuteAgo = SomeMoment - 60 * TicksPerSecond;
    const struct {
        UtcTicks stamp;
        bool open;
        double credited;
    } cases[] = {{minuteAgo, true, 60},
                 {minuteAgo, false, 0},
                 {0, true, 0},
                 {std::numeric_limits<UtcTicks>::min(), true, 0},
                 {std::numeric_limits<UtcTicks>::max(), true, 0},
                 {1, true, 28'800}};
    for (const auto& [stamp, open, credited] : cases) {
        SaveState state = open ? ShopWith(0) : SaveState();
        state.lastSavedUtcTicks = stamp;
        Device loading(Files{{Current, Core::ToIndentedJson(state)}});
        loading.Start();
        Device restoring;
        restoring.Start();
        EXPECT_TRUE(restoring.shop.TryRestore(Core::ToCompactJson(state)));
        // A save read from disk and one restored from text must credit the same time. A state
        // without a summary counts as zero seconds.
        for (const Device* device : {&loading, &restoring}) {
            EXPECT_EQ(device->State().offlineSummary.value_or(Core::OfflineSummaryState{}).simulatedSeconds, credited)
                << stamp;
            EXPECT_EQ(device->State().lastSavedUtcTicks, SomeMoment);
        }
    }
}

TEST(LiveShop, OnlyAGapOfMoreThanTenSecondsIsTimeAway) {
    Device device(Files{{Current, ShopText(0)}});
    device.Start();
    const SaveState start = device.State();
    // An hour backwards changes nothing, but the new reading becomes the base. Measured from the
    // old one, the ten seconds that follow would still lie in the past and produce nothing.
    device.now -= 3600 * TicksPerSecond;
    EXPECT_FALSE(device.shop.CatchUp());
    EXPECT_EQ(device.State(), start);
    device.now += 10 * TicksPerSecond;
    EXPECT_FALSE(device.shop.CatchUp());
    EXPECT_GT(device.shop.Game()->TotalProduced(), 0);
    // One tick beyond ten seconds is enough to turn play into time away with a summary.
    device.now += 10 * TicksPerSecond + 1;
    EXPECT_TRUE(device.shop.CatchUp());
    EXPECT_TRUE(device.State().offlineSummary);
}

// The shop may be read, and its time away credited, while the program starts; only its session writes.
TEST(LiveShop, AShopOpenedAheadIsSavedByItsSessionWithTheSecondsBetween) {
    SaveState state = ShopWith(4);
    state.lastSavedUtcTicks = SomeMoment - 3600 * TicksPerSecond;
    const Files stored{{Current, Core::ToIndentedJson(state)}};
    Device ahead(stored);
    LiveShop::Opened opened = LiveShop::Open(SaveStore(ahead.disk, ahead.folder.Get()), SomeMoment);
    // Opening ahead reads and credits but must leave the folder exactly as it was.
    EXPECT_TRUE(SameFiles(ahead.Contents(), stored));

    ahead.now = SomeMoment + 5 * TicksPerSecond;
    ahead.shop.Load(std::move(opened), [&ahead] { return ahead.now; });
    Device atOnce(stored);
    atOnce.Start();
    // The summary covers the hour up to the opening. The five seconds until Load are played as
    // normal time, which is why this shop has produced more than the one started at once.
    EXPECT_NEAR(ahead.State().offlineSummary.value().simulatedSeconds, 3600, 0.1);
    EXPECT_EQ(ahead.State().lastSavedUtcTicks, ahead.now);
    EXPECT_EQ(ahead.GemsIn(Current), 4);
    EXPECT_GT(ahead.shop.Game()->TotalProduced(), atOnce.shop.Game()->TotalProduced());
}

TEST(LiveShop, TheSizeOfARestoreIsCountedInCharacters) {
    Device device;
    device.Start();
    // The save's opening brace is cut off so that the note becomes its first member. Its accented
    // letter takes two bytes in UTF-8.
    std::string text = R"({"note":"é",)" + Core::ToCompactJson(ShopWith(3)).substr(1);
    // These 1,048,577 bytes are 1,048,576 characters, which is just allowed. One more space is one
    // too many, and a count in bytes would refuse both.
    text.resize(1'048'576 + 1, ' ');  // One character is two bytes.
    EXPECT_FALSE(device.shop.TryRestore(text + ' '));
    EXPECT_TRUE(device.shop.TryRestore(text));
}

TEST(LiveShop, AnIsolatedShopKnowsNeitherDiskNorClock) {
    Device device(Files{{Current, ShopText(1)}});
    // The stored shop with 1 gem is ignored and a new economy opens in its place.
    EXPECT_EQ(device.Start(true), "");
    EXPECT_EQ(device.State(), Core::Economy().State());
    device.shop.Reset();
    // The forced failure is used up by one restore, so the same text is accepted on the second
    // try.
    device.shop.SetFailNextSave(true);
    EXPECT_FALSE(device.shop.TryRestore(ShopText(2)));
    EXPECT_TRUE(device.shop.TryRestore(ShopText(2)));
    device.now += 60 * TicksPerSecond;
    device.shop.CatchUp();
    // A minute has passed, yet the state equals the restored one exactly, so no time was credited.
    EXPECT_EQ(device.State(), ShopWith(2));
    EXPECT_EQ(device.shop.SaveStatus(), "Verification session");
    EXPECT_EQ(device.disk.operations, 0);
}

}  // namespace
}  // namespace Quorvel::Testing
