/*
 * Cuts hidden parts out of triangle batches before they are drawn. Add and AddOpaque gather the
 * covering rectangles, and Cut rebuilds a batch's vertex and index lists without what lies under
 * them. Cut sees just the areas gathered so far, so whatever is drawn on top has to be added
 * before the batch beneath it is cut. Loose triangles are dropped or kept whole; only upright,
 * evenly shaded quads are split.
 */
#include "platform/render/backend/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Quad.h"

namespace {
// Cut tests each quad or triangle against every area, so this bounds the work for each of them.
constexpr std::size_t MaxAreas = 16;
// A smaller area hides too little to be worth testing against.
constexpr float SmallestArea = 64 * 64;
// A thinner overlap is drawn twice rather than cut into slivers.
constexpr float ThinnestCut = 8;

struct Box {
    float Left, Top, Right, Bottom;
    bool operator==(const Box&) const = default;
};

// Texture coordinates and colours that change evenly over the whole quad, so that its two triangles shade it as
// any cut of it would be shaded.
bool IsEven(const SDL_Vertex* quad) {
    // The corners run round the quad, so a value linear in x and y has equal sums at opposite
    // corners: 0, 1, 1, 0 gives 0 + 1 - 1 - 0 = 0. With 0, 0, 1, 0 the result is 1, and the two
    // triangles would shade differently from a cut.
    const auto isEven = [&](auto value) {
        return std::abs(value(quad[0]) + value(quad[2]) - value(quad[1]) - value(quad[3])) <= 1e-4f;
    };
    const auto isEvenColor = [&](Uint8 SDL_Color::*part) {
        return std::abs(quad[0].color.*part + quad[2].color.*part - quad[1].color.*part - quad[3].color.*part) <= 1;
    };
    return isEven([](const SDL_Vertex& v) { return v.tex_coord.x; }) &&
           isEven([](const SDL_Vertex& v) { return v.tex_coord.y; }) && isEvenColor(&SDL_Color::r) &&
           isEvenColor(&SDL_Color::g) && isEvenColor(&SDL_Color::b) && isEvenColor(&SDL_Color::a);
}

// Reads the first corner unasked, so the span must not be empty.
Box BoundsOf(std::span<const SDL_Vertex> corners) {
    Box box{corners[0].position.x, corners[0].position.y, corners[0].position.x, corners[0].position.y};
    for (const SDL_Vertex& corner : corners) {
        box = {std::min(box.Left, corner.position.x), std::min(box.Top, corner.position.y),
               std::max(box.Right, corner.position.x), std::max(box.Bottom, corner.position.y)};
    }
    return box;
}

// What is left of `piece` around `area`: itself when they barely meet, nothing when `area` holds it.
void Subtract(const Box& piece, const SDL_FRect& area, std::vector<Box>& left) {
    // Where the two do not meet, bottom - top or end - start comes out negative and so counts as a
    // thin overlap below.
    const float top = std::max(piece.Top, area.y), bottom = std::min(piece.Bottom, area.y + area.h);
    const float start = std::max(piece.Left, area.x), end = std::min(piece.Right, area.x + area.w);
    // Tested before the thin overlap, or a piece narrower than ThinnestCut would be kept though
    // wholly hidden.
    const bool holds = top <= piece.Top && bottom >= piece.Bottom && start <= piece.Left && end >= piece.Right;
    if (!holds && (bottom - top < ThinnestCut || end - start < ThinnestCut)) return left.push_back(piece);
    // The strips above and below take the full width and the side ones only the overlap's height,
    // so no pixel is drawn twice. A piece 0, 0, 100, 100 around an area at 20, 30 of 50 by 40
    // leaves 0, 0, 100, 30 and 0, 70, 100, 100, then 0, 30, 20, 70 and 70, 30, 100, 70.
    if (top > piece.Top) left.push_back({piece.Left, piece.Top, piece.Right, top});
    if (bottom < piece.Bottom) left.push_back({piece.Left, bottom, piece.Right, piece.Bottom});
    if (start > piece.Left) left.push_back({piece.Left, top, start, bottom});
    if (end < piece.Right) left.push_back({end, top, piece.Right, bottom});
}

// The vertex at a point of an upright quad, its texture coordinates and colour in proportion.
SDL_Vertex At(const SDL_Vertex* quad, float x, float y) {
    SDL_Vertex vertex = Sdl::Interpolate(quad, Mathf::InverseLerp(quad[0].position.x, quad[1].position.x, x),
                                         Mathf::InverseLerp(quad[0].position.y, quad[3].position.y, y));
    // Set exactly rather than interpolated, so that neighbouring pieces share the same edge
    // without a rounding gap.
    vertex.position = {x, y};
    return vertex;
}

void Append(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, std::span<const SDL_Vertex> corners,
            std::span<const int> pattern) {
    // The pattern counts from the primitive's own first corner, so it is shifted by the vertices
    // already there.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int index : pattern) indices.push_back(first + index);
}
}  // namespace

