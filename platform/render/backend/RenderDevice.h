#pragma once

#include <optional>

#include "platform/render/Display.h"
#include "platform/render/backend/Sdl.h"

// An SDL renderer with whatever it needs to exist: a window, a hidden GL context, or a surface in memory.
class RenderDevice {
public:
    // Throws std::runtime_error when the kind is not to be had.
    explicit RenderDevice(DisplayKind kind);

    SDL_Renderer* GetRenderer() const { return renderer.get(); }
    // Null for the software kind.
    SDL_Window* Window() const { return window.get(); }
    // Hands everything drawn to the driver and returns without waiting: a graphics driver then draws it while the
    // game makes the next frame, and waits only once it has fallen a frame or two behind.
    void Submit();

private:
    void OpenWindow(Uint32 flags, int width, int height);

    using GlFlush = void (*)();

    std::optional<SdlSubsystem> video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Surface> surface;
    SdlPtr<SDL_Renderer> renderer;
    GlFlush glFlush = nullptr;  // null where drawing is done in the call
};
