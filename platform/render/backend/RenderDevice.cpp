#include "platform/render/backend/RenderDevice.h"

#include "platform/engine.h"

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, what its globals point to looks leaked, from code that has no name to suppress.
// Keeping libraries loaded hides no real leak.
extern "C" int dlclose(void*) noexcept { return 0; }
// SDL never shuts down the desktop bus it connects to with a window.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {
constexpr int WindowWidth = 540;
// Without a window everything is drawn into textures, so the renderer's own output can be tiny.
constexpr int UnusedOutputSize = 16;
}  // namespace

RenderDevice::RenderDevice(DisplayKind kind) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Signals are the runner's to take; in any other program they must keep ending the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    switch (kind) {
        case DisplayKind::Window:
            OpenWindow(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, WindowWidth,
                       WindowWidth * Screen::Height() / Screen::Width());
            break;
        case DisplayKind::Offscreen:
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            OpenWindow(SDL_WINDOW_HIDDEN, UnusedOutputSize, UnusedOutputSize);
            break;
        case DisplayKind::Software:
            surface =
                Sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, UnusedOutputSize, UnusedOutputSize, 32, Sdl::PixelFormat),
                         "Cannot create a surface");
            renderer = Sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "Cannot create the software renderer");
            break;
    }
}

void RenderDevice::OpenWindow(Uint32 flags, int width, int height) {
    video.emplace(SDL_INIT_VIDEO);
    window = Sdl::Own(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
                      "Cannot open a window");
    renderer = Sdl::Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE), "Cannot create a renderer");
    if (SDL_GL_GetCurrentContext()) glFlush = reinterpret_cast<GlFlush>(SDL_GL_GetProcAddress("glFlush"));
}

void RenderDevice::Submit() {
    SDL_RenderFlush(renderer.get());
    if (glFlush) glFlush();
}
