#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/render/Texture.h"

// An orthographic view of the world, centred on its object. It neither turns nor scales with the object.
class Camera final : public Component {
public:
    // The first enabled, active camera that draws to the screen; empty when there is none.
    static Ref<Camera> Main();
    // In the order they were enabled, which is the order they draw in. One destroyed in this frame is still listed.
    static const std::vector<Camera*>& All();

    // Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }
    // Bit n lets the camera see the renderers whose object is on layer n.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t value) { cullingMask = value; }
    // With a `Texture::CreateRenderTarget` texture the camera draws into that, before the screen is drawn.
    const TexturePtr& TargetTexture() const { return targetTexture; }
    void SetTargetTexture(TexturePtr value);

    // The size of the screen, or of the target texture.
    Vector2 PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    // A screen point is in pixels from the bottom left; its z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize = 9.6f;
    Color backgroundColor{0, 0, 0, 1};
    std::uint32_t cullingMask = ~0u;
    TexturePtr targetTexture;
};
