/*
 * Wraps the SDL calls that need care: ownership, failures turned into exceptions, pixel transfer
 * both ways, and quad arithmetic. Creation goes through `Own`, so a null result throws with SDL's
 * message, while `ToPicture` answers a failure with an empty picture. Pixels travel in the one
 * format that matches `Pixel`, with rows packed end to end. The functions keep no state but the
 * count of destroyed textures.
 */
#include "platform/render/backend/Sdl.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {
// Only grows. Whoever caches by a texture's address compares an earlier count with this one to
// learn that an address may have been reused.
std::atomic<std::uint64_t> releasedTextures{0};
// The renderer reads into a buffer of its own before it copies to ours, so a large area is read a band at a time.
constexpr int RowsPerRead = 64;

// Bytes from one row to the next. A picture's rows have no padding, so 10 pixels of 4 bytes make
// 40.
int Pitch(const Picture& picture) { return picture.Width() * static_cast<int>(sizeof(Pixel)); }
}  // namespace

void SdlDeleter::operator()(SDL_Texture* texture) const {
    // Counted before the texture goes, so the count has already changed when its address can be
    // given out again.
    ++releasedTextures;
    SDL_DestroyTexture(texture);
}

std::uint64_t Sdl::ReleasedTextures() { return releasedTextures; }

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag(flag) {
    // When this throws, the destructor does not run, so only a successful start is matched by a
    // quit.
    if (SDL_InitSubSystem(flag) != 0) Sdl::Fail("Cannot start SDL");
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(flag); }

// SDL keeps just its latest message, so call this before another SDL call can replace it.
void Sdl::Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Picture Sdl::ToPicture(SdlPtr<SDL_Surface> surface) {
    // A palette or a colour key takes a whole surface converted; other pixels convert straight into the picture.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        // The conversion runs before `reset` frees the old surface. If it fails, the surface
        // becomes null and the result is an empty picture.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    }
    if (!surface) return {};
    Picture picture(surface->w, surface->h);
    const int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                         surface->pitch, PixelFormat, picture.Pixels().data(), Pitch(picture));
    if (failed) return {};
    return picture;
}

SdlPtr<SDL_Texture> Sdl::CreateTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    auto texture = Own(SDL_CreateTexture(renderer, PixelFormat, access, width, height), "Cannot create a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Sdl::Upload(SDL_Texture* texture, SDL_Point topLeft, const Picture& picture) {
    const SDL_Rect area{topLeft.x, topLeft.y, picture.Width(), picture.Height()};
    SDL_UpdateTexture(texture, &area, picture.Pixels().data(), Pitch(picture));
}

Picture Sdl::ReadPixels(SDL_Renderer* renderer, const SDL_Rect& area) {
    Picture picture(area.w, area.h);
    // An area 150 rows high is read as 64, 64 and 22 rows. An area without rows reads nothing.
    for (int row = 0; row < area.h; row += RowsPerRead) {
        const SDL_Rect band{area.x, area.y + row, area.w, std::min(RowsPerRead, area.h - row)};
        // The offset counts pixels, not bytes, and is widened before multiplying so that a large
        // area cannot overflow an int.
        if (SDL_RenderReadPixels(renderer, &band, PixelFormat, picture.Pixels().data() + std::ptrdiff_t(row) * area.w,
                                 Pitch(picture)) != 0) {
            Fail("Cannot read pixels back");
        }
    }
    return picture;
}

SDL_Rect Sdl::Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    // Without an overlap, what SDL leaves in `both` is not used; an all-zero rectangle is
    // returned.
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

SdlPtr<SDL_Texture> Sdl::CreateClearTarget(SDL_Renderer* renderer, int width, int height) {
    auto texture = CreateTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
    // The target and its clip are noted first, since changing targets can drop the clip. They are
    // put back in the same order, target and then clip, because the clip belongs to the current
    // target.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool isClipping = SDL_RenderIsClipEnabled(renderer);

    SDL_SetRenderTarget(renderer, texture.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);

    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, isClipping ? &clip : nullptr);
    return texture;
}

bool Sdl::IsUpright(const SDL_Vertex* corners) {
    const auto sameX = [&](int a, int b) { return corners[a].position.x == corners[b].position.x; };
    const auto sameY = [&](int a, int b) { return corners[a].position.y == corners[b].position.y; };
    // Compared exactly, with no tolerance. Side 0-1 has to be level, so a quad given a quarter
    // turn answers false, while a mirrored one still passes.
    return sameY(0, 1) && sameY(3, 2) && sameX(0, 3) && sameX(1, 2);
}

bool Sdl::SamplesExactly(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // A renderer whose information cannot be read also counts as inexact.
    return SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Vertex Sdl::Interpolate(const SDL_Vertex* quad, float across, float down) {
    const auto blend = [&](auto value) {
        // Blends along the sides 0-1 and 3-2, then between the two results. `std::lerp` gives its
        // end values exactly at 0 and 1, so corners come back unchanged.
        return std::lerp(std::lerp(value(quad[0]), value(quad[1]), across),
                         std::lerp(value(quad[3]), value(quad[2]), across), down);
    };
    const auto channel = [&](Uint8 SDL_Color::*part) {
        // The half rounds to nearest: midway between 0 and 255 is 127.5, which becomes 128.
        return static_cast<Uint8>(blend([&](const SDL_Vertex& v) { return static_cast<float>(v.color.*part); }) + 0.5f);
    };
    const auto sameColor = [&](const SDL_Vertex& v) {
        return std::memcmp(&v.color, &quad[0].color, sizeof v.color) == 0;
    };
    // Most quads are of one colour, which blending would give back exactly.
    const SDL_Color color =
        std::all_of(quad + 1, quad + 4, sameColor)
            ? quad[0].color
            : SDL_Color{channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)};
    return {{blend([](const SDL_Vertex& v) { return v.position.x; }),
             blend([](const SDL_Vertex& v) { return v.position.y; })},
            color,
            {blend([](const SDL_Vertex& v) { return v.tex_coord.x; }),
             blend([](const SDL_Vertex& v) { return v.tex_coord.y; })}};
}
