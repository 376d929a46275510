#include "play/screen/TakeScreenshot.h"

#include <algorithm>

#include "core/WaitFor.h"
#include "platform/files.h"
#include "platform/log.h"
#include "play/room/Box2D.h"
#include "shell/CameraManager.h"
#include "shell/popups/UIManager.h"

namespace {

constexpr const char* FileName = "screenshot.png";

Vector3 ToScreen(Vector3 world) { return CameraManager::Ins()->MainCam()->WorldToScreenPoint(world); }

// Where a stretch of pixels around a centre begins, shifted to lie inside the screen.
int StartInside(float centre, int length, int screenLength) {
    return std::clamp(Mathf::RoundToInt(centre - static_cast<float>(length) / 2), 0, screenLength - length);
}

}  // namespace

void TakeScreenshot::Awake() {
    SingletonComponent::Awake();
    screenshotPath = Application::DataFolder() + "/" + FileName;
}

TakeScreenshot::PixelSize TakeScreenshot::WordSizeToScreenSize(const Box2D& frame) {
    const Vector3 centre = frame.GetTransform().Position();
    const Vector3 half{frame.size / 2, 0};
    const Vector3 pixels = (ToScreen(centre + half) - ToScreen(centre - half)) / UIManager::Ins()->UIScale();
    return {Mathf::RoundToInt(pixels.x), Mathf::RoundToInt(pixels.y)};
}

void TakeScreenshot::Capture() { StartRoutine(CaptureRoutine()); }

Routine TakeScreenshot::CaptureRoutine() {
    co_await WaitFor::EndOfFrame();
    Log::Guarded([this] {
        // The last room's photo goes first, so that two are never held; a read that fails leaves none.
        screenshotSprite = nullptr;
        Picture photo = ReadBox();
        // The file is written before the pixels move into the sprite, which then holds the only copy; a file that
        // cannot be written still leaves the sprite.
        Log::Guarded([&] { Save(photo); });
        screenshotSprite = Sprite::Create(Texture::FromPicture(std::move(photo)));
    });
}

void TakeScreenshot::Save(const Picture& photo) const {
    const std::optional<OwnFolder> folder = OwnFolder::Open(Application::DataFolder());
    if (!folder || !folder->Write(FileName, photo.EncodeToPng())) Log::Error("Cannot write " + screenshotPath);
}

Picture TakeScreenshot::ReadBox() const {
    const Vector3 centre = ToScreen(box->GetTransform().Position());
    const PixelSize size = WordSizeToScreenSize(*box);
    const int width = std::clamp(size.Width, 0, Screen::Width());
    const int height = std::clamp(size.Height, 0, Screen::Height());
    return ScreenCapture::Read(StartInside(centre.x, width, Screen::Width()),
                               StartInside(centre.y, height, Screen::Height()), width, height);
}
