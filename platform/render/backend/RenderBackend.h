#pragma once

#include <optional>
#include <span>

#include "platform/render/backend/RenderDevice.h"
#include "platform/render/backend/SdlPainter.h"

class Camera;
class Renderer;

// Draws the scene into a target of the logical screen's size, and shows or reads that target.
class RenderBackend {
public:
    // The run's backend, opened off screen on first use.
    static RenderBackend& Current();
    static void Open(DisplayKind kind);

    explicit RenderBackend(DisplayKind kind);

    // Off-screen cameras, then the screen's cameras, then the overlays; on the screen only within `area`, from the
    // top left, when one is given.
    void DrawScene(std::optional<SDL_Rect> area = std::nullopt);
    // Scales the screen into the window. Without one it only hands the frame to the driver.
    void Present();
    // `area` is from the top left.
    Picture ReadScreen(const SDL_Rect& area);

    const RenderDevice& GetDevice() const { return device; }
    // A point of the window, as its mouse events give it, on the logical screen.
    Vector2 WindowToScreen(int x, int y) const;

private:
    void DrawRenderers(std::span<Renderer* const> renderers, std::optional<SDL_Rect> area);
    void DrawCamera(const Camera& camera, std::span<Renderer* const> renderers);
    void Draw(Renderer& renderer);

    DisplayKind kind;
    RenderDevice device;
    SdlPainter painter;
    TexturePtr screen;
};
