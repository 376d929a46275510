#include "platform/physics/PhysicsShapes.h"

#include <algorithm>
#include <map>

#include "platform/engine/RunState.h"
#include "platform/physics/AlphaOutline.h"

namespace {

// Fine enough for a finger and a fall, and cheap to trace.
constexpr float GridSize = 128;

struct Traced {
    std::weak_ptr<const Sprite> sprite;
    std::vector<Path> shapes;
};

// By address; the weak pointer tells a sprite from a later one at the same address.
struct ShapeCache : std::map<const Sprite*, Traced> {};

std::vector<Path> Trace(const Sprite& sprite) {
    const Vector2 size = sprite.Size();
    const float longest = std::max(size.x, size.y);
    if (longest <= 0) return {};
    const Picture picture = sprite.GetTexture()->Rasterize(std::min(1.0f, GridSize / longest));
    if (picture.Width() <= 0 || picture.Height() <= 0) return {};

    // The raster may come out at another scale than asked for (a bitmap is only ever halved).
    const Vector2 pixel{size.x / static_cast<float>(picture.Width()), size.y / static_cast<float>(picture.Height())};
    const Vector2 origin = Vector2::Scale(sprite.Pivot(), size);
    std::vector<Path> shapes = AlphaOutline::Trace(picture);
    for (Path& shape : shapes) {
        for (Vector2& point : shape) point = (Vector2::Scale(point, pixel) - origin) / sprite.PixelsPerUnit();
    }
    return shapes;
}

}  // namespace

const std::vector<Path>& PhysicsShapes::Of(const SpritePtr& sprite) {
    static const std::vector<Path> none;
    if (!sprite) return none;
    auto& cache = RunState<ShapeCache>();
    std::erase_if(cache, [](const auto& entry) { return entry.second.sprite.expired(); });
    Traced& entry = cache[sprite.get()];
    if (entry.sprite.expired()) entry = {sprite, Trace(*sprite)};
    return entry.shapes;
}
