#pragma once

#include "platform/engine.h"

class Canvas;
class CanvasGroup;
class GradientEffect;
class Graphic;
class Mask;

// The enabled components of one object that drawing and raycasts go by. Private to the toolkit.
struct UINode {
    static UINode Of(const SceneObject& object);

    const Canvas* OwnCanvas = nullptr;  // even a disabled one
    const CanvasGroup* Group = nullptr;
    const Graphic* OwnGraphic = nullptr;
    const GradientEffect* Gradient = nullptr;
    const Mask* ShapeMask = nullptr;
    bool Clips = false;

    // Whether the walk of the canvas above stops short of this object: its own canvas is off or sorts by itself.
    bool LeavesParentCanvas() const;
};

// What the canvases and canvas groups from a transform up to its root make of it.
struct InheritedState {
    static InheritedState Of(const Transform* transform);

    float Alpha = 1;
    bool CanvasesEnabled = true;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};
