#pragma once

#include <string>

#include "platform/engine.h"

// Points of a parent's rectangle.
namespace Anchor {
inline constexpr Vector2 TopLeft{0.0f, 1.0f};
inline constexpr Vector2 Top{0.5f, 1.0f};
inline constexpr Vector2 TopRight{1.0f, 1.0f};
inline constexpr Vector2 Left{0.0f, 0.5f};
inline constexpr Vector2 Center{0.5f, 0.5f};
inline constexpr Vector2 Right{1.0f, 0.5f};
inline constexpr Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr Vector2 Bottom{0.5f, 0.0f};
inline constexpr Vector2 BottomRight{1.0f, 0.0f};
}  // namespace Anchor

// Where a rectangle lies in its parent's. By default it covers the parent.
struct Placement {
    Vector2 AnchorMin = Anchor::BottomLeft;
    Vector2 AnchorMax = Anchor::TopRight;
    Vector2 Pivot = Anchor::Center;
    Vector2 Position;
    Vector2 SizeDelta;

    // The position then names this point of the rectangle instead of its centre.
    Placement WithPivot(Vector2 pivot) const;
    void ApplyTo(RectTransform& rect) const;
};

// Builders of interface objects. A `parent` is any component of the object to build under, so what one builder
// returns can be handed to the next.
namespace Kit {

// A rectangle of a fixed size, with its centre at `position` from the anchor.
Placement At(Vector2 position, Vector2 size, Vector2 anchor = Anchor::Center);
// A square, likewise.
Placement At(Vector2 position, float size, Vector2 anchor = Anchor::Center);
// The whole parent, less the insets.
Placement Stretch(float inset = 0.0f);
Placement Stretch(float left, float bottom, float right, float top);
// As wide as the parent less `inset` on both sides, with its centre `y` above the anchor.
Placement Row(float y, float height, Vector2 anchor = Anchor::Center, float inset = 0.0f);

// An empty rectangle.
RectTransform& AddRect(Component& parent, std::string name, const Placement& placement = {});
// The same as the root of a template, whose parent may be null.
RectTransform& AddRect(Transform* parent, std::string name, const Placement& placement = {});

}  // namespace Kit
