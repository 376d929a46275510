/*
 * Reduces rectangles, sprites, nine-slices and tilings to textured triangles for the virtual
 * DrawTriangles. Sliced and tiled sprites are first cut into spans along each axis by Slices or
 * Tiles, and DrawGrid then makes a quad of every column and row pair. The whole grid goes out in
 * one call.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Quad.h"

namespace {
constexpr float MaxTilesPerAxis = 256;

// A stretch of one axis, and the stretch of the texture it shows.
struct Span {
    float From, To;
    float UvFrom, UvTo;
};

std::array<Vertex, 4> Cell(const Span& x, const Span& y) {
    return Quad::Corners({x.From, y.From, x.To - x.From, y.To - y.From},
                         {x.UvFrom, y.UvFrom, x.UvTo - x.UvFrom, y.UvTo - y.UvFrom});
}

void DrawGrid(Painter& painter, const Sprite& sprite, const std::vector<Span>& columns, const std::vector<Span>& rows,
              const Paint& paint) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // The indices must be added before the cell's vertices, while the size is still the
            // number of its first vertex: the second cell gets 4, 5, 6, 4, 6, 7.
            for (const int index : Quad::Indices) indices.push_back(static_cast<int>(vertices.size()) + index);
            for (const Vertex& vertex : Cell(column, row)) vertices.push_back(vertex);
        }
    }
    painter.DrawTriangles(sprite.GetTexture().get(), vertices, indices, paint);
}

std::vector<Span> Slices(float start, float length, float pixels, float before, float after, float unitsPerPixel) {
    const float borders = before + after;
    // Borders shrink together when they do not fit: for a length of 30 and borders of 20 and 20 at
    // 1 unit per pixel, the scale is 30 / 40 = 0.75 and each border takes 15. The sign of the
    // length is kept so that mirrored rectangles work, and the tiny minimum avoids dividing by
    // zero without borders.
    const float scale = std::copysign(std::min(unitsPerPixel, std::abs(length) / std::max(borders, 1e-6f)), length);
    const float end = start + length, innerStart = start + before * scale, innerEnd = end - after * scale;
    std::vector<Span> spans = {{start, innerStart, 0, before / pixels},
                               {innerStart, innerEnd, before / pixels, 1 - after / pixels},
                               {innerEnd, end, 1 - after / pixels, 1}};
    // A missing border, or a centre squeezed out by the borders, would only add quads without
    // area.
    std::erase_if(spans, [](const Span& span) { return span.From == span.To; });
    return spans;
}

std::vector<Span> Tiles(float start, float length, float tile, float offset) {
    const float count = std::abs(length / tile);
    // Written as a negation so that NaN, from a zero length over a zero tile, is refused too; a
    // zero tile alone gives infinity and fails the upper limit.
    if (!(count > 0 && count <= MaxTilesPerAxis)) return {};
    // Only the fraction of the offset matters, and -0.25 becomes 0.75. With length 25, tile 10 and
    // offset 0.25, count is 2.5 and the loop runs from 0.25 to 2.75, giving pieces 7.5, 10 and 7.5
    // long. A negative length makes the step negative, which mirrors the tiling.
    const float step = length / count, first = offset - std::floor(offset), last = first + count;
    std::vector<Span> spans;
    for (float whole = 0; whole < last; ++whole) {
        const float from = std::max(whole, first), to = std::min(whole + 1, last);
        spans.push_back({start + (from - first) * step, start + (to - first) * step, from - whole, to - whole});
    }
    return spans;
}

Vector2 OffsetOf(const Paint& paint) { return paint.Effect ? paint.Effect->MainTextureOffset() : Vector2{}; }
}  // namespace

void Painter::FillRect(const Rect& rect, const Paint& paint) { DrawTexture(nullptr, rect, {0, 0, 1, 1}, paint); }

void Painter::DrawTexture(const Texture* texture, const Rect& rect, const Rect& uv, const Paint& paint) {
    DrawTriangles(texture, Quad::Corners(rect, uv), Quad::Indices, paint);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    if (OffsetOf(paint) == Vector2{}) {
        DrawTexture(sprite.GetTexture().get(), rect, {0, 0, 1, 1}, paint);
    } else {
        // One tile as large as the rectangle makes the shifted sprite wrap around inside it.
        DrawTiled(sprite, rect, {rect.width, rect.height}, paint);
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float unitsPerPixel) {
    const SpriteBorder& border = sprite.Border();
    DrawGrid(*this, sprite, Slices(rect.x, rect.width, sprite.Size().x, border.Left, border.Right, unitsPerPixel),
             Slices(rect.y, rect.height, sprite.Size().y, border.Bottom, border.Top, unitsPerPixel), paint);
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vector2 tileSize, const Paint& paint) {
    const Vector2 offset = OffsetOf(paint);
    DrawGrid(*this, sprite, Tiles(rect.x, rect.width, tileSize.x, offset.x),
             Tiles(rect.y, rect.height, tileSize.y, offset.y), paint);
}
