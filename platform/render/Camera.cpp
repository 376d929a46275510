/*
 * Tracks the enabled cameras and converts between world units and pixels. OnEnable and OnDisable
 * maintain the run's list that All and Main read. The conversions all start from PixelSize, so
 * they follow the target texture when there is one.
 */
#include "platform/render/Camera.h"

#include <stdexcept>

namespace {
struct Cameras {
    std::vector<Camera*> Enabled;
};
}  // namespace

const std::vector<Camera*>& Camera::All() { return RunState<Cameras>().Enabled; }

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        // The list can still hold a camera destroyed in this frame, hence the first test.
        if (!camera->IsDestroyed() && !camera->targetTexture) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { RunState<Cameras>().Enabled.push_back(this); }

void Camera::OnDisable() { std::erase(RunState<Cameras>().Enabled, this); }

void Camera::SetTargetTexture(TexturePtr value) {
    if (value && value->GetKind() != Texture::Kind::RenderTarget) {
        throw std::invalid_argument("A camera can only draw into a render target");
    }
    targetTexture = std::move(value);
}

Vector2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

// A view 1920 pixels high at the default size of 9.6 gives 1920 / 19.2 = 100.
float Camera::PixelsPerUnit() const { return PixelSize().y / (2 * orthographicSize); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 offset = world - GetTransform().Position();
    return {PixelSize() / 2 + offset.XY() * PixelsPerUnit(), offset.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return GetTransform().Position() + Vector3((screen.XY() - PixelSize() / 2) / PixelsPerUnit(), screen.z);
}
