#include "Engine/Platform/ChangedRegions.h"

#include <algorithm>

namespace Quorvel::Platform {
namespace {

// Past this many parts, or this share of the screen, one redraw of the whole is cheaper than the bookkeeping.
constexpr std::size_t MostRegions = 24;
constexpr double LargestShare = 0.6;

/// Joins parts that overlap into the box around them, until none does.
void MergeOverlapping(std::vector<SDL_Rect>& regions) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            for (std::size_t j = i + 1; j < regions.size();) {
                if (!SDL_HasIntersection(&regions[i], &regions[j])) {
                    ++j;
                    continue;
                }
                SDL_UnionRect(&regions[i], &regions[j], &regions[i]);
                regions[j] = regions.back();
                regions.pop_back();
                merged = true;
            }
        }
    }
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect common{};
    return SDL_IntersectRect(&outer, &inner, &common) && SDL_RectEquals(&common, &inner);
}

/// True when some part cut into a mark that must be drawn whole, and was grown over it.
bool GrowOverWholeMarks(std::vector<SDL_Rect>& regions, std::span<const Mark> marks) {
    bool grown = false;
    for (const Mark& mark : marks) {
        if (!mark.drawnWhole) continue;
        for (SDL_Rect& region : regions) {
            if (!SDL_HasIntersection(&region, &mark.bounds) || Contains(region, mark.bounds)) continue;
            SDL_UnionRect(&region, &mark.bounds, &region);
            grown = true;
        }
    }
    return grown;
}

double Area(std::span<const SDL_Rect> regions) {
    double area = 0;
    for (const SDL_Rect& region : regions) area += static_cast<double>(region.w) * region.h;
    return area;
}

}  // namespace

std::vector<SDL_Rect> ChangedRegions(std::span<const Mark> before, std::span<const Mark> after,
                                     const SDL_Rect& screen) {
    const auto same = [](const Mark& a, const Mark& b) { return a.LooksLike(b); };
    // What both frames begin and end with is left alone; an item put in or taken out between them shifts the rest.
    const auto [head, headAfter] = std::ranges::mismatch(before, after, same);
    const std::size_t common = static_cast<std::size_t>(head - before.begin());
    std::size_t tail = 0;
    while (tail < before.size() - common && tail < after.size() - common &&
           same(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const auto changedBefore = before.subspan(common, before.size() - common - tail);
    const auto changedAfter = after.subspan(common, after.size() - common - tail);

    std::vector<SDL_Rect> regions;
    const auto add = [&](const Mark& mark) { regions.push_back(mark.bounds); };
    if (changedBefore.size() == changedAfter.size()) {
        for (std::size_t i = 0; i < changedBefore.size(); ++i) {
            const Mark& was = changedBefore[i];
            const Mark& is = changedAfter[i];
            if (same(was, is)) continue;
            if (is.SamePlace(was) && is.changedSince != 0 && is.changedSince == was.pictureRevision) {
                for (const SDL_Rect& part : is.changed) regions.push_back(ShownAt(part, is.box, is.flip));
                continue;
            }
            add(was);
            add(is);
        }
    } else {
        std::ranges::for_each(changedBefore, add);
        std::ranges::for_each(changedAfter, add);
    }

    // A mark of the first frame that is not in the second is in a part whole already.
    do {
        MergeOverlapping(regions);
        if (regions.size() > MostRegions || Area(regions) > LargestShare * screen.w * screen.h) return {screen};
    } while (GrowOverWholeMarks(regions, after));
    for (SDL_Rect& region : regions) SDL_IntersectRect(&region, &screen, &region);
    std::erase_if(regions, [](const SDL_Rect& region) { return SDL_RectEmpty(&region); });
    return regions;
}

}  // namespace Quorvel::Platform
