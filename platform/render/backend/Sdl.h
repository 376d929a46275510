#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Picture.h"

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    // Counted, for those who keep a texture's address.
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Keeps one of SDL's subsystems running while it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag;
};

namespace Sdl {
// The layout of `Pixel`.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

// Throws std::runtime_error with SDL's last error.
[[noreturn]] void Fail(const std::string& what);

template <class T>
SdlPtr<T> Own(T* created, const char* what) {
    if (!created) Fail(what);
    return SdlPtr<T>(created);
}

// Empty for a null surface.
Picture ToPicture(SdlPtr<SDL_Surface> surface);
// Filtered linearly.
SdlPtr<SDL_Texture> CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);
// A transparent render target. What the renderer is drawing into stays as it is.
SdlPtr<SDL_Texture> CreateClearTarget(SDL_Renderer* renderer, int width, int height);
void Upload(SDL_Texture* texture, SDL_Point topLeft, const Picture& picture);
// Reads from the renderer's current target.
Picture ReadPixels(SDL_Renderer* renderer, const SDL_Rect& area);
// Empty when they do not meet.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b);
// How many textures have been destroyed so far in the run. A new one may have the address of one that is gone.
std::uint64_t ReleasedTextures();
// False for the software renderer, which rounds texture coordinates to whole pixels: the parts of a quad cut in
// two would no longer meet.
bool SamplesExactly(SDL_Renderer* renderer);
// The vertex at a point of a quad whose texture coordinates and colours change evenly over it: `across` from its
// first corner to its second, `down` from its first to its fourth. Exact at the corners, so that cut parts still meet.
SDL_Vertex Interpolate(const SDL_Vertex* quad, float across, float down);
// Whether the four corners of a quad, in order round it, make a rectangle along the target's axes.
bool IsUpright(const SDL_Vertex* corners);
}  // namespace Sdl
