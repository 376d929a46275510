#pragma once

#include "core/SingletonComponent.h"

class Camera;

// The game camera and its two heights.
class CameraManager final : public SingletonComponent<CameraManager> {
public:
    // Set by the scene builder.
    float initPosY = -1.6f;
    Transform* cameraTransform = nullptr;
    Camera* mainCam = nullptr;

    Camera* MainCam() const { return mainCam; }
    // For play, with room for the tray under the board.
    void Init();
    // For a review, with the board in the middle.
    void Preview();
};
