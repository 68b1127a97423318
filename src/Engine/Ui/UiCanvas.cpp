/*
 * Gathers a scene's canvases and sorts them by `sortingOrder`; equal ones stay in the order they
 * were found.
 */
#include "Engine/Ui/UiCanvas.h"

#include <algorithm>

#include "Engine/Ui/SceneWalk.h"

namespace Quorvel {

std::vector<UiCanvas*> ActiveCanvases(const SceneOwner& scene) {
    std::vector<UiCanvas*> canvases = FindAboveScreens<UiCanvas>(scene);
    std::ranges::stable_sort(canvases, {}, &UiCanvas::sortingOrder);
    return canvases;
}

}  // namespace Quorvel
