#pragma once

#include "Base/Color.h"

namespace Quorvel::Presentation {

class AvatarCanvas;

/// In the order of the character creator's options.
enum class HairStyle { Short, SidePart, Bob, Long, Ponytail, Bun, Curly, Afro, Braids, Bald };

/// The hair behind the body. Loose hair swings by `sway`, in step with the robe.
void PaintManagerHairBack(const AvatarCanvas& canvas, HairStyle style, Color32 color, int sway);

/// The hair over the head.
void PaintManagerHairFront(const AvatarCanvas& canvas, HairStyle style, Color32 color, int sway);

}  // namespace Quorvel::Presentation
