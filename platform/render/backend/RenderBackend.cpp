/*
 * Takes a scene from its list of renderers to a finished picture in a texture of the screen's
 * size. `DrawScene` walks the cameras and overlays once to draw, and once more beforehand when
 * renderers are new, with the painter then only noting what art they need. Each renderer is drawn
 * with its transform set first and its scopes closed after. `Present` and `ReadScreen` take the
 * texture through the painter's `Finish`, which sends out the draws still waiting in its batch.
 */
#include "platform/render/backend/RenderBackend.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/backend/DrawList.h"

namespace {
// Empty until `Current` or `Open` fills it, so the run has no device before something needs one.
struct OpenBackend {
    std::optional<RenderBackend> Backend;
};

// The largest rectangle of the screen's shape in the middle of an area.
SDL_FRect Letterbox(int width, int height) {
    // The smaller ratio fits both sides: a 100 by 200 screen in a 300 by 400 area is scaled by
    // min(3, 2) = 2, which gives 200 by 400 with bars 50 wide at left and right.
    const Vector2 size = Screen::Size() * std::min(width / Screen::Size().x, height / Screen::Size().y);
    return {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

// A negative layer turns into a huge unsigned number and fails the test against 32, which also
// keeps the shift within the mask. Overlays are refused here because `DrawRenderers` draws them
// after the cameras.
bool Sees(const Camera& camera, const Renderer& renderer) {
    const auto layer = static_cast<unsigned>(renderer.Object().Layer());
    return layer < 32 && (camera.CullingMask() >> layer & 1) && !renderer.IsOverlay();
}
}  // namespace

RenderBackend& RenderBackend::Current() {
    auto& backend = RunState<OpenBackend>().Backend;
    if (backend) return *backend;
    try {
        // If this throws, the slot stays empty and the software kind is put there instead. A
        // failure of that one goes on to the caller.
        return backend.emplace(DisplayKind::Offscreen);
    } catch (const std::runtime_error& failure) {
        Log::Warning(std::string("Drawing in software. ") + failure.what());
        return backend.emplace(DisplayKind::Software);
    }
}

// Destroys the backend already open, so references from `Current` do not outlive this call.
void RenderBackend::Open(DisplayKind kind) { RunState<OpenBackend>().Backend.emplace(kind); }

// The painter takes its renderer from the device, so `device` has to be declared before `painter`,
// and is then destroyed after it.
RenderBackend::RenderBackend(DisplayKind kind)
    : kind(kind),
      device(kind),
      painter(device.GetRenderer(), kind == DisplayKind::Window),
      screen(Texture::CreateRenderTarget(Screen::Width(), Screen::Height())) {}

void RenderBackend::DrawScene(std::optional<SDL_Rect> area) {
    const std::vector<Renderer*> renderers = BuildDrawList();
    // New renderers (a level's room, a popup) bring new art: its rasters are made side by side before it is drawn.
    std::vector<Renderer*> fresh;
    std::ranges::copy_if(renderers, std::back_inserter(fresh),
                         [](const Renderer* renderer) { return !renderer->isListed; });
    if (!fresh.empty()) {
        // Marked before the gathering, so a renderer goes through it once, even if its drawing
        // throws.
        for (Renderer* renderer : fresh) renderer->isListed = true;
        painter.BeginGathering();
        DrawRenderers(fresh, area);
        painter.MakeGathered();
    }
    DrawRenderers(renderers, area);
    painter.EndFrame();
}

void RenderBackend::DrawRenderers(std::span<Renderer* const> renderers, std::optional<SDL_Rect> area) {
    // Textures that cameras draw into come first, so that the screen's cameras can show this
    // frame's picture of them.
    for (const bool offScreen : {true, false}) {
        // Most of the screen stays as it was from one frame to the next.
        if (!offScreen) painter.BeginFrame(*screen, area.value_or(SDL_Rect{0, 0, Screen::Width(), Screen::Height()}));
        for (const Camera* camera : Camera::All()) {
            if (!camera->IsDestroyed() && (camera->TargetTexture() != nullptr) == offScreen) {
                DrawCamera(*camera, renderers);
            }
        }
    }
    // Cleared only when there is no main camera; otherwise the overlays go on top of what the
    // cameras drew.
    painter.Begin(*screen, {Screen::Size() / 2}, Camera::Main() ? std::nullopt : std::optional(Color::Black()));
    for (Renderer* renderer : renderers) {
        if (renderer->IsOverlay()) Draw(*renderer);
    }
}

void RenderBackend::DrawCamera(const Camera& camera, std::span<Renderer* const> renderers) {
    const TexturePtr& target = camera.TargetTexture();
    // The screen's background is made opaque, while a texture keeps the camera's own alpha and can
    // stay see-through.
    painter.Begin(target ? *target : *screen, {camera.GetTransform().Position().XY(), camera.PixelsPerUnit()},
                  target ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1));
    for (Renderer* renderer : renderers) {
        if (Sees(camera, *renderer)) Draw(*renderer);
    }
}

void RenderBackend::Draw(Renderer& renderer) {
    painter.SetTransform(renderer.GetTransform().LocalToWorld());
    if (!painter.IsGathering()) {
        Log::Guarded([&] { renderer.Draw(painter); });
    } else {
        try {
            renderer.Draw(painter);
        } catch (const std::exception&) {
            // The drawing pass after the gathering fails the same way, and reports it.
        }
    }
    // Also closes the clips and masks that a renderer left open by throwing, which would otherwise
    // cut off the next one.
    painter.PopAll();
}

void RenderBackend::Present() {
    if (kind != DisplayKind::Window) {
        painter.Finish(*screen);
        device.Submit();
        return;
    }
    SDL_Renderer* renderer = device.GetRenderer();
    SDL_Texture* picture = painter.Finish(*screen);
    // Null is the window itself. `Finish` has to come before, as it draws what is pending into the
    // screen's texture.
    SDL_SetRenderTarget(renderer, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_FRect area = Letterbox(width, height);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    // Copies the pixels as they are, without mixing them with the black that was cleared for the
    // bars.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer, picture, nullptr, &area);
    SDL_RenderPresent(renderer);
}

Picture RenderBackend::ReadScreen(const SDL_Rect& area) {
    SDL_SetRenderTarget(device.GetRenderer(), painter.Finish(*screen));
    Picture picture = Sdl::ReadPixels(device.GetRenderer(), area);
    // Rounding in the blending can leave an alpha just short of opaque.
    for (Pixel& pixel : picture.Pixels()) pixel.a = SDL_ALPHA_OPAQUE;
    return picture;
}

Vector2 RenderBackend::WindowToScreen(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(device.Window(), &width, &height);
    const SDL_FRect area = Letterbox(width, height);
    // The middle of the window's pixel, so that its edge rows lie inside the screen.
    const Vector2 fraction{(x + 0.5f - area.x) / area.w, 1 - (y + 0.5f - area.y) / area.h};
    return Vector2::Scale(fraction, Screen::Size());
}
