#pragma once

#include <string>

#include "tools/rooms/draw/Art.h"

// The part of the art inside `frame` as an SVG document of the frame's size times `scale`.
std::string ToSvg(const Art& art, const Bounds& frame, double scale = 1);

// The smallest frame of even, whole pixels around some bounds, so that its centre is a whole pixel too.
Bounds PixelFrame(const Bounds& bounds);
