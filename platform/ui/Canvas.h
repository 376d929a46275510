#pragma once

#include "platform/engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

enum class RenderMode {
    Overlay,  // its world is the screen in pixels; drawn after, and hit before, every camera
    Camera,   // lies in the world's z = 0 plane, filling its camera's view; sorts among renderers
    World,    // a rectangle in the world, placed and sized by its own transform, seen by its camera; sorts likewise
};

// Draws the graphics on and below its object, in hierarchy order. A disabled canvas is neither drawn nor hit.
//
// A root canvas (one under no other) in overlay or camera mode sizes, scales and places its own rectangle to cover the
// screen; in world mode it stays as it was built, so it moves and scales with the objects above it. A nested one
// takes mode, camera and scale from its root, and is drawn in its place in the hierarchy unless it overrides sorting.
class Canvas : public Renderer {
public:
    // Camera and world modes without a camera set use the main camera.
    RenderMode GetRenderMode() const { return Root().renderMode; }
    void SetRenderMode(RenderMode mode);
    // Null in overlay mode.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // The canvas is scaled so that this much of it, 1080x1920 by default, always fits the screen.
    void SetReferenceResolution(Vector2 size);
    static constexpr Vector2 DefaultReferenceResolution{1080, 1920};
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The same for a canvas of that reference size.
    static float ScaleFactor(Vector2 referenceResolution);

    // Gives a nested canvas a place of its own in the drawing order, free of the masks above it.
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    bool SortsByItself() const { return overrideSorting || IsRoot(); }

    bool IsRoot() const { return &Root() == this; }
    const Canvas& Root() const;
    // The root canvas a transform is on or under; null if there is none.
    static Canvas* RootOf(const Transform& transform);

    // Happens by itself every frame; call it to follow a camera that has just moved.
    void FitToScreen();

    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return WorldCamera() == nullptr; }

protected:
    void Awake() override;

private:
    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    Vector2 referenceResolution = DefaultReferenceResolution;
    bool overrideSorting = false;
    bool isListed = false;
};
