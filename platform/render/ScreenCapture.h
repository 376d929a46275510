#pragma once

#include "platform/render/Picture.h"

// Reads the screen back, drawing the scene as it stands now. Throws std::runtime_error when nothing can draw.
// A sprite of the result: `Sprite::Create(Texture::FromPicture(picture))`.
namespace ScreenCapture {
// An opaque picture of a rectangle in screen pixels, y up. Throws std::out_of_range when it is empty or leaves the
// screen.
Picture Read(int x, int y, int width, int height);
Picture Read();
}  // namespace ScreenCapture
