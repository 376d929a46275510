#pragma once

#include <map>

#include "platform/ui/events/EventSystem.h"

// Follows each pointer from its press to its release and sends the events. Private to the toolkit.
class PointerTracker {
public:
    PointerTracker();

private:
    struct Gesture {
        PointerEventData Data;
        Ref<SceneObject> UpHandler;
        Ref<SceneObject> ClickHandler;
        Ref<SceneObject> DragHandler;
        float DragThreshold = 0;  // in screen pixels
        bool IsDragging = false;
    };

    void TrackTouches();
    void TrackMouse();
    void Press(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Release(int pointerId, bool mayClick);

    std::map<int, Gesture> gestures;
};
