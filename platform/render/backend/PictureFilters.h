#pragma once

#include "platform/render/Picture.h"

namespace PictureFilters {
// Half the size (at least one pixel), averaged by alpha.
Picture Halve(const Picture& picture);
// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
void BleedEdges(Picture& picture);
void MakeGray(Picture& picture);
// White all over; the alpha stays.
void MakeSilhouette(Picture& picture);
bool IsOpaque(const Picture& picture);

template <class Channel>
float Luminance(Channel r, Channel g, Channel b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}
}  // namespace PictureFilters
