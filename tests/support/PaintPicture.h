#pragma once

#include <functional>

#include "platform/render/Picture.h"

// A picture painted pixel by pixel, by position from the top left.
Picture PaintPicture(int width, int height, const std::function<Pixel(int, int)>& at);
