#pragma once

#include <memory>

namespace Quorvel {
class Texture;
}

namespace Quorvel::Presentation {

struct MasterLooks;

inline constexpr int MasterPortraitWidth = 96;
inline constexpr int MasterPortraitHeight = 112;

/// A new portrait of the shop manager and its familiar, on a transparent background.
std::shared_ptr<Texture> CreateArcaneMasterPortrait(const MasterLooks& looks);

/// Repaints a portrait; an unknown option paints as option 0. Throws if `target` is null or of another size.
void UpdateArcaneMasterPortrait(Texture* target, const MasterLooks& looks, float time = 0);

}  // namespace Quorvel::Presentation
