#include "platform/render/ScreenCapture.h"

#include <stdexcept>

#include "platform/engine.h"
#include "platform/render/backend/RenderBackend.h"
#include "platform/text.h"

Picture ScreenCapture::Read(int x, int y, int width, int height) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > Screen::Width() - x || height > Screen::Height() - y) {
        throw std::out_of_range(
            Format("Cannot read {0}x{1} pixels at ({2}, {3}) from the screen", width, height, x, y));
    }
    const SDL_Rect area{x, Screen::Height() - y - height, width, height};
    RenderBackend& backend = RenderBackend::Current();
    // What is not read need not be drawn: a photo of the room leaves the art round it unrasterised.
    backend.DrawScene(area);
    return backend.ReadScreen(area);
}

Picture ScreenCapture::Read() { return Read(0, 0, Screen::Width(), Screen::Height()); }
