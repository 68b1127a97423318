#pragma once

#include <string_view>

namespace Quorvel {

/// What becomes of a command's change when it cannot be saved.
enum class UndoForm : int {
    /// The change stands: the status line tells of the failed save, and the autosave tries again.
    Stands,
    /// The whole shop is rebuilt from a copy taken before the change, and the screens are told of a new economy, so
    /// that its notices and milestone memory go too. For changes across the record: claims, and moves between shops.
    Rebuild,
    /// The same copy is put back into the economy that the screens read, and nothing is announced. For a change to
    /// one corner of the record, a look or the offline summary, after which the notices still hold.
    PutBack,
};

struct UndoPolicy {
    UndoForm form = UndoForm::Stands;
    /// What the player is told when the change is taken back.
    std::string_view notice{};
};

}  // namespace Quorvel
