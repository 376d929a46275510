#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Polygon.h"
#include "platform/render/Picture.h"

// The outlines of the opaque parts of a picture, in its pixels (origin bottom left), counter-clockwise.
namespace AlphaOutline {

struct Limits {
    std::uint8_t alphaThreshold = 128;  // a pixel at least this opaque is solid
    int maxShapes = 8;                  // the largest parts are kept
    int maxPoints = 24;                 // per outline, reached by simplifying harder
    float tolerance = 0.75f;            // in pixels, where the point limit allows
    float minArea = 4;                  // in square pixels; smaller parts are specks
};

// Holes are left out: they would only let a pointer or a body through the middle of a sticker.
std::vector<Path> Trace(const Picture& picture, const Limits& limits = {});

}  // namespace AlphaOutline
