#pragma once

#include <optional>

#include "platform/engine.h"
#include "platform/ui/controls/ControlEvent.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/layout/Layout.h"

enum class MovementType { Elastic, Clamped };

// A scroll view: it moves its content inside its viewport. It clips nothing itself (give the viewport a RectMask2D).
// A child that takes the drag for itself may pass the drag events on. Disabling the component freezes the view.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Set by the scene builder.
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the content's parent; when empty, the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // roughly the seconds an overshoot takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of its speed a fling has left after a second
    float scrollSensitivity = 120;    // canvas units per wheel notch

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vector2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    // Canvas units per second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    // Raised with the normalised position, late in any frame in which it changed.
    ControlEvent<Vector2>& OnValueChanged() { return onValueChanged; }

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The anchored positions between which the content covers the viewport, along one axis.
    struct Travel {
        float Min;  // shows the content's right or top end
        float Max;  // shows its left or bottom end

        float Clamp(float position) const { return Mathf::Clamp(position, Min, Max); }
    };

    struct Drag {
        Vector2 PointerStart;
        Vector2 ContentStart;
        std::optional<int> PointerId;
    };

    const RectTransform& View() const;
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    Travel TravelAlong(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float value);
    void MoveContent(Axis axis, float position);
    void Coast(Axis axis, float deltaTime);
    void ReportChange();

    std::optional<Drag> drag;
    Vector2 velocity;
    Vector2 lastPosition;
    std::optional<Vector2> reportedPosition;
    ControlEvent<Vector2> onValueChanged;
};
