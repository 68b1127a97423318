#pragma once

#include <string>
#include <string_view>

#include "Audio/Tone.h"

namespace Quorvel {

namespace Core {
class Economy;
}

/// One use of a verb. What `target` and `amount` mean is the verb's to say.
struct VerbCall {
    Core::Economy& game;
    int target = 0;
    int amount = 1;
};

/// A player action on the economy, and what the player is told when it is accepted.
struct ShopVerb {
    std::string_view name;
    /// False when the economy refuses.
    bool (*apply)(const VerbCall&) = nullptr;
    /// The notice, worded after the action; none for a silent verb.
    std::string (*describe)(const VerbCall&) = nullptr;
    float noticeSeconds = 5;
    Audio::Tone tone = Audio::Tone::Click;
};

/// None for a name that is no verb.
const ShopVerb* FindVerb(std::string_view name);

/// Goods per second.
double StationRate(const Core::Economy& game, int station);

/// What the last order claim revealed and granted, to follow a notice; empty for nothing.
std::string DescribeOrderExtras(const Core::Economy& game, std::string_view discoveryLead);

}  // namespace Quorvel
