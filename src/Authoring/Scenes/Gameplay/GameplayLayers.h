#pragma once

#include "Authoring/Look/Element.h"
#include "Authoring/Scenes/ScreenDraft.h"

// The two layers that the gameplay screen's own objects go into. Each is made on first use, and fills the layout.

namespace Quorvel::Authoring {

/// Behind every popup and overlay. The floor is at its back.
Element ShopView(const ScreenDraft& draft);
/// In the shop view: the panels that the glass layout clears away for the tour and for full-screen views.
Element Chrome(const ScreenDraft& draft);

/// Puts a bound object out of use.
void Retire(const ScreenDraft& draft, std::string_view name);

}  // namespace Quorvel::Authoring
