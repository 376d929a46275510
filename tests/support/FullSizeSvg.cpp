#include "tests/support/FullSizeSvg.h"

#include <stdexcept>

#include "platform/text.h"

namespace {

constexpr std::size_t CornerCount = 4;

// A square over the picture, then points from its last corner back and forth between the bottom and the top.
std::string FullSizePath(std::size_t points, int side) {
    std::string data = Format("M0 0L{0} 0L{0} {0}L0 {0}", side);
    const std::size_t zigzag = points - CornerCount;
    for (std::size_t i = 1; i <= zigzag; ++i) {
        data += Format("L{0} {1}", side * i / (zigzag + 1), i % 2 == 1 ? 0 : side);
    }
    return "<path d='" + data + "Z'/>";
}

}  // namespace

std::string FullSizeSvg(std::size_t elements, std::size_t points, int side) {
    // The root holds the one point of its size.
    const std::size_t paths = elements - 1;
    const std::size_t pathPoints = points - 1;
    if (pathPoints < paths * CornerCount) throw std::invalid_argument("too few points for the paths");
    std::string svg = Format("<svg width='{0}' height='{0}'>", side);
    for (std::size_t i = 0; i < paths; ++i) {
        svg += FullSizePath(pathPoints / paths + (i < pathPoints % paths ? 1 : 0), side);
    }
    return svg + "</svg>";
}
