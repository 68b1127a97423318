#include "Engine/Ui/KeyboardNavigation.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "Engine/Scene/SceneOwner.h"
#include "Engine/Ui/Handlers.h"

namespace Quorvel {
namespace {

std::optional<Vec2> DirectionOf(Key key) {
    switch (key) {
        case Key::Left: return Vec2(-1, 0);
        case Key::Right: return Vec2(1, 0);
        case Key::Up: return Vec2(0, 1);
        case Key::Down: return Vec2(0, -1);
        default: return std::nullopt;
    }
}

/// Every active object with a `Navigable`, in hierarchy order.
std::vector<UiRect*> NavigableObjects(const SceneOwner& scene) {
    std::vector<UiRect*> found;
    for (const auto& root : scene.Roots()) {
        root->ForEachObject(Search::ActiveOnly, [&](SceneObject& object) {
            if (UiRect* rect = UiRect::From(&object); rect && rect->Get<Navigable>()) found.push_back(rect);
        });
    }
    return found;
}

/// Of the controls beyond that edge of `from`, the one that is best for being both near and straight ahead.
UiRect* NearestToward(const std::vector<UiRect*>& controls, const UiRect& from, Vec2 direction) {
    const Rect bounds = from.ScreenBounds();
    const Vec2 edge = bounds.Center() + direction * bounds.Size() * 0.5f;
    UiRect* best = nullptr;
    float bestScore = 0;
    for (UiRect* control : controls) {
        // Sideways only the distance to its nearest part counts, or a wide button would lose to those behind it.
        const Rect target = control->ScreenBounds();
        const Vec2 sideways = (1.0f - glm::abs(direction)) * target.Size() * 0.5f;
        const Vec2 offset = glm::clamp(edge, target.Center() - sideways, target.Center() + sideways) - edge;
        const float ahead = glm::dot(offset, direction);
        if (control == &from || ahead <= 0) continue;
        if (const float score = ahead / glm::dot(offset, offset); score > bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

/// Row by row from the top, and each row from the left. Controls share a row when each reaches the other's middle.
void SortAsRead(std::vector<UiRect*>& controls) {
    const auto boundsOf = [](const UiRect* control) { return control->ScreenBounds(); };
    std::ranges::stable_sort(controls, {}, [&](const UiRect* control) { return -boundsOf(control).Center().y; });
    for (auto row = controls.begin(); row != controls.end();) {
        const Rect first = boundsOf(*row);
        const auto end = std::find_if(row + 1, controls.end(), [&](const UiRect* control) {
            const Rect bounds = boundsOf(control);
            return first.Center().y - bounds.Center().y > std::min(first.height, bounds.height) / 2;
        });
        std::ranges::stable_sort(row, end, {}, [&](const UiRect* control) { return boundsOf(control).x; });
        row = end;
    }
}

/// Gives the ranked controls of each parent the places they hold, in the order of their ranks.
void FollowRanks(std::vector<UiRect*>& controls) {
    const auto rankOf = [](const UiRect* control) { return control->Get<Navigable>()->TabRank(); };
    std::vector<bool> placed(controls.size(), false);
    for (std::size_t first = 0; first < controls.size(); ++first) {
        if (placed[first] || rankOf(controls[first]) == 0) continue;
        const SceneObject* parent = controls[first]->Parent();
        std::vector<std::size_t> places;
        for (std::size_t index = first; index < controls.size(); ++index) {
            if (rankOf(controls[index]) != 0 && controls[index]->Parent() == parent) places.push_back(index);
        }
        std::vector<UiRect*> members;
        for (const std::size_t place : places) members.push_back(controls[place]);
        std::ranges::stable_sort(members, {}, rankOf);
        for (std::size_t member = 0; member < places.size(); ++member) {
            controls[places[member]] = members[member];
            placed[places[member]] = true;
        }
    }
}

UiRect* NextInOrder(std::vector<UiRect*> controls, const UiRect& from, bool backwards) {
    SortAsRead(controls);
    FollowRanks(controls);
    if (backwards) std::ranges::reverse(controls);
    const auto next = std::ranges::find(controls, &from) + 1;
    return next == controls.end() ? controls.front() : *next;
}

}  // namespace

UiRect* NavigationTarget(const SceneOwner& scene, const UiRect* selected, const KeyInput& input) {
    const std::optional<Vec2> direction = DirectionOf(input.key);
    if (!direction && input.key != Key::Tab) return nullptr;

    const Navigable* start = selected && selected->IsActiveInHierarchy() ? selected->Get<Navigable>() : nullptr;
    if (start && start->GetNavigation() == Navigation::None) return nullptr;
    const UiRect* from = start ? selected : nullptr;

    // The selected control keeps its place in the list even when it can no longer be used.
    std::vector<UiRect*> controls = NavigableObjects(scene);
    std::erase_if(controls, [&](const UiRect* control) {
        const Navigable* navigable = control->Get<Navigable>();
        return control != from && (navigable->GetNavigation() == Navigation::None || !navigable->IsUsable() ||
                                   !navigable->IsKeyboardStop());
    });
    if (!from) return controls.empty() ? nullptr : controls.front();
    return direction ? NearestToward(controls, *from, *direction) : NextInOrder(controls, *from, input.shift);
}

}  // namespace Quorvel
