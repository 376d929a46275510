#pragma once

#include "platform/tasks.h"
#include "platform/ui.h"

namespace Dravik::Toolkit {

class CheatConsole;

// The console's floating button: a tap opens the panel; a drag moves it, and it glides to the nearest edge.
class CheatButton final : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    // Canvas units between the button and the edge it snaps to.
    static constexpr float EdgeMargin = 10;

    // Set by the scene builder.
    float fadeDuration = 1;
    RectTransform* myTransform = nullptr;
    RectTransform* canvasTransform = nullptr;  // the button is anchored at its centre
    CanvasGroup* canvasGroup = nullptr;
    CheatConsole* cheatConsole = nullptr;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void SnapToEdge();
    void ShowButtonTemporarily();
    // The nearest edge for the button's anchored position.
    Vector2 FindSnapPosition() const;

protected:
    void Start() override;

private:
    void FollowPointer(const PointerEventData& event);
    void StartFade();
    void Stop(RoutineHandle& routine);
    Routine MoveToPosition(Vector2 target);
    Routine FadeAnimation();

    bool isDragging = false;
    RoutineHandle moveRoutine;
    RoutineHandle fadeRoutine;
};

}  // namespace Dravik::Toolkit
