#include "tests/support/FullSizeSvg.h"

#include <stdexcept>

#include "platform/text.h"

namespace {

constexpr std::size_t CornerCount = 4;

// The share of `total` that the `i`th of `count` gets.
std::size_t ShareOf(std::size_t total, std::size_t count, std::size_t i) {
    return total / count + (i < total % count ? 1 : 0);
}

// A square over the picture, then points from its last corner back and forth between the bottom and the top.
std::string FullSizePath(std::size_t points, int side) {
    std::string data = Format("M0 0L{0} 0L{0} {0}L0 {0}", side);
    const std::size_t zigzag = points - CornerCount;
    for (std::size_t i = 1; i <= zigzag; ++i) {
        data += Format("L{0} {1}", side * i / (zigzag + 1), i % 2 == 1 ? 0 : side);
    }
    return "<path d='" + data + "Z'/>";
}

std::string Dot(std::size_t points) {
    std::string data = "M-9 -9";
    for (std::size_t i = 1; i < points; ++i) data += "L-9 -9";
    return "<path d='" + data + "Z'/>";
}

}  // namespace

std::string FullSizeSvg(std::size_t elements, std::size_t points, int side, std::size_t fullSize,
                        std::size_t spanning) {
    // The root holds the one point of its size.
    const std::size_t dots = elements - 1 - fullSize;
    if (fullSize == 0 || elements <= fullSize || spanning < fullSize * CornerCount ||
        points - 1 < spanning + dots * CornerCount)
        throw std::invalid_argument("too few points or elements for the paths");
    std::string svg = Format("<svg width='{0}' height='{0}'>", side);
    for (std::size_t i = 0; i < fullSize; ++i) svg += FullSizePath(ShareOf(spanning, fullSize, i), side);
    for (std::size_t i = 0; i < dots; ++i) svg += Dot(ShareOf(points - 1 - spanning, dots, i));
    return svg + "</svg>";
}