void Occlusion::Add(const SDL_FRect& area) {
    if (area.w * area.h < SmallestArea) return;
    areas.push_back(area);
    if (areas.size() <= MaxAreas) return;
    // The smallest goes, which may be the area just added.
    areas.erase(std::ranges::min_element(areas, {}, [](const SDL_FRect& kept) { return kept.w * kept.h; }));
}

void Occlusion::AddOpaque(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // Ends at the first indices that do not start a quad; quads after them add no area, which
    // costs drawing time but hides nothing wrongly.
    for (std::size_t first = 0; Quad::StartsAt(indices, first); first += std::size(Quad::Indices)) {
        const auto corners = vertices.subspan(indices[first], 4);
        // The bounds of a turned quad reach beyond it and would hide pixels that it does not
        // cover.
        if (!Sdl::IsUpright(corners.data())) continue;
        const Box box = BoundsOf(corners);
        Add({box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top});
    }
}

void Occlusion::Cut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const {
    if (areas.empty()) return;
    std::vector<SDL_Vertex> keptVertices;
    std::vector<int> keptIndices;
    std::vector<Box> pieces, next;
    for (std::size_t first = 0; first + 3 <= indices.size();) {
        // A quad that fails either test is taken as two triangles, three indices at a time.
        const bool isQuad = Quad::StartsAt(indices, first) && Sdl::IsUpright(&vertices[indices[first]]) &&
                            IsEven(&vertices[indices[first]]);
        const std::size_t count = isQuad ? std::size(Quad::Indices) : 3;
        std::vector<SDL_Vertex> corners;
        for (std::size_t k = 0; k < (isQuad ? 4 : 3); ++k) {
            corners.push_back(vertices[isQuad ? indices[first] + k : indices[first + k]]);
        }
        // For a triangle this is more than it covers, so it is dropped only when its whole
        // bounding box is hidden.
        const Box whole = BoundsOf(corners);
        pieces = {whole};
        for (const SDL_FRect& area : areas) {
            next.clear();
            // Each area cuts what the earlier ones left, so several areas together can hide a quad
            // that none of them holds alone.
            for (const Box& piece : pieces) Subtract(piece, area, next);
            std::swap(pieces, next);
        }
        // A triangle is kept whole unless hidden; only a quad can be cut.
        if (pieces.size() == 1 && pieces.front() == whole) {
            Append(keptVertices, keptIndices, corners, isQuad ? std::span(Quad::Indices) : std::span(Quad::Indices, 3));
        } else if (isQuad) {
            const SDL_Vertex* quad = corners.data();
            // A mirrored quad has corner 0 on the right or at the bottom. Each piece keeps the
            // quad's corner order, so with corner 0 at x = 100 and corner 1 at x = 0, x0 is the
            // piece's right edge.
            const bool leftFirst = quad[0].position.x <= quad[1].position.x;
            const bool topFirst = quad[0].position.y <= quad[3].position.y;
            for (const Box& piece : pieces) {
                const float x0 = leftFirst ? piece.Left : piece.Right, x1 = leftFirst ? piece.Right : piece.Left;
                const float y0 = topFirst ? piece.Top : piece.Bottom, y1 = topFirst ? piece.Bottom : piece.Top;
                const SDL_Vertex cut[] = {At(quad, x0, y0), At(quad, x1, y0), At(quad, x1, y1), At(quad, x0, y1)};
                Append(keptVertices, keptIndices, cut, Quad::Indices);
            }
        } else if (!pieces.empty()) {
            Append(keptVertices, keptIndices, corners, std::span(Quad::Indices, 3));
        }
        first += count;
    }
    vertices = std::move(keptVertices);
    indices = std::move(keptIndices);
}
