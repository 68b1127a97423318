#include "Engine/Ui/UiCanvas.h"

#include <algorithm>

#include "Engine/Ui/SceneWalk.h"

namespace Quorvel {

std::vector<UiCanvas*> ActiveCanvases(const Engine& engine) {
    std::vector<UiCanvas*> canvases = FindAboveScreens<UiCanvas>(engine);
    std::ranges::stable_sort(canvases, {}, &UiCanvas::sortingOrder);
    return canvases;
}

}  // namespace Quorvel
