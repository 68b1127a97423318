#pragma once

#include <string>

#include "Application/ShopMilestone.h"
#include "Application/UndoPolicy.h"
#include "Application/VerbName.h"
#include "Audio/Tone.h"

namespace Quorvel {

class ShopApp;
namespace Core {
class Economy;
struct SaveState;
}  // namespace Core

/// One use of a verb. What `target` and `amount` mean is the verb's to say.
struct VerbCall {
    Core::Economy& game;
    int target = 0;
    int amount = 1;
    int count = 0;  ///< How many things the action did, where its notice counts them.
};

/// When an accepted verb is written to the disk.
enum class SaveWhen : int {
    Always,
    /// Only when the tour moved on.
    TourMoved,
};

/// The session's event after the save.
enum class VerbEvent : int { None, StationUpgraded, RewardCollected };

/// A player action on the economy and everything that follows its acceptance. The fields run in their order: the
/// tour hooks, the tone, the selection, the notice, the save, the event, a deferred notice, the milestone, and then
/// a poll for the milestones that came of it. A verb that is undone when its save fails makes no sound and shows
/// nothing until the save has succeeded.
struct ShopVerb {
    static constexpr int NoStation = -1;

    VerbName name;
    /// The verb does the same whatever target it is given, and the command tests hold it to that.
    bool ignoresTarget = false;
    /// Whether the session takes the verb now; none for always.
    bool (*admits)(const ShopApp&) = nullptr;
    /// False when the economy refuses, and then nothing follows. Every row has one, which the table's build checks.
    bool (*apply)(VerbCall&) = nullptr;
    /// A tour hook of the verb's own, before the one that every verb calls; each says whether the tour moved.
    bool (*tourHook)(Core::SaveState&, int target) = nullptr;
    Audio::Tone tone = Audio::Tone::Click;
    /// The station that the gameplay view turns to.
    int selects = NoStation;
    /// The notice, worded after the action; none for a silent verb.
    std::string (*describe)(const VerbCall&) = nullptr;
    float noticeSeconds = 5;
    /// A verb with an undo is always saved.
    SaveWhen save = SaveWhen::Always;
    UndoPolicy undo{};
    VerbEvent event = VerbEvent::None;
    /// The notice waits until the event has been raised.
    bool noticeAfterEvent = false;
    /// A milestone to raise, which may repeat the notice; none for no milestone.
    Runtime::ShopMilestone (*milestone)(const VerbCall&, const std::string& notice) = nullptr;
};

/// None for a name without a row.
const ShopVerb* FindVerb(VerbName name);

/// Goods per second; 0 for no station.
double StationRate(const Core::Economy& game, int station);
/// What an upgrade of the station increases: "Production", "Crafting" or "Sales".
const char* StationWork(int station);

}  // namespace Quorvel
