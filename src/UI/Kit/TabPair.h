#pragma once

#include <array>

#include "UI/Kit/LabelledButton.h"
#include "UI/Kit/ShopUiPalette.h"

namespace Quorvel::UI {

/// Two tabs of a page, each with the panel that it shows.
struct TabPair {
    static constexpr int Count = 2;

    std::array<LabelledButton, Count> buttons;
    std::array<UiRect*, Count> panels{};
    int chosen = 0;

    void Refresh(const ShopUiPalette& palette) const {
        for (int tab = 0; tab < Count; ++tab) {
            const bool shown = tab == chosen;
            panels[tab]->SetActive(shown);
            buttons[tab].Paint(shown ? palette.lilac : palette.raised, shown ? palette.ink : palette.paper);
        }
    }
};

}  // namespace Quorvel::UI
