#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "platform/render.h"

class Box2D;

// Photographs the finished room into a sprite and a file.
class TakeScreenshot final : public SingletonComponent<TakeScreenshot> {
public:
    struct PixelSize {
        int Width = 0;
        int Height = 0;
    };

    // Set by the scene builder.
    Box2D* box = nullptr;

    // Reads the screen at the end of this frame. A failure is logged.
    void Capture();
    // The pixels that a box covers on the board at its resting zoom.
    static PixelSize WordSizeToScreenSize(const Box2D& frame);

    const std::string& ScreenshotPath() const { return screenshotPath; }
    // The last photo; null before the first.
    const SpritePtr& ScreenshotSprite() const { return screenshotSprite; }

protected:
    void Awake() override;

private:
    Routine CaptureRoutine();
    Picture ReadBox() const;
    // Replaces the file in one step, so that a failure leaves the last one whole.
    void Save(const Picture& photo) const;

    std::string screenshotPath;
    SpritePtr screenshotSprite;
};
