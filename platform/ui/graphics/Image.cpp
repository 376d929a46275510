/*
 * Draws a sprite, a plain rectangle or a partial fill inside the rectangle that DrawnRect works
 * out, and reports a preferred size to the layout. The image type picks the painter call. Fills
 * are worked out in the unit square, whose coordinates serve both as texture coordinates and as
 * places within the rectangle.
 */
#include "platform/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Vector2 Middle{0.5f, 0.5f};

// The filled part of the unit square.
Rect StraightFill(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
        case FillMethod::FromBottom: return {0, 0, 1, amount};
        case FillMethod::FromTop: return {0, 1 - amount, 1, amount};
        // Stands for FromLeft; DrawFill handles the radial methods before it gets here.
        default: return {0, 0, amount, 1};
    }
}

// Where a hand at so many turns clockwise from twelve o'clock leaves the unit square.
Vector2 DialEdge(float turns) {
    const Vector2 hand{std::sin(turns * 2 * Mathf::Pi), std::cos(turns * 2 * Mathf::Pi)};
    // Dividing by the longer component stretches the hand to the edge of the square: an eighth of
    // a turn points to about (0.71, 0.71), is scaled by 0.71 and lands on the corner (1, 1).
    return Middle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

void DrawRadialFill(Painter& painter, const Texture* texture, const Rect& rect, float turns, const Paint& paint) {
    // Eighths of a turn meet every corner of the square.
    constexpr float Eighth = 0.125f;
    // Vertex 0 is the centre that all triangles share and vertex 1 is twelve o'clock, so each
    // slice adds vertex slice + 1.
    std::vector<Vertex> fan{{rect.Center(), Middle}, {rect.PointAt(DialEdge(0)), DialEdge(0)}};
    std::vector<int> indices;
    // For 0.3 of a turn there are three slices, ending at 0.125, 0.25 and 0.3; a fourth would
    // start at 0.375, past the end. The sign of the turns only sets the direction.
    for (int slice = 1; static_cast<float>(slice - 1) * Eighth < std::abs(turns); ++slice) {
        const Vector2 uv =
            DialEdge(std::copysign(std::min(static_cast<float>(slice) * Eighth, std::abs(turns)), turns));
        fan.push_back({rect.PointAt(uv), uv});
        indices.insert(indices.end(), {0, slice, slice + 1});
    }
    painter.DrawTriangles(texture, fan, indices, paint);
}

void DrawFill(Painter& painter, const Texture* texture, const Rect& rect, FillMethod method, float amount,
              const Paint& paint) {
    if (amount <= 0) return;
    if (method == FillMethod::Clockwise || method == FillMethod::CounterClockwise) {
        DrawRadialFill(painter, texture, rect, method == FillMethod::Clockwise ? amount : -amount, paint);
        return;
    }
    const Rect uv = StraightFill(method, amount);
    // The same part is cut from the rectangle and the texture, so a fill uncovers the picture
    // instead of squeezing it.
    painter.DrawTexture(texture, Rect::FromMinMax(rect.PointAt(uv.Min()), rect.PointAt(uv.Max())), uv, paint);
}

}  // namespace

void Image::SetSprite(SpritePtr value) {
    if (sprite == value) return;
    sprite = std::move(value);
    // MeasureLayout depends on the sprite, so the layout has to measure again.
    Layout::MarkForRebuild(GetTransform());
}

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
    if (sprite) SetFixedSize(sprite->Size());
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    if (!sprite || !preserveAspect || type == ImageType::Sliced || type == ImageType::Tiled) return rect;
    const Vector2 native = sprite->Size();
    // The smaller ratio makes both sides fit: a sprite of 100 by 50 in a rectangle of 200 by 200
    // is drawn at 200 by 100.
    const Vector2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    // The pivot is the origin of local space, so the spare room is shared out by the pivot: at
    // pivot x = 0 the picture keeps to the left edge.
    const Vector2 min = -Vector2::Scale(size, GetRectTransform().Pivot());
    return Rect::FromMinMax(min, min + size);
}

void Image::Draw(Painter& painter, const Paint& paint) const {
    const Rect rect = DrawnRect();
    // Anchors and insets can squeeze a rectangle past nothing, as on an empty bar.
    if (rect.width <= 0 || rect.height <= 0) return;

    // Tested before the sprite, because a fill also works without one, with a null texture.
    if (type == ImageType::Filled) {
        DrawFill(painter, sprite ? sprite->GetTexture().get() : nullptr, rect, fillMethod, fillAmount, paint);
    } else if (!sprite) {
        painter.FillRect(rect, paint);
    } else if (type == ImageType::Sliced) {
        painter.DrawSliced(*sprite, rect, paint, unitsPerPixel);
    } else if (type == ImageType::Tiled) {
        painter.DrawTiled(*sprite, rect, sprite->Size() * unitsPerPixel, paint);
    } else {
        painter.DrawSprite(*sprite, rect, paint);
    }
}

LayoutSize Image::MeasureLayout(Axis axis) const {
    if (!sprite) return {};
    if (type != ImageType::Sliced) return {.Preferred = Along(sprite->Size(), axis)};
    const SpriteBorder& border = sprite->Border();
    // A sliced image asks only for room for its borders: 10 and 10 pixels at 0.5 units per pixel
    // prefer 10 units.
    return {.Preferred = Along({border.Left + border.Right, border.Bottom + border.Top}, axis) * unitsPerPixel};
}
