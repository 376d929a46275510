#include "platform/render/backend/VisibleParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/render/Quad.h"

namespace {
// Filtering spreads a painted pixel into its clear neighbour, so every box has a rim.
constexpr int Rim = 1;
constexpr int SmallestPicture = 128 * 128;
constexpr int SmallestSolidCore = 512 * 512;
constexpr int CoreCellSize = 16;
constexpr std::size_t MaxBoxes = 64;
constexpr float MaxCoverage = 0.8f;
constexpr float PositionSlack = 0.01f;
constexpr int CellSizes[] = {16, 32};
constexpr std::size_t MaxCellBoxes = 512;
// With less, the extra boxes and the change to plain fills cost the driver more than filling saves.
constexpr float SmallestFlatShare = 0.2f;
constexpr float SmallestFlatArea = 200 * 200;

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

Uint8 Times(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

// The colour that sampling a flat box would give at this vertex.
void Tint(SDL_Vertex& vertex, Pixel flat) {
    SDL_Color& color = vertex.color;
    color = {Times(color.r, flat.r), Times(color.g, flat.g), Times(color.b, flat.b), Times(color.a, flat.a)};
}

// The point of a plain quad that shows the given point of the texture.
SDL_Vertex VertexAt(const SDL_Vertex* quad, float u, float v) {
    SDL_Vertex vertex = Sdl::Interpolate(quad, Mathf::InverseLerp(quad[0].tex_coord.x, quad[1].tex_coord.x, u),
                                         Mathf::InverseLerp(quad[0].tex_coord.y, quad[3].tex_coord.y, v));
    vertex.tex_coord = {u, v};
    return vertex;
}

// The part of a box of the texture that a plain quad shows, as a quad of its own.
std::optional<std::array<SDL_Vertex, 4>> Shown(const SDL_Vertex* quad, SDL_FPoint min, SDL_FPoint max) {
    const float left = std::max(min.x, quad[0].tex_coord.x), right = std::min(max.x, quad[2].tex_coord.x);
    const float top = std::max(min.y, quad[2].tex_coord.y), bottom = std::min(max.y, quad[0].tex_coord.y);
    if (left >= right || top >= bottom) return std::nullopt;
    return std::array{VertexAt(quad, left, bottom), VertexAt(quad, right, bottom), VertexAt(quad, right, top),
                      VertexAt(quad, left, top)};
}
}  // namespace

VisibleParts::VisibleParts(const Picture& picture) {
    if (picture.Width() * picture.Height() < SmallestPicture) return;
    FindSolidCore(picture);
    SplitIntoCells(picture);
    if (SplitAroundSolidCore()) return;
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

void VisibleParts::FindSolidCore(const Picture& picture) {
    if (picture.Width() * picture.Height() < SmallestSolidCore) return;
    const SDL_Rect solid = SolidCore(picture);
    if (solid.w * solid.h < SmallestSolidCore) return;
    const float width = picture.Width(), height = picture.Height();
    core = {{(solid.x + Rim) / width, (solid.y + Rim) / height},
            {(solid.x + solid.w - Rim) / width, (solid.y + solid.h - Rim) / height},
            CellLook::Opaque};
}

bool VisibleParts::SplitAroundSolidCore() {
    if (!HasCore()) return false;
    // A grid of nine, whose boxes meet corner to corner, so that no crack opens when the picture turns.
    const float xs[] = {0, core.Min.x, core.Max.x, 1};
    const float ys[] = {0, core.Min.y, core.Max.y, 1};
    for (const int row : {0, 2, 1}) {
        for (const int column : {0, 2, 1}) boxes.push_back({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}});
    }
    boxes.back().Look = CellLook::Opaque;
    return true;
}

void VisibleParts::SplitIntoCells(const Picture& picture) {
    if (static_cast<float>(picture.Width()) * picture.Height() < SmallestFlatArea) return;
    for (const int cellSize : CellSizes) {
        const PictureCells cells(picture, cellSize);
        const float flatArea = cells.FlatShare() * picture.Width() * picture.Height();
        if (cells.FlatShare() < SmallestFlatShare || flatArea < SmallestFlatArea) return;
        if (cells.Boxes().size() > MaxCellBoxes) continue;
        const float width = picture.Width(), height = picture.Height();
        for (const PictureCells::Box& cell : cells.Boxes()) {
            const SDL_Rect& area = cell.Area;
            uprightBoxes.push_back({{area.x / width, area.y / height},
                                    {(area.x + area.w) / width, (area.y + area.h) / height},
                                    cell.Look,
                                    cell.Color});
        }
        return;
    }
}

// Cut into cells, the opaque middle no longer covers whole tiles of the driver's, which would then draw what lies
// under it too.
void VisibleParts::CoverCore(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) const {
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        if (IsOutside(vertices.subspan(first, 4), clip)) continue;
        const auto shown = Shown(&vertices[first], core.Min, core.Max);
        if (!shown) continue;
        const SDL_FPoint from = (*shown)[0].position, to = (*shown)[2].position;
        batch.Cover({std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)});
    }
}

const std::vector<VisibleParts::Box>& VisibleParts::BoxesFor(std::span<const SDL_Vertex> vertices) const {
    if (uprightBoxes.empty()) return boxes;
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        // Along the target's axes, boxes that meet on a line of the picture meet on the target too.
        if (!Sdl::IsUpright(&vertices[first])) return boxes;
    }
    return uprightBoxes;
}

void VisibleParts::Draw(TriangleBatch& batch, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        const SDL_Rect& clip, bool paintIsSolid) const {
    if (!ArePlainQuads(vertices, indices)) return batch.Add(vertices, indices);
    const std::vector<Box>& parts = BoxesFor(vertices);
    if (parts.empty()) return batch.Add(vertices, indices);

    const TriangleBatch::Setting picture = batch.Current();
    const auto settingFor = [&](const Box& box) -> TriangleBatch::Setting {
        const bool hides =
            paintIsSolid && box.Look != CellLook::Mixed && (box.Look != CellLook::Flat || box.Color.a == 255);
        return {box.Look == CellLook::Flat ? nullptr : picture.Texture, hides ? SDL_BLENDMODE_NONE : picture.Blend,
                picture.Filter};
    };
    if (paintIsSolid && &parts == &uprightBoxes && HasCore()) CoverCore(batch, vertices, clip);
    // The boxes do not overlap, so each look goes in a pass of its own and changes the batch but once.
    for (const CellLook look : {CellLook::Mixed, CellLook::Opaque, CellLook::Flat}) {
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            if (IsOutside(vertices.subspan(first, 4), clip)) continue;
            for (const Box& box : parts) {
                if (box.Look != look) continue;
                auto part = Shown(&vertices[first], box.Min, box.Max);
                if (!part) continue;
                if (look == CellLook::Flat) {
                    for (SDL_Vertex& vertex : *part) Tint(vertex, box.Color);
                }
                batch.Use(settingFor(box));
                batch.Add(*part, Quad::Indices);
            }
        }
    }
}
