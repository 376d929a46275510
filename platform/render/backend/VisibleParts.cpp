#include "platform/render/backend/VisibleParts.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Quad.h"

namespace {
// Filtering spreads a painted pixel into its clear neighbour, so every box has a rim.
constexpr int Rim = 1;
constexpr int SmallestPicture = 128 * 128;
constexpr int SmallestSolidCore = 512 * 512;
constexpr int CoreCellSize = 16;
constexpr std::size_t MaxBoxes = 24;
constexpr float MaxCoverage = 0.8f;
constexpr float PositionSlack = 0.01f;

bool HasOnlyAlpha(const Picture& picture, const SDL_Rect& area, int alpha) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Pixel* row = picture.Pixels().data() + y * picture.Width() + area.x;
        if (std::any_of(row, row + area.w, [alpha](Pixel pixel) { return pixel.a != alpha; })) return false;
    }
    return true;
}

// The largest opaque rectangle made of whole cells.
SDL_Rect SolidCore(const Picture& picture) {
    SDL_Rect best{};
    // For each column of cells, the opaque pixels above the bottom of the row of cells at hand.
    std::vector<int> heights(picture.Width() / CoreCellSize);
    for (int bottom = CoreCellSize; bottom <= picture.Height(); bottom += CoreCellSize) {
        for (int last = 0; last < std::ssize(heights); ++last) {
            const SDL_Rect cell{last * CoreCellSize, bottom - CoreCellSize, CoreCellSize, CoreCellSize};
            heights[last] = HasOnlyAlpha(picture, cell, SDL_ALPHA_OPAQUE) ? heights[last] + CoreCellSize : 0;
            for (int first = last, height = heights[last]; first >= 0; --first) {
                height = std::min(height, heights[first]);
                const SDL_Rect core{first * CoreCellSize, bottom - height, (last - first + 1) * CoreCellSize, height};
                if (core.w * core.h > best.w * best.h) best = core;
            }
        }
    }
    return best;
}

// Splits each area at its clear rows or columns, where the gap has room for both rims.
std::vector<SDL_Rect> Cut(const Picture& picture, const std::vector<SDL_Rect>& areas, bool rows) {
    const auto start = rows ? &SDL_Rect::y : &SDL_Rect::x, length = rows ? &SDL_Rect::h : &SDL_Rect::w;
    std::vector<SDL_Rect> parts;
    for (const SDL_Rect& area : areas) {
        const std::size_t first = parts.size();
        SDL_Rect line = area;
        for (line.*length = 1; line.*start < area.*start + area.*length; ++(line.*start)) {
            if (HasOnlyAlpha(picture, line, SDL_ALPHA_TRANSPARENT)) continue;
            if (parts.size() == first || line.*start - (parts.back().*start + parts.back().*length) >= 2 * Rim) {
                parts.push_back(line);
            }
            parts.back().*length = line.*start + 1 - parts.back().*start;
        }
    }
    return parts;
}

// A parallelogram that shows an upright rectangle of the texture, with colours that change only along its height.
bool IsPlain(const SDL_Vertex* quad) {
    const auto sameColor = [](SDL_Color a, SDL_Color b) { return SDL_memcmp(&a, &b, sizeof a) == 0; };
    const auto closes = [&](float SDL_FPoint::*axis) {
        return std::abs(quad[0].position.*axis + quad[2].position.*axis - quad[1].position.*axis -
                        quad[3].position.*axis) < PositionSlack;
    };
    return quad[0].tex_coord.y == quad[1].tex_coord.y && quad[2].tex_coord.y == quad[3].tex_coord.y &&
           quad[0].tex_coord.x == quad[3].tex_coord.x && quad[1].tex_coord.x == quad[2].tex_coord.x &&
           quad[0].tex_coord.x < quad[2].tex_coord.x && quad[0].tex_coord.y > quad[2].tex_coord.y &&
           sameColor(quad[0].color, quad[1].color) && sameColor(quad[2].color, quad[3].color) &&
           closes(&SDL_FPoint::x) && closes(&SDL_FPoint::y);
}

bool ArePlainQuads(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != static_cast<int>(i / 6 * 4) + Quad::Indices[i % 6]) return false;
        if (i % 6 == 0 && !IsPlain(&vertices[indices[i]])) return false;
    }
    return true;
}

