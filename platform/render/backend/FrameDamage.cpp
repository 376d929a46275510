#include "platform/render/backend/FrameDamage.h"

#include <algorithm>

namespace {
constexpr std::size_t MaxAreas = 6;
// Past this share of the target it is drawn whole, which costs the driver less than many areas.
constexpr double LargestShare = 0.6;
// Two areas go together when the box round them is not much more than they are.
constexpr double MergeSlack = 1.3;

long long Area(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Few areas, none overlapping another.
std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                const SDL_Rect both = Union(areas[i], areas[j]);
                if (SDL_HasIntersection(&areas[i], &areas[j]) ||
                    Area(both) <= MergeSlack * static_cast<double>(Area(areas[i]) + Area(areas[j]))) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
        if (merged || areas.size() <= MaxAreas) continue;
        // Too many apart from each other: the two whose box grows least go together.
        std::size_t first = 0, second = 1;
        long long leastGrowth = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long growth = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (leastGrowth >= 0 && growth >= leastGrowth) continue;
                first = i;
                second = j;
                leastGrowth = growth;
            }
        }
        areas[first] = Union(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        merged = true;
    }
    return areas;
}
}  // namespace

std::vector<SDL_Rect> FrameDamage::Compare(std::vector<DrawnShape> shapes, const SDL_Rect& whole) {
    const std::uint64_t releases = Sdl::ReleasedTextures();
    // A texture let go may come back at the same address with other pixels.
    const bool isComparable = isKnown && releases == lastReleases && SDL_RectEquals(&whole, &lastWhole);
    std::vector<SDL_Rect> changed;
    if (isComparable) {
        // By print, then by place in the last frame: one sorted list rather than a list per print.
        std::vector<std::pair<std::uint64_t, std::size_t>> positions(last.size());
        for (std::size_t i = 0; i < last.size(); ++i) positions[i] = {last[i].Print, i};
        std::ranges::sort(positions);
        std::vector<bool> isKept(last.size());
        std::size_t next = 0;  // matches go forward through the last frame, so the order stays the same
        for (const DrawnShape& shape : shapes) {
            if (!shape.IsLive) {
                const auto match = std::ranges::lower_bound(positions, std::pair{shape.Print, next});
                if (match != positions.end() && match->first == shape.Print) {
                    isKept[match->second] = true;
                    next = match->second + 1;
                    continue;
                }
            }
            changed.push_back(shape.Bounds);
        }
        for (std::size_t i = 0; i < last.size(); ++i) {
            if (!isKept[i]) changed.push_back(last[i].Bounds);
        }
    }
    last = std::move(shapes);
    lastWhole = whole;
    lastReleases = releases;
    isKnown = true;
    if (!isComparable) return {whole};

    std::erase_if(changed, [&](SDL_Rect& area) { return !SDL_IntersectRect(&area, &whole, &area); });
    std::vector<SDL_Rect> areas = Merge(std::move(changed));
    long long total = 0;
    for (const SDL_Rect& area : areas) total += Area(area);
    if (total > LargestShare * static_cast<double>(Area(whole))) return {whole};
    return areas;
}
