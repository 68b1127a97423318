#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "Base/FileSystem.h"
#include "Base/Time.h"

namespace Quorvel {

/// The files that one session finds at the save's name and never read, kept beside the save. A second copy of the
/// game saving to the same folder, as two computers that sync it do, brings one at every save: a session keeps the
/// newest few, and never removes a file that it did not keep itself.
class UnseenCopies {
public:
    /// The copies that one session keeps at most, with those that others keep beside it meanwhile, when it can tell
    /// that its oldest is still as it kept it: the next replaces that one under its name. Its newest it keeps whatever
    /// the others keep.
    static constexpr std::size_t MostKept = 5;

    UnseenCopies() = default;
    /// For a session that began then.
    explicit UnseenCopies(UtcTicks sessionStart);

    /// How the file came to be where it is found.
    enum class Found {
        InPlaceOfTheSave,  ///< It took the save's place while the game ran.
        LeftByAStop,       ///< A save that was cut short left it under the save's temporary name.
    };

    /// Keeps the file at `at` under an unseen name of `save`'s, unless its bytes are kept already, and then removes
    /// it, except at `save` itself, where a copy is made. `bytes` are none when it could not be read: it is moved
    /// then, which needs no read. `playedSince` is the save time of the shop being played. What to tell the player,
    /// or nothing.
    std::string Keep(FileSystem& files, const Path& save, const Path& at, const std::optional<std::string>& bytes,
                     std::optional<UtcTicks> playedSince, UtcTicks now, Found found = Found::InPlaceOfTheSave);

private:
    struct Copy {
        Path name;
        std::optional<std::string> digest;  ///< Of the bytes kept, when they were read.
    };

    Path Put(FileSystem& files, const Path& save, const Path& at, const std::optional<std::string>& bytes,
             UtcTicks now);
    std::size_t KeptElsewhere(FileSystem& files, const Path& save) const;
    std::optional<Path> TakeOldest(FileSystem& files, const Path& save);

    std::string since_;  // The stamp of the session's start, which the names of copies kept since are not below.
    std::deque<Copy> kept_;
    std::set<std::string> told_;  // The digests of the bytes that the player has heard of.
    int newcomers_ = 0;
};

}  // namespace Quorvel
