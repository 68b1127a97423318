#pragma once

// A data folder on the real disk and a shop that lives in it, for the tests of saving.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Application/FaultyDisk.h"
#include "Application/LiveShop.h"
#include "Application/SampleShops.h"
#include "Application/SaveReader.h"
#include "Core/SaveJson.h"
#include "Support/TempFolder.h"
#include "Support/TextDifference.h"

namespace Quorvel::Testing {

using Files = FileTexts;

inline const std::string Current = "shop-save-v7.json";
inline const std::string Backup = Current + ".bak";

inline std::string KeptUnseen(const std::string& name) {
    return fmt::format(
        "A save file that the game had not opened took the place of yours; it is kept as {}, and your shop is saved "
        "as before.",
        name);
}

inline std::string ShopText(int gems) {
    return Core::ToIndentedJson(ShopWith(gems));
}

/// A data folder and a shop that lives in it. Shops are told apart by their gems.
struct Device {
    explicit Device(const Files& files = {}) {
        for (const auto& [name, bytes] : files) FaultyDisk().Write(folder / name, bytes);
    }

    std::string Start(bool isolated = false) {
        return shop.Load(
            SaveStore(disk, folder.Get()), [this] { return now; }, isolated);
    }
    Core::SaveState& State() const { return shop.Game()->State(); }
    std::string Bytes(const std::string& name) const { return FileSystem::Disk().Read(folder / name); }
    int GemsIn(const std::string& name) const { return ReadSave(FileSystem::Disk(), folder / name).gems; }

    /// The files, leaving out pipes and links.
    Files Contents() const {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Get())) {
            if (!entry.is_symlink() && entry.is_regular_file()) {
                files[entry.path().filename()] = FileSystem::Disk().Read(entry);
            }
        }
        return files;
    }
    /// The names under which the folder keeps these bytes.
    std::vector<std::string> NamesOf(const std::string& bytes) const {
        std::vector<std::string> names;
        for (const auto& [name, content] : Contents()) {
            if (content == bytes) names.push_back(name);
        }
        return names;
    }

    /// Fails the operation of that number from now on, and perhaps all after it.
    void FailOperation(int number, bool forGood, bool withoutLinks) {
        disk.operations = 0;
        disk.fails = [=, this](std::string_view operation, const Path&) {
            faultReached = disk.operations >= number;
            return disk.operations == number || (forGood && disk.operations > number) ||
                   (withoutLinks && operation == "Link");
        };
    }

    TempFolder folder;
    FaultyDisk disk;
    UtcTicks now = SomeMoment;
    bool faultReached = false;
    LiveShop shop;
};

/// Runs `trial` with each of its file operations failing in turn. A failure for good is also what a kill leaves.
inline void ForEachFault(const Files& files, bool started, const std::function<void(Device&)>& trial) {
    for (const int variant : {0, 1, 2, 3}) {
        const bool forGood = variant % 2 == 1;
        const bool withoutLinks = variant >= 2;
        for (int number = 1;; ++number) {
            SCOPED_TRACE(fmt::format("operation {}, for good: {}, without links: {}", number, forGood, withoutLinks));
            Device device(files);
            if (started) device.Start();
            device.FailOperation(number, forGood, withoutLinks);
            trial(device);
            if (device.faultReached) continue;
            EXPECT_GT(number, 8) << "Too few operations were tried.";
            break;
        }
    }
}

/// The gems of the shop that the next start opens, which must need no recovery.
inline int GemsAfterRestart(const Device& device) {
    Device next(device.Contents());
    EXPECT_EQ(next.Start(), "");
    EXPECT_NO_THROW(device.GemsIn(Backup));
    return next.State().gems;
}

}  // namespace Quorvel::Testing
