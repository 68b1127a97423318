#pragma once

namespace Quorvel::Audio {

/// The two effect sounds: a click for any accepted action, a chime for a reward.
enum class Tone { Click, Reward };

}  // namespace Quorvel::Audio
