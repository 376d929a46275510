/*
 * Works on a picture's pixels one by one or with their direct neighbours: shrinking, recolouring
 * and testing for opacity. Halve returns a new picture, while the other changes are made in place
 * and leave alpha as it was.
 */
#include "platform/render/backend/PictureFilters.h"

#include <algorithm>

namespace {
// Colours are weighted by alpha, so clear pixels do not darken the result: one opaque red and
// three clear pixels give red 255 with alpha 255 / 4 = 63.
Pixel Average(std::initializer_list<Pixel> pixels) {
    int r = 0, g = 0, b = 0, a = 0;
    for (const Pixel pixel : pixels) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }
    if (a == 0) return {};
    return {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a), static_cast<std::uint8_t>(b / a),
            static_cast<std::uint8_t>(a / pixels.size())};
}
}  // namespace

Picture PictureFilters::Halve(const Picture& picture) {
    const int width = picture.Width(), height = picture.Height();
    // Rounds up, so a width of 5 becomes 3; at an odd edge the last row or column is averaged with
    // itself.
    Picture half((width + 1) / 2, (height + 1) / 2);
    Pixel* out = half.Pixels().data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = picture.Pixels().data() + y * width;
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int next = std::min(x + 1, width - 1);
            *out++ = Average({upper[x], upper[next], lower[x], lower[next]});
        }
    }
    return half;
}

void PictureFilters::BleedEdges(Picture& picture) {
    const int width = picture.Width(), height = picture.Height();
    for (int y = 0; y < height; ++y) {
        Pixel* row = picture.Pixels().data() + y * width;
        Pixel* above = y > 0 ? row - width : row;
        Pixel* below = y + 1 < height ? row + width : row;
        for (int x = 0; x < width; ++x) {
            if (row[x].a == 0) continue;
            const int left = x > 0 ? x - 1 : x, right = x + 1 < width ? x + 1 : x;
            // A clear pixel at a corner is then filled by one of these four neighbours, which
            // touches it directly.
            if (row[left].a && row[right].a && above[x].a && below[x].a) continue;
            for (Pixel* line : {above, row, below}) {
                for (int i = left; i <= right; ++i) {
                    // Alpha stays 0, so a filled pixel is not taken for a visible one and the
                    // colour spreads just one pixel.
                    if (line[i].a == 0) line[i] = {row[x].r, row[x].g, row[x].b, 0};
                }
            }
        }
    }
}

void PictureFilters::MakeGray(Picture& picture) {
    for (Pixel& pixel : picture.Pixels()) {
        // The cast cuts off the fraction, so adding a half rounds to the nearest.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(Luminance(pixel.r, pixel.g, pixel.b) + 0.5f);
    }
}

void PictureFilters::MakeSilhouette(Picture& picture) {
    for (Pixel& pixel : picture.Pixels()) pixel.r = pixel.g = pixel.b = 255;
}

bool PictureFilters::IsOpaque(const Picture& picture) {
    // An empty picture counts as opaque.
    return std::ranges::all_of(picture.Pixels(), [](Pixel pixel) { return pixel.a == 255; });
}
