#pragma once

#include "core/SingletonComponent.h"

class Camera;

// Pans and zooms the board with fingers, mouse and wheel, inside elastic bounds that grow with the zoom.
class InputManager : public SingletonComponent<InputManager> {
public:
    // Set by the scene builder. A range gives a bound of the holder's position at minZoom and at maxZoom.
    Vector2 minBoundXRange{0.0f, -12.0f};
    Vector2 maxBoundXRange{0.0f, 12.0f};
    Vector2 minBoundYRange{0.0f, -12.0f};
    Vector2 maxBoundYRange{0.0f, 12.0f};
    float swipeElasticity = 0.2f;
    float swipeSnapBackSpeed = 5.0f;
    float minZoom = 0.75f;
    float maxZoom = 2.5f;
    float zoomSpeed = 10.0f;
    float minZoomDeadZone = 0.01f;
    float maxZoomDeadZone = 0.5f;
    float zoomElasticity = 0.5f;
    float zoomSnapBackSpeed = 5.0f;
    float pinchCooldown = 0.2f;
    float autoDragSpeed = 2.0f;  // screen pixels per frame
    float edgeThreshold = 150.0f;
    Ref<Camera> cam;
    Ref<Transform> holder;

    void Enable(bool enable);
    void EnableZoom(bool enable) { zoomEnabled = enable; }
    // Pans in this direction every frame until another is given; zero stops.
    void UpdateAutoDrag(Vector2 delta);
    // The nearest position that the board may rest at under this zoom.
    Vector3 ClampPosition(Vector3 pos, float scale) const;
    // The nearest zoom that the board may rest at.
    float ClampZoom(float scale) const { return Mathf::Clamp(scale, minZoom, maxZoom); }

    // The width, in screen pixels, of the zones in which a lifted sticker pans the board.
    float EdgeThreshold() const { return edgeThreshold; }
    Ref<Camera> Cam() const { return cam; }
    bool IsAutoDrag() const { return isAutoDrag; }

protected:
    void Update() override;

private:
    void HandleDrag();
    void FollowPointer(Vector2 position, bool wentDown, bool wentUp);
    void Pan(Vector2 screenOffset);
    void HandleZoom();
    float ZoomedBy(float scale, float change) const;
    void HandleAutoDrag();
    void ClampPosition();
    void ClampZoom();
    float Zoom() const { return holder->LocalScale().x; }

    bool isDragging = false;
    bool isZooming = false;
    bool zoomEnabled = true;
    float pinchTimer = 0.0f;
    Vector2 previousPosition;
    Vector2 autoDragDelta;
    bool isAutoDrag = false;
};