bool IsOutside(std::span<const SDL_Vertex> quad, const SDL_Rect& clip) {
    const auto all = [&](auto beyond) { return std::ranges::all_of(quad, beyond, &SDL_Vertex::position); };
    return all([&](SDL_FPoint p) { return p.x < clip.x; }) ||
           all([&](SDL_FPoint p) { return p.x > clip.x + clip.w; }) ||
           all([&](SDL_FPoint p) { return p.y < clip.y; }) || all([&](SDL_FPoint p) { return p.y > clip.y + clip.h; });
}

// The point of a plain quad that shows the given point of the texture.
SDL_Vertex VertexAt(const SDL_Vertex* quad, float u, float v) {
    const float across = Mathf::InverseLerp(quad[0].tex_coord.x, quad[1].tex_coord.x, u);
    const float up = Mathf::InverseLerp(quad[0].tex_coord.y, quad[3].tex_coord.y, v);
    const auto place = [&](float SDL_FPoint::*axis) {
        // Exact at the corners, so that neighbouring tiles and slices still meet.
        return std::lerp(std::lerp(quad[0].position.*axis, quad[1].position.*axis, across),
                         std::lerp(quad[3].position.*axis, quad[2].position.*axis, across), up);
    };
    const auto shade = [&](Uint8 SDL_Color::*channel) {
        return static_cast<Uint8>(Mathf::Lerp<float>(quad[0].color.*channel, quad[3].color.*channel, up) + 0.5f);
    };
    return {{place(&SDL_FPoint::x), place(&SDL_FPoint::y)},
            {shade(&SDL_Color::r), shade(&SDL_Color::g), shade(&SDL_Color::b), shade(&SDL_Color::a)},
            {u, v}};
}
}  // namespace

VisibleParts::VisibleParts(const Picture& picture) {
    if (picture.Width() * picture.Height() < SmallestPicture || SplitAroundSolidCore(picture)) return;
    std::vector<SDL_Rect> areas = {{0, 0, picture.Width(), picture.Height()}};
    for (const bool rows : {true, false, true}) areas = Cut(picture, areas, rows);

    const float width = picture.Width(), height = picture.Height();
    float coverage = 0;
    for (const SDL_Rect& area : areas) {
        boxes.push_back({{(area.x - Rim) / width, (area.y - Rim) / height},
                         {(area.x + area.w + Rim) / width, (area.y + area.h + Rim) / height}});
        coverage += (area.w + 2 * Rim) / width * (area.h + 2 * Rim) / height;
    }
    if (boxes.size() > MaxBoxes || coverage > MaxCoverage) boxes.clear();
}

bool VisibleParts::SplitAroundSolidCore(const Picture& picture) {
    if (picture.Width() * picture.Height() < SmallestSolidCore) return false;
    const SDL_Rect core = SolidCore(picture);
    if (core.w * core.h < SmallestSolidCore) return false;

    // A grid of nine, whose boxes meet corner to corner, so that no crack opens when the picture turns.
    const float width = picture.Width(), height = picture.Height();
    const float xs[] = {0, (core.x + Rim) / width, (core.x + core.w - Rim) / width, 1};
    const float ys[] = {0, (core.y + Rim) / height, (core.y + core.h - Rim) / height, 1};
    for (const int row : {0, 2, 1}) {
        for (const int column : {0, 2, 1}) boxes.push_back({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}});
    }
    return hasSolidCore = true;
}

void VisibleParts::Draw(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        const SDL_Rect& clip, bool paintIsSolid) const {
    if (boxes.empty() || !ArePlainQuads(vertices, indices)) return batch.Add(vertices, indices);
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        const SDL_Vertex* quad = &vertices[first];
        if (IsOutside({quad, 4}, clip)) continue;
        const SDL_FPoint min{quad[0].tex_coord.x, quad[2].tex_coord.y}, max{quad[2].tex_coord.x, quad[0].tex_coord.y};
        for (const Box& box : boxes) {
            const float left = std::max(box.Min.x, min.x), right = std::min(box.Max.x, max.x);
            const float top = std::max(box.Min.y, min.y), bottom = std::min(box.Max.y, max.y);
            if (left >= right || top >= bottom) continue;
            const SDL_Vertex part[] = {VertexAt(quad, left, bottom), VertexAt(quad, right, bottom),
                                       VertexAt(quad, right, top), VertexAt(quad, left, top)};
            const bool isSolid = paintIsSolid && hasSolidCore && &box == &boxes.back();
            isSolid ? batch.AddUnblended(part, Quad::Indices) : batch.Add(part, Quad::Indices);
        }
    }
}
